/*
 * Describes one proxy and answers which type, address, port and credentials belong to it. A
 * proposal made with SetPending shadows the committed type, address and port until CommitPending
 * adopts or drops it. Credentials come from the record itself or else from one process-wide
 * remembered pair, which is loaded from the settings on first need and shared under a mutex. The
 * string built from address and port decides whether that pair fits a record.
 */
#include "net/kxproxyinfo.h"

#include "core/services/logwindow.h"
#include "core/services/settingsstore.h"

#include <QMutex>

using namespace KX;

namespace {

const QString kRememberedUserKey = QStringLiteral("mem_proxyUsername");
const QString kRememberedPasswordKey = QStringLiteral("mem_proxyPassword");
// Which proxy the remembered pair was given for, as "host:port".
const QString kRememberedProxyKey = QStringLiteral("mem_proxyCredentialsFor");

} // namespace

struct KxProxyInfo::Remembered
{
    // True once the settings were read, even if they held nothing, so an empty pair is not looked
    // up again.
    bool loaded = false;
    QString proxy;
    QString userName;
    QString password;
};

namespace {

using Remembered = KxProxyInfo::Remembered;

QMutex g_rememberedMutex;
Remembered g_remembered;

// The key that ties credentials to a proxy. Blanks around the address and its case do not count: "
// Gate.Local " with port 8080 gives "gate.local:8080".
QString ProxyIdentity(const QString& address, quint16 port)
{
    return QStringLiteral("%1:%2").arg(address.trimmed().toLower()).arg(port);
}

// Reads the remembered pair once. Not under g_rememberedMutex: the Secret Service is waited for in
// an event loop, where other connections ask for the pair too.
void EnsureRemembered()
{
    {
        QMutexLocker lock(&g_rememberedMutex);
        if (g_remembered.loaded)
            return;
    }
    Remembered read;
    read.loaded = true;
    read.proxy = settingsGetString(kRememberedProxyKey, QString(), false);
    read.userName = settingsGetEncoded(kRememberedUserKey, QString());
    read.password = settingsGetEncoded(kRememberedPasswordKey, QString());
    QMutexLocker lock(&g_rememberedMutex);
    // Another caller may have finished loading while this one waited, and Remember may have
    // changed the pair since. The first load wins, so older settings do not overwrite a newer
    // pair.
    if (!g_remembered.loaded)
        g_remembered = read;
}

QString TypeName(int type)
{
    switch (type) {
    case KxProxyInfo::Direct:
        return QStringLiteral("DIRECT");
    case KxProxyInfo::Socks5:
        return QStringLiteral("Socks5 Proxy");
    case KxProxyInfo::Http:
        return QStringLiteral("Http Proxy");
    case KxProxyInfo::Invalid:
        return QStringLiteral("<invalid>");
    default:
        return QStringLiteral("<unknown>");
    }
}

} // namespace

KxProxyInfo::KxProxyInfo() = default;

KxProxyInfo::KxProxyInfo(int type) : m_type(type)
{
}

KxProxyInfo::KxProxyInfo(int type, const QString& address, quint16 port, bool https, const QString& userName,
                         const QString& password)
    : m_type(type), m_port(port), m_address(address), m_userName(userName), m_password(password), m_https(https)
{
}

// A QObject cannot be copied, so the base starts fresh: the copy has no parent and none of the
// other record's connections, just its values.
KxProxyInfo::KxProxyInfo(const KxProxyInfo& other) : QObject()
{
    *this = other;
}

KxProxyInfo& KxProxyInfo::operator=(const KxProxyInfo& other)
{
    m_type = other.m_type;
    m_port = other.m_port;
    m_address = other.m_address;
    m_userName = other.m_userName;
    m_password = other.m_password;
    m_https = other.m_https;
    m_description = other.m_description;
    m_pending = other.m_pending;
    m_pendingType = other.m_pendingType;
    m_pendingPort = other.m_pendingPort;
    m_pendingAddress = other.m_pendingAddress;
    return *this;
}

// While a proposal waits, type, address and port all come from it. The other getters build on this
// one, so they switch over together.
int KxProxyInfo::GetType() const
{
    return m_pending ? m_pendingType : m_type;
}

// Direct and Invalid mean no proxy. A type number outside the enum still counts as one.
bool KxProxyInfo::HasEffectiveProxy() const
{
    const int type = GetType();
    return type != Direct && type != Invalid;
}

QString KxProxyInfo::GetAddress() const
{
    if (!HasEffectiveProxy())
        return QString();
    return m_pending ? m_pendingAddress : m_address;
}

quint16 KxProxyInfo::GetPort() const
{
    if (!HasEffectiveProxy())
        return 0;
    return m_pending ? m_pendingPort : m_port;
}

// Picks the record's own value if it has one, else the remembered one. The member pointer selects
// user name or password, so both follow the same rule.
QString KxProxyInfo::Credential(const QString& own, QString Remembered::*remembered) const
{
    if (!HasEffectiveProxy())
        return QString();
    if (!own.isEmpty())
        return own;
    EnsureRemembered();
    QMutexLocker lock(&g_rememberedMutex);
    // Before anything is remembered the stored identity is empty. It then matches no record,
    // because an identity holds at least the colon.
    return g_remembered.proxy == ProxyIdentity(GetAddress(), GetPort()) ? g_remembered.*remembered : QString();
}

