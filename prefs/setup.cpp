#include "prefs/setup.h"

#include "net/kxconnection.h"
#include "net/kxproxylist.h"
#include "net/proxylogindialog.h"

#include "core/services/dialoghelpers.h"
#include "core/services/settingsstore.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTimer>

namespace {

Setup* g_setup = nullptr;

const QString kProxyConfigKey = QStringLiteral("pref_proxyConfig");
constexpr int kNeverConfigured = -1;

} // namespace

Setup::Setup(QWidget* mainWindow) : m_mainWindow(mainWindow)
{
    g_setup = this;
    if (settingsGetInt(kProxyConfigKey, kNeverConfigured, false) == kNeverConfigured)
        settingsSetValue(kProxyConfigKey, kNeverConfigured);
    KxConnection::SetPreferences(this);
}

Setup::~Setup()
{
    KxConnection::SetPreferences(nullptr);
    if (g_setup == this)
        g_setup = nullptr;
    delete m_loginDialog;
}

Setup* Setup::Instance()
{
    return g_setup;
}

void Setup::InitGeneralPreferences()
{
    const int mode = settingsGetInt(kProxyConfigKey, KxProxyList::NoProxies, false);
    if (mode == kNeverConfigured) {
        setWaitCursor(true);
        KxProxyList::Load(KxProxyList::NoProxies);
        setWaitCursor(false);
        settingsSetValue(kProxyConfigKey, KxProxyList::NoProxies);
        return;
    }
    KxProxyList::Load(mode);
}

void Setup::NormaliseProxyAddress(const QString& text, QString* address, quint16* port)
{
    QString value = text;
    value.remove(QRegularExpression(QStringLiteral("[/\\\\]")));
    value.remove(QRegularExpression(QStringLiteral("^(https|http):"), QRegularExpression::CaseInsensitiveOption));
    const int colon = value.indexOf(QLatin1Char(':'));
    if (colon >= 0) {
        *port = quint16(value.mid(colon + 1).toUInt());
        value = value.left(colon);
    }
    *address = value;
}

void Setup::ProposeProxies()
{
    QString httpAddress;
    QString httpsAddress;
    auto httpPort = quint16(settingsGetInt(QStringLiteral("pref_proxyHttpPort"), 0, false));
    auto httpsPort = quint16(settingsGetInt(QStringLiteral("pref_proxyHttpsPort"), 0, false));
    NormaliseProxyAddress(settingsGetString(QStringLiteral("pref_proxyHttpAddress"), QString(), false), &httpAddress,
                          &httpPort);
    NormaliseProxyAddress(settingsGetString(QStringLiteral("pref_proxyHttpsAddress"), QString(), false),
                          &httpsAddress, &httpsPort);
    KxProxyList::SetFixedPair(settingsGetInt(kProxyConfigKey, KxProxyList::NoProxies, false), httpAddress, httpPort,
                              httpsAddress, httpsPort);
    emit SignalNewProxy();
}

void Setup::SlotPromptForCredentials(const QString& proxyAddress, quint16 proxyPort)
{
    m_prompting = true;
    // A second 407 while the dialog is open asks nothing more.
    if (!m_promptLock.tryLock())
        return;
    if (QApplication::overrideCursor())
        setWaitCursor(false);
    if (!m_loginDialog)
        m_loginDialog = new ProxyLoginDialog(m_mainWindow);
    if (m_loginDialog->Prompt(QString(), QString()) == 1) {
        const QString userName = m_loginDialog->UserName();
        const QString password = m_loginDialog->Password();
        QString error;
        if (KX::Failed(KxProxyList::SetCredentials(proxyAddress, proxyPort, userName, password, &error)))
            showErrorDialog(tr("The proxy credentials could not be saved: %1").arg(error), m_mainWindow);
        emit SignalPromptHasNewCredentials(proxyAddress, proxyPort, userName, password);
        QTimer::singleShot(kRetestDelayMs, this, &Setup::SlotHasNewCredentials);
    } else {
        m_prompting = false;
    }
    m_promptLock.unlock();
}

void Setup::SlotHasNewCredentials()
{
    m_networkTestRunning = false;
    m_prompting = false;
}
