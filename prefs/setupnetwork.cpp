#include "prefs/setup.h"

#include "ui_setup.h"

#include "prefs/pref.h"

#include "server/xps.h"

#include "net/kxproxylist.h"

#include "core/services/dialoghelpers.h"
#include "core/services/logwindow.h"
#include "core/services/settingsstore.h"

#include <QTimer>
#include <QUrlQuery>

// The network test (nearest data servers, then the connectivity marker), the data-server box,
// the user's details sent to the server, and the measured upload speed.

namespace {

const QString kTestContext = QStringLiteral("test");
const QString kStartupContext = QStringLiteral("startup");
const QString kLocationKey = QStringLiteral("pref_location");

} // namespace

void Setup::ScheduleNetworkInit(bool interactive, int delayMs)
{
    m_interactiveInit = interactive;
    QTimer::singleShot(delayMs, this, &Setup::SlotNetworkInit);
}

void Setup::SlotNetworkInit()
{
    QString error;
    if (KX::Failed(Pref::SaveAll(&error)))
        LogWindow::Log(QStringLiteral("Setup: settings not saved: %1").arg(error), 0);
    ApplySettings();
    if (m_interactiveInit) {
        m_interactiveInit = false;
        StartGuiNetworkTest();
    } else {
        NetworkStartup();
    }
}

void Setup::SlotTestNetwork()
{
    StartNetworkTest(kTestContext, true);
}

int Setup::StartNetworkTest(const QString& context, bool interactive)
{
    if (m_testInProgress)
        return KX::E_FAIL;
    QString error;
    if (!ApplyProxyFields(&error)) {
        LogWindow::Log(QStringLiteral("Setup: network test not started: %1").arg(error), 0);
        if (interactive)
            openErrorDialog(error, BoxParent());
        return KX::E_INVALIDARG;
    }
    m_testInProgress = true;
    m_declinedProxy.clear();
    if (interactive) {
        ui->btnTestNetwork->setEnabled(false);
        if (!m_waitCursor) {
            m_waitCursor = true;
            setWaitCursor(true);
        }
    }
    Xps* client = Client();
    const KX::HRESULT result =
        client ? client->GetNearestServer(Pref::GetString(kLocationKey), context) : KX::HRESULT(KX::E_FAIL);
    // A request that never went out is a failed one: the connectivity test still runs.
    if (KX::Failed(result))
        SlotXpsGetClosestServers(false, CServerList(), context, QString());
    return result;
}

int Setup::RetryNetworkTestWithProxyList()
{
    // Tried for this run only; the discovered proxies are kept once a test through them passed.
    m_retryingWithProxyList = true;
    Pref::SetValue(QStringLiteral("pref_proxyConfig"), int(KxProxyList::AutoDiscover), false);
    return StartGuiNetworkTest();
}

void Setup::ParseHvUrl(const QString& text, QString* address, int* width, int* height)
{
    *address = text;
    *width = 0;
    *height = 0;
    const int mark = text.indexOf(QLatin1Char('?'));
    if (mark < 0)
        return;
    const QUrlQuery query(text.mid(mark + 1));
    if (!query.hasQueryItem(QStringLiteral("w")) && !query.hasQueryItem(QStringLiteral("h")))
        return;
    auto size = [&query](const char* name) {
        bool ok = false;
        const int value = query.queryItemValue(QLatin1String(name)).toInt(&ok, 10);
        return ok && value > 0 ? value : 0;
    };
    *address = text.left(mark);
    *width = size("w");
    *height = size("h");
}

void Setup::SlotXpsGetClosestServers(bool ok, const CServerList& servers, const QString& context, const QString&)
{
    if (ok) {
        m_serverListLoaded = false;
        m_serverNames.clear();
        const CServer automatic = m_servers.value(0);
        m_servers.clear();
        m_dataServerBox->clear();
        auto add = [this](const CServer& server) {
            const int index = m_servers.size();
            m_serverNames.insert(index, server.name);
            m_servers.insert(index, server);
            m_dataServerBox->addItem(server.displayName);
        };
        add(automatic);
        // The service's test server goes last, after every real one.
        CServer test;
        for (const CServer& server : servers) {
            if (server.name.compare(QLatin1String("test"), Qt::CaseInsensitive) == 0)
                test = server;
            else
                add(server);
        }
        if (!test.name.isEmpty())
            add(test);
        m_serverListLoaded = true;

        if (Pref* entry = AttachHandler(kLocationKey, &Setup::OnDataServerPref))
            entry->ShowValue();

        QString address;
        int width = 0;
        int height = 0;
        ParseHvUrl(Client() ? Client()->GetHvUrl() : QString(), &address, &width, &height);
        emit SignalGotHVUrl(address, width, height);
    }

    Xps* client = Client();
    if (!client || KX::Failed(client->TestNetwork(context, this))) {
        // No test server to ask: the test has failed.
        bool retry = false;
        SlotXpsTestNetwork(false, QString(), context, retry);
    }
}