QString KxProxyInfo::GetUserName() const
{
    return Credential(m_userName, &Remembered::userName);
}

QString KxProxyInfo::GetPassword() const
{
    return Credential(m_password, &Remembered::password);
}

HRESULT KxProxyInfo::Get(int* type, QString* address, quint16* port, QString* userName, QString* password) const
{
    if (type)
        *type = GetType();
    if (address)
        *address = GetAddress();
    if (port)
        *port = GetPort();
    if (userName)
        *userName = GetUserName();
    if (password)
        *password = GetPassword();
    return S_OK;
}

// An empty address proposes a direct connection and returns S_FALSE; any other address proposes an
// HTTP proxy. The committed values stay untouched, so the proposal can still be dropped.
HRESULT KxProxyInfo::SetPending(const QString& address, quint16 port)
{
    m_pending = true;
    if (address.isEmpty()) {
        m_pendingType = Direct;
        m_pendingAddress.clear();
        m_pendingPort = 0;
        return S_FALSE;
    }
    m_pendingType = Http;
    m_pendingAddress = address;
    m_pendingPort = port;
    return S_OK;
}

// Call it with true only after SetPending: with nothing pending, the copy would take over type
// Invalid and an empty address. Either way the pending fields are cleared and the getters return
// to the committed values.
HRESULT KxProxyInfo::CommitPending(bool commit)
{
    if (commit) {
        m_type = m_pendingType;
        m_address = m_pendingAddress;
        m_port = m_pendingPort;
    }
    m_pending = false;
    m_pendingType = Invalid;
    m_pendingAddress.clear();
    m_pendingPort = 0;
    return commit ? S_OK : S_FALSE;
}

QString KxProxyInfo::GetDescription()
{
    BuildDescription();
    return m_description;
}

// Rebuilt on each request, since a proposal or new credentials change the text. An HTTP proxy
// "gate" on port 3128 with user "guest" gives "Http Proxy gate:3128 for http guest"; a direct
// record gives "DIRECT for http". KxProxyList::FindProxy compares these texts, so their format
// matters beyond display.
void KxProxyInfo::BuildDescription()
{
    const QString type = TypeName(GetType());
    const QString scheme = m_https ? QStringLiteral("https") : QStringLiteral("http");
    const QString address = GetAddress();
    const quint16 port = GetPort();
    if (address.isEmpty())
        m_description = QStringLiteral("%1 for %2").arg(type, scheme);
    else if (port != 0)
        m_description = QStringLiteral("%1 %2:%3 for %4").arg(type, address).arg(port).arg(scheme);
    else
        m_description = QStringLiteral("%1 %2 for %3").arg(type, address, scheme);
    const QString userName = GetUserName();
    if (!userName.isEmpty())
        m_description += QLatin1Char(' ') + userName;
}

bool KxProxyInfo::IsProxy(const QString& address, quint16 port) const
{
    return HasEffectiveProxy() && ProxyIdentity(GetAddress(), GetPort()) == ProxyIdentity(address, port);
}

// The record takes the pair even when it is direct at the moment, but it is remembered only for an
// effective proxy, as there is no identity to store it under otherwise.
void KxProxyInfo::SlotPromptHasNewCredentials(const QString& userName, const QString& password)
{
    m_userName = userName;
    m_password = password;
    if (HasEffectiveProxy())
        Remember(GetAddress(), GetPort(), userName, password, nullptr);
}

// Updates the pair in memory first and the settings afterwards, so a failed store still leaves it
// usable for this run. Returns S_FALSE without writing when the same pair is already held for this
// proxy.
HRESULT KxProxyInfo::Remember(const QString& address, quint16 port, const QString& userName, const QString& password,
                              QString* error)
{
    const QString proxy = ProxyIdentity(address, port);
    EnsureRemembered();
    {
        QMutexLocker lock(&g_rememberedMutex);
        if (g_remembered.proxy == proxy && g_remembered.userName == userName && g_remembered.password == password)
            return S_FALSE;
        g_remembered.proxy = proxy;
        g_remembered.userName = userName;
        g_remembered.password = password;
    }
    // Unlocked: the Secret Service is waited for in an event loop, where connections read the pair.
    QString storeError;
    // Each step runs only if the one before succeeded, and the first failure is what the caller
    // gets.
    HRESULT hr = settingsSetValue(kRememberedProxyKey, proxy);
    if (Succeeded(hr))
        hr = settingsSetEncoded(kRememberedUserKey, userName, &storeError);
    if (Succeeded(hr))
        hr = settingsSetEncoded(kRememberedPasswordKey, password, &storeError);
    if (Failed(hr)) {
        // Kept for this run only; the caller tells the user.
        LogWindow::Log(QStringLiteral("Proxy: credentials for %1 not stored: %2").arg(proxy, storeError), 0);
        if (error)
            *error = storeError;
    }
    return hr;
}

// Clearing the whole structure also resets its loaded flag, which makes EnsureRemembered read
// again.
void KxProxyInfo::ForgetRemembered()
{
    QMutexLocker lock(&g_rememberedMutex);
    g_remembered = Remembered();
}
