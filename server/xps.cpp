#include "server/xps.h"

#include "server/xpslinks.h"

#include "core/services/dialoghelpers.h"
#include "core/services/logwindow.h"
#include "core/services/servicelinks.h"
#include "net/kxconnection.h"

#include <QSslSocket>

using namespace KX;

namespace {

// The service's own web hosts; a support capture filters on them.
const char* const kOwnHosts[] = {"www.kestrix.com", "kestrix.com"};

// The one client the process services reach; a second one (tests) takes over the links.
Xps* g_linked = nullptr;

void RegisterTypes()
{
    qRegisterMetaType<CAccountInfo>("CAccountInfo");
    qRegisterMetaType<CActiveSession>("CActiveSession");
    qRegisterMetaType<CClientLoginInfo>("CClientLoginInfo");
    qRegisterMetaType<CCredentials>("CCredentials");
    qRegisterMetaType<CPlannedSession>("CPlannedSession");
    qRegisterMetaType<CPlannedSessionVector>("CPlannedSessionVector");
    qRegisterMetaType<CProgressInfo>("CProgressInfo");
    qRegisterMetaType<CServer>("CServer");
    qRegisterMetaType<CServerList>("CServerList");
    qRegisterMetaType<CServerMap>("CServerMap");
    qRegisterMetaType<CVoipQueue>("CVoipQueue");
    qRegisterMetaType<CVoipQueueList>("CVoipQueueList");
    qRegisterMetaType<EAccountType>("EAccountType");
    qRegisterMetaType<Xps::EXpsRsp>("EXpsRsp");
    qRegisterMetaType<Xps::EXpsRsp>("Xps::EXpsRsp");
    qRegisterMetaType<CVoiceParticipant>("CVoiceParticipant");
    qRegisterMetaType<CVoiceParticipantList>("CVoiceParticipantList");
    qRegisterMetaType<CFour11>("CFour11");
    qRegisterMetaType<CRecordedSession>("CRecordedSession");
    qRegisterMetaType<CRecordedSessionVector>("CRecordedSessionVector");
}

} // namespace

Xps::Xps(IXpsTransport* transport, QObject* parent)
    : QObject(parent)
    , m_transport(transport)
{
    const XpsLinks links = xpsLinks();
    m_webServerUrl = links.webServerUrl ? links.webServerUrl() : XpsSettings::webServerUrl();
    m_fileServerHost = XpsSettings::fileServerDns();
    m_fileServerIp = XpsSettings::fileServerIp();
    m_fileServerPort = quint16(XpsSettings::fileServerPort());
    m_testServerHost = XpsSettings::testServerDns();
    m_testServerIp = XpsSettings::testServerIp();
    m_testServerPort = quint16(XpsSettings::testServerPort());
    m_sslAvailable = QSslSocket::supportsSsl();
    RegisterTypes();
    RegisterFileTypes();
    Init();
    for (const char* host : kOwnHosts)
        m_ownHosts.append(QLatin1String(host));
    m_supportOptions.insert(0, tr("Please respond to me by email."));

    g_linked = this;
    updateServiceLinks([this](ServiceLinks& serviceLinks) {
        serviceLinks.uploadTextForSupport = [this](const QString& fileName, const QString& name,
                                                   const QString& description, const QString& text,
                                                   IProgressUpdate* sink) {
            return UploadTextForSupport(fileName, name, description, text, sink);
        };
        serviceLinks.webServerBase = [this] {
            QString base;
            GetWebServerBase(base);
            return base;
        };
        serviceLinks.accountUserName = [this] { return m_account.username; };
    });
}

Xps::~Xps()
{
    // No reply can reach a destroyed client.
    KxConnection::DestroyAll();
    KxConnection::PurgeFinished();
    if (g_linked != this)
        return;
    g_linked = nullptr;
    updateServiceLinks([](ServiceLinks& serviceLinks) {
        serviceLinks.uploadTextForSupport = nullptr;
        serviceLinks.webServerBase = nullptr;
        serviceLinks.accountUserName = nullptr;
    });
}

Xps* Xps::Instance()
{
    return g_linked;
}

CAccountInfo Xps::CurrentAccount()
{
    const XpsLinks links = xpsLinks();
    if (links.signedInAccount)
        return links.signedInAccount();
    return g_linked ? g_linked->GetAccount() : CAccountInfo();
}

void Xps::Init()
{
    const XpsLinks links = xpsLinks();
    if (links.loadAccountInfo)
        links.loadAccountInfo(m_account);
    else
        XpsSettings::loadAccountInfo(m_account);
    m_lastMyInfoParams.clear();
}

int Xps::SetWebServerQUrl(const QUrl& url)
{
    if (url == m_webServerUrl)
        return S_FALSE;
    m_webServerUrl = url;
    // The sequence numbers the commands to one server.
    m_commandSequence = 0;
    return S_OK;
}

HRESULT Xps::GetWebServerBase(QString& base) const
{
    const QString scheme = m_webServerUrl.scheme();
    const int port = m_webServerUrl.port();
    base = QStringLiteral("%1://%2").arg(scheme, m_webServerUrl.host());
    const bool defaultPort = (scheme.compare(QLatin1String("http"), Qt::CaseInsensitive) == 0 && port == kHttpPort)
                             || (scheme.compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 && port == kHttpsPort);
    // A URL without a port has -1 here: it means the scheme's own.
    if (port != -1 && !defaultPort)
        base += QStringLiteral(":%1").arg(port);
    base += m_webServerUrl.path();
    return S_OK;
}

HRESULT Xps::SetLocationKey(const QString& key)
{
    m_locationKey = key;
    return S_OK;
}

HRESULT Xps::SetLoginKey(int key)
{
    m_loginKey = key;
    return S_OK;
}

HRESULT Xps::SetInSession(bool inSession)
{
    if (inSession == m_inSession)
        return S_FALSE;
    m_inSession = inSession;
    return S_OK;
}

QString Xps::SetAccountEMailIfEmpty(const QString& eMail)
{
    if (m_account.eMail.trimmed().isEmpty())
        m_account.eMail = eMail.trimmed();
    return m_account.eMail;
}

HRESULT Xps::ClearAccount()
{
    m_account.Clear();
    SaveAccountSettings();
    return S_OK;
}

HRESULT Xps::SignalValidateAccountNow(const QString& message, QObject* requester)
{
    ClearAccount();
    const CAccountInfo account = m_account;
    Deliver(requester, SIGNAL(SignalXpsValidateAccount(int, int, CAccountInfo, QString)),
            [&] { emit SignalXpsValidateAccount(0, 0, account, message); });
    emit SignalXpsAccountInfo(account);
    return S_OK;
}

bool Xps::ResetAccountNotice()
{
    if (m_accountNoticeShown) {
        m_accountNoticeShown = false;
        return false;
    }
    return true;
}

void Xps::Log(const QString& text)
{
    LogWindow::Log(text, 0);
}

void Xps::SlotSslAvailable(bool available)
{
    m_sslAvailable = available;
}

void Xps::SlotSslEnabled(bool enabled)
{
    m_sslEnabled = enabled;
}