void Setup::SlotXpsTestNetwork(bool ok, const QString& errorText, const QString& context, bool& retry)
{
    m_testInProgress = false;
    m_declinedProxy.clear();
    retry = false;
    if (m_waitCursor) {
        m_waitCursor = false;
        setWaitCursor(false);
    }
    HandleTestResult(ok, errorText, context, &retry);
    ui->btnTestNetwork->setEnabled(true);
}

void Setup::HandleTestResult(bool ok, const QString& errorText, const QString& context, bool* retry)
{
    m_lastTestResult = ok;
    if (ok) {
        m_prompting = false;
        m_retryingWithProxyList = false;
        QString error;
        if (KX::Failed(Pref::SaveGroup(Pref::ProxyGroup, &error)))
            LogWindow::Log(QStringLiteral("Setup: proxy settings not saved: %1").arg(error), 0);
        KxProxyList::Accept(true);
        emit SignalNewProxy();
        // One validation at a time: one already asked for answers for this test too.
        if (!m_heldAccount.validated && !m_validating)
            ValidateAccount(context);
        if (context == kTestContext)
            openInfoDialogDefaultTitle(tr("Your connection was successful"), BoxParent());
        return;
    }
    if (m_prompting)
        return; // the proxy asked for credentials: the test runs again with them
    // The tried proxies do not stay in force for the connections that follow.
    KxProxyList::Accept(false);
    if (m_retryingWithProxyList) {
        m_retryingWithProxyList = false;
        if (Pref* mode = Pref::Find(QStringLiteral("pref_proxyConfig")))
            mode->ShowValue();
    }
    if (context == kStartupContext) {
        *retry = true;
        RetryNetworkTestWithProxyList();
        return;
    }
    ReportFailedTest(errorText);
    ValidateAccount(kTestContext);
}

void Setup::ReportFailedTest(const QString& errorText)
{
    const QString text = errorText.isEmpty() ? tr("Failed Initial Connectivity Test") : errorText;
    LogWindow::Log(errorText.isEmpty() ? QStringLiteral("Failed Initial Connectivity Test") : errorText, 0);
    openErrorDialog(QStringLiteral("E2010503: ") + text, BoxParent());
}

QVariant Setup::OnDataServerPref(const QString&, const QVariant&, const QVariant& value, const QVariant& value2,
                                 bool toGui)
{
    if (toGui) {
        const QString name = value2.toString();
        for (auto it = m_serverNames.cbegin(); it != m_serverNames.cend(); ++it) {
            if (it.value() == name)
                return QVariant(it.key());
        }
        return QVariant(int(0));
    }
    const int index = value.toInt();
    if (!m_servers.contains(index))
        return QVariant();
    const CServer server = m_servers.value(index);
    Pref::SetValue(QStringLiteral("pref_locationId"), server.id, false);
    Pref::SetValue(QStringLiteral("pref_locationDesc"), server.displayName, false);
    if (Xps* client = Client())
        client->SetDataServer(server);
    return server.name;
}

void Setup::on_cmbDataServer_currentIndexChanged(int index)
{
    if (m_serverListLoaded && m_servers.contains(index))
        SelectDataServer(index, true);
}

void Setup::SelectDataServer(int index, bool sendDetails)
{
    const CServer server = m_servers.value(index);
    Pref::SetValue(QStringLiteral("pref_locationId"), server.id, false);
    Pref::SetValue(kLocationKey, server.name, false);
    Pref::SetValue(QStringLiteral("pref_locationDesc"), server.displayName, false);
    Xps* client = Client();
    if (client && client->SetDataServer(server) == KX::S_OK && sendDetails)
        SendMyInfo();
}

int Setup::SendMyInfo()
{
    QString alias = Pref::GetString(QStringLiteral("pref_acctAlias"), true);
    for (QChar c : {QLatin1Char('<'), QLatin1Char('#'), QLatin1Char('&'), QLatin1Char('\''), QLatin1Char('"')})
        alias.remove(c);
    auto text = [](const char* key) { return Pref::GetString(QLatin1String(key)); };
    Xps* client = Client();
    const KX::HRESULT result =
        client ? client->SetMyInfo(text("pref_acctFirstname"), text("pref_acctLastname"), alias,
                                   text("pref_acctCompany"), text("pref_acctPhone"), text("pref_acctTitle"),
                                   m_uploadSpeed, true, true, true, Pref::GetInt(QStringLiteral("pref_locationId")),
                                   Pref::GetBool(QStringLiteral("pref_locationForce")), this)
               : KX::HRESULT(KX::E_FAIL);
    Pref::SetValue(QStringLiteral("pref_acctAlias"), alias, true);
    if (m_links.setPreferredQuality)
        m_links.setPreferredQuality(GetNetworkSpeedClass());
    return result;
}

void Setup::SlotXpsSetMyInfo(bool)
{
    logRefreshInfo();
}

void Setup::SlotUploadSpeed(qint64 bytesPerSecond)
{
    if (bytesPerSecond != m_uploadSpeed) {
        m_uploadSpeed = bytesPerSecond;
        settingsSetValue(QStringLiteral("pref_networkUploadSpeed"), bytesPerSecond);
        SendMyInfo();
    }
    LogWindow::Log(QStringLiteral("Setup: Network Upload Speed Detected at approx %1 kbps").arg(GetUploadSpeedKbps()),
                   0);
}
