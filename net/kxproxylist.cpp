/*
 * Keeps the process-wide set of proxies and picks the one a connection should use for http or
 * https. The mode decides the source: the rotating list, the fixed pair or the direct record, with
 * direct as the fallback when the list has nothing suitable. The preferences propose a fixed pair
 * with SetFixedPair and settle it with Accept, which tells connected receivers through the
 * instance's signal. Load and Save move the records between the registry and the settings. Callers
 * receive pointers to records the registry owns, and these become invalid when Load, Reset or the
 * instance's destructor deletes them.
 */
#include "net/kxproxylist.h"

#include "net/kxproxyinfo.h"

#include "core/services/logwindow.h"
#include "core/services/settingsstore.h"

#include <QPointer>
#include <QRecursiveMutex>
#include <QVector>

using namespace KX;

namespace {

const QString kCountKey = QStringLiteral("proxy_count");
const QString kHttpGroup = QStringLiteral("Http");
const QString kHttpsGroup = QStringLiteral("Https");

struct Registry
{
    // Recursive because the selecting methods call each other with the lock held: SelectProxy
    // calls CurrentProxy, which may call NextProxy, and each locks again.
    QRecursiveMutex lock;
    int mode = KxProxyList::NoProxies;
    // The mode to return to if the proposal made by SetFixedPair is refused.
    int previousMode = KxProxyList::NoProxies;
    KxProxyInfo* fixedHttp = nullptr;
    KxProxyInfo* fixedHttps = nullptr;
    QVector<KxProxyInfo*> list;
    // Position of the record last served for the scheme; -1 means none has been served yet, so the
    // first step lands on 0.
    int httpIndex = -1;
    int httpsIndex = -1;
    // Held by value, so it exists as long as the registry and must never be deleted. ReleaseProxy
    // checks for it.
    KxProxyInfo direct;
    // A QPointer becomes null by itself when the instance is destroyed.
    QPointer<KxProxyList> instance;
};

// Built on first use, which is before the first connection, and kept for the whole process.
Registry& registry()
{
    static Registry* r = new Registry;
    return *r;
}

// Returns a reference, so NextProxy moves the stored position itself and not a copy.
int& IndexOf(Registry& r, bool https)
{
    return https ? r.httpsIndex : r.httpIndex;
}

} // namespace

KxProxyList::KxProxyList()
{
    registry().instance = this;
}

// Frees the fixed pair only; the list and the direct record stay in the registry.
KxProxyList::~KxProxyList()
{
    Registry& r = registry();
    QMutexLocker lock(&r.lock);
    ReleaseProxy(r.fixedHttp);
    ReleaseProxy(r.fixedHttps);
}

KxProxyList* KxProxyList::Instance()
{
    return registry().instance;
}

// The receiver must have a slot named SlotNetworkProxyUpdated, as the connection is made by name
// and fails with E_INVALIDARG otherwise. The signal is emitted at once so the new receiver picks
// up the present state; receivers connected earlier are notified again too.
HRESULT KxProxyList::ConnectUpdated(QObject* receiver)
{
    if (!receiver)
        return E_INVALIDARG;
    KxProxyList* instance = registry().instance;
    if (!instance)
        return E_UNEXPECTED;
    if (!connect(instance, SIGNAL(SignalNetworkProxyUpdated()), receiver, SLOT(SlotNetworkProxyUpdated()),
                 Qt::QueuedConnection))
        return E_INVALIDARG;
    emit instance->SignalNetworkProxyUpdated();
    return S_OK;
}

HRESULT KxProxyList::GetProxyMode(int* mode)
{
    if (mode)
        *mode = registry().mode;
    return S_OK;
}

// Returns E_FAIL and a null record before Load or SetFixedPair has created the pair.
HRESULT KxProxyList::GetFixedProxy(bool https, KxProxyInfo** record)
{
    KxProxyInfo* fixed = https ? registry().fixedHttps : registry().fixedHttp;
    if (record)
        *record = fixed;
    return fixed ? S_OK : E_FAIL;
}

HRESULT KxProxyList::GetDirectProxy(KxProxyInfo** record)
{
    if (record)
        *record = &registry().direct;
    return S_OK;
}

HRESULT KxProxyList::SelectProxy(bool https, KxProxyInfo** record)
{
    Registry& r = registry();
    QMutexLocker lock(&r.lock);
    switch (r.mode) {
    case AutoDiscover:
        return CurrentProxy(https, record);
    case SpecifyWebProxies:
        return GetFixedProxy(https, record);
    default:
        return GetDirectProxy(record);
    }
}

// Stays on the record last served, so repeated calls give the same proxy until NextProxy moves on.
// With no valid position yet it takes the first step itself.
HRESULT KxProxyList::CurrentProxy(bool https, KxProxyInfo** record)
{
    Registry& r = registry();
    QMutexLocker lock(&r.lock);
    const int index = IndexOf(r, https);
    if (index >= 0 && index < r.list.size()) {
        *record = r.list.at(index);
        return S_OK;
    }
    if (Succeeded(NextProxy(https, record)))
        return S_OK;
    return GetDirectProxy(record);
}

// Steps to the next record of the wanted scheme, wrapping at the end. With the list http, https,
// http and position 0, an http call skips 1 and serves 2; the call after that wraps to 0. An empty
// list, or one without a record for the scheme, gives the direct record.
HRESULT KxProxyList::NextProxy(bool https, KxProxyInfo** record)
{
    Registry& r = registry();
    QMutexLocker lock(&r.lock);
    const int n = r.list.size();
    if (n == 0)
        return GetDirectProxy(record);
    int& index = IndexOf(r, https);
    ++index;
    if (index < 0 || index >= n)
        index = 0;
    // At most one full round, so a list without a matching scheme ends the search.
    for (int tries = 0; tries < n; ++tries) {
        if (index < 0 || index >= n)
            index = 0;
        KxProxyInfo* candidate = r.list.at(index);
        if (candidate->IsHttps() == https) {
            *record = candidate;
            return S_OK;
        }
        ++index;
    }
    return GetDirectProxy(record);
}

// Moves on in AutoDiscover mode, but a fixed proxy has no successor and is returned again. Every
// other mode, or a missing fixed record, ends with the direct one.
HRESULT KxProxyList::AdvanceProxy(bool https, KxProxyInfo** record)
{
    Registry& r = registry();
    QMutexLocker lock(&r.lock);
    HRESULT hr = E_FAIL;
    if (r.mode == AutoDiscover)
        hr = NextProxy(https, record);
    else if (r.mode == SpecifyWebProxies)
        hr = GetFixedProxy(https, record);
    if (Failed(hr) || r.mode == NoProxies)
        return GetDirectProxy(record);
    return hr;
}

// Looks through the list first, then the fixed pair, then the direct record, and the first match
// wins. On E_FAIL the caller's pointer is left as it was.
HRESULT KxProxyList::FindProxy(const QString& description, KxProxyInfo** record)
{
    if (description.isEmpty())
        return E_FAIL;
    Registry& r = registry();
    QMutexLocker lock(&r.lock);
    QVector<KxProxyInfo*> candidates = r.list;
    candidates << r.fixedHttp << r.fixedHttps << &r.direct;
    for (KxProxyInfo* candidate : candidates) {
        if (candidate && candidate->GetDescription() == description) {
            *record = candidate;
            return S_OK;
        }
    }
    return E_FAIL;
}

// Takes the pointer by reference and nulls it, so a second release is harmless. The direct record
// is refused with S_FALSE.
HRESULT KxProxyList::ReleaseProxy(KxProxyInfo*& record)
{
    if (record == &registry().direct)
        return S_FALSE;
    delete record;
    record = nullptr;
    return S_OK;
}

// The mode comes from the caller, since Save does not store it. The old pair is released first
// because LoadEntry overwrites the pointer it is given without deleting anything.
HRESULT KxProxyList::Load(int mode)
{
    Registry& r = registry();
    QMutexLocker lock(&r.lock);
    ReleaseProxy(r.fixedHttp);
    ReleaseProxy(r.fixedHttps);
    LoadEntry(kHttpGroup, &r.fixedHttp);
    HRESULT hr = LoadEntry(kHttpsGroup, &r.fixedHttps);
    r.mode = mode;
    const int count = settingsGetInt(kCountKey, 0, false);
    for (int i = 0; i < count; ++i) {
        KxProxyInfo* record = nullptr;
        hr = LoadEntry(QString::number(i), &record);
        if (record)
            r.list.append(record);
    }
    return hr;
}

// The group is a suffix of each key: the list entry 2 reads "proxyType2", the fixed http record
// "proxyTypeHttp". The caller owns the new record. Missing settings still yield one, of type 0,
// which is Direct.
HRESULT KxProxyList::LoadEntry(const QString& group, KxProxyInfo** record)
{
    const int type = settingsGetInt(QStringLiteral("proxyType") + group, 0, false);
    const QString address = settingsGetString(QStringLiteral("proxyAddress") + group, QString(), false);
    const quint16 port = quint16(settingsGetInt(QStringLiteral("proxyPort") + group, -1, false));
    const bool https = settingsGetBool(QStringLiteral("proxyIsHttps") + group, false, false);
    const QString userName = settingsGetEncoded(QStringLiteral("proxyUsername") + group, QString());
    const QString password = settingsGetEncoded(QStringLiteral("proxyPassword") + group, QString());
    auto* created = new KxProxyInfo(type, address, port, https, userName, password);
    created->GetDescription();
    *record = created;
    return S_OK;
}

// Needs the fixed pair and writes nothing without it. A failed entry does not stop the others from
// being written; the first failure is kept and returned.
HRESULT KxProxyList::Save()
{
    Registry& r = registry();
    QMutexLocker lock(&r.lock);
    if (!r.fixedHttp || !r.fixedHttps)
        return E_FAIL;
    HRESULT hr = settingsSetValue(kCountKey, r.list.size());
    for (int i = 0; i < r.list.size(); ++i) {
        const HRESULT entry = SaveEntry(QString::number(i), r.list.at(i));
        hr = Failed(hr) ? hr : entry;
    }
    for (auto [group, record] : {std::make_pair(kHttpGroup, r.fixedHttp), std::make_pair(kHttpsGroup, r.fixedHttps)}) {
        const HRESULT entry = SaveEntry(group, record);
        hr = Failed(hr) ? hr : entry;
    }
    return Failed(hr) ? hr : S_OK;
}

// Writes what the getters answer, so a direct record is stored with an empty address and port 0.
// The password is tried only after the user name was stored.
HRESULT KxProxyList::SaveEntry(const QString& group, KxProxyInfo* record)
{
    if (!record)
        return E_POINTER;
    settingsSetValue(QStringLiteral("proxyType") + group, record->GetType());
    settingsSetValue(QStringLiteral("proxyAddress") + group, record->GetAddress());
    settingsSetValue(QStringLiteral("proxyPort") + group, record->GetPort());
    settingsSetValue(QStringLiteral("proxyIsHttps") + group, record->IsHttps());
    QString error;
    HRESULT hr = settingsSetEncoded(QStringLiteral("proxyUsername") + group, record->GetUserName(), &error);
    if (Succeeded(hr))
        hr = settingsSetEncoded(QStringLiteral("proxyPassword") + group, record->GetPassword(), &error);
    if (Failed(hr)) {
        LogWindow::Log(QStringLiteral("Proxy: credentials of %1 not stored: %2").arg(group, error), 0);
        return hr;
    }
    return S_OK;
}

// Proposes a mode and a pair that take effect at once but can be undone. Accept must follow before
// the next proposal, because previousMode remembers a single step back.
HRESULT KxProxyList::SetFixedPair(int mode, const QString& httpAddress, quint16 httpPort, const QString& httpsAddress,
                                  quint16 httpsPort)
{
    Registry& r = registry();
    if (!r.fixedHttp)
        r.fixedHttp = new KxProxyInfo(KxProxyInfo::Http);
    if (!r.fixedHttps)
        r.fixedHttps = new KxProxyInfo(KxProxyInfo::Http);
    r.previousMode = r.mode;
    r.mode = mode;
    r.fixedHttp->SetPending(httpAddress, httpPort);
    r.fixedHttps->SetPending(httpsAddress, httpsPort);
    return S_OK;
}

// Refusing restores the earlier mode, and both records drop their proposals. Receivers are told in
// either case, as the proxy in use may have changed both ways.
HRESULT KxProxyList::Accept(bool accepted)
{
    Registry& r = registry();
    if (!r.fixedHttp || !r.fixedHttps)
        return E_UNEXPECTED;
    if (!accepted) {
        r.mode = r.previousMode;
        r.previousMode = NoProxies;
    }
    r.fixedHttp->CommitPending(accepted);
    r.fixedHttps->CommitPending(accepted);
    if (r.instance)
        emit r.instance->SignalNetworkProxyUpdated();
    return S_OK;
}

HRESULT KxProxyList::SetCredentials(const QString& address, quint16 port, const QString& userName,
                                    const QString& password, QString* error)
{
    Registry& r = registry();
    QMutexLocker lock(&r.lock);
    QVector<KxProxyInfo*> records = r.list;
    records << r.fixedHttp << r.fixedHttps;
    // The fixed records may be null. The http and the https record can name the same proxy, so the
    // search does not stop at the first match.
    for (KxProxyInfo* record : records) {
        if (record && record->IsProxy(address, port))
            record->SlotPromptHasNewCredentials(userName, password);
    }
    const HRESULT hr = KxProxyInfo::Remember(address, port, userName, password, error);
    // S_FALSE, meaning the pair was already remembered, is passed on as plain success.
    return Failed(hr) ? hr : S_OK;
}

// The positions go back to -1 along with the list they point into. The direct record and the
// instance are kept.
void KxProxyList::Reset()
{
    Registry& r = registry();
    QMutexLocker lock(&r.lock);
    ReleaseProxy(r.fixedHttp);
    ReleaseProxy(r.fixedHttps);
    qDeleteAll(r.list);
    r.list.clear();
    r.mode = r.previousMode = NoProxies;
    r.httpIndex = r.httpsIndex = -1;
}
