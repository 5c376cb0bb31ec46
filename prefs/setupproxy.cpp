#include "prefs/setup.h"

#include "ui_setup.h"

#include "prefs/pref.h"

#include "net/kxconnection.h"
#include "net/kxproxyinfo.h"
#include "net/kxproxylist.h"
#include "net/proxylogindialog.h"

#include "core/services/dialoghelpers.h"
#include "core/services/settingsstore.h"

#include <QApplication>
#include <QTimer>

// The network page's proxies: handed to the proxy list as a pending pair before every network test,
// read back from it on cancel; and the prompt for a proxy's credentials.

namespace {

constexpr int kMaxPort = 65535;

// A port as typed: blank is 0 (the proxy's usual port); anything else must be 1 to 65535.
bool readPort(const QString& text, int* port)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        *port = 0;
        return true;
    }
    bool ok = false;
    const int value = t.toInt(&ok, 10);
    if (!ok || value < 1 || value > kMaxPort)
        return false;
    *port = value;
    return true;
}

} // namespace

void Setup::on_cmbProxyType_currentIndexChanged(int index)
{
    const bool specified = index == KxProxyList::SpecifyWebProxies;
    for (QWidget* field :
         {ui->editProxyHttpAddress, ui->editProxyHttpPort, ui->editProxyHttpsAddress, ui->editProxyHttpsPort})
        field->setEnabled(specified);
}

bool Setup::ParseProxyAddress(QString& address, int& port, QString* error)
{
    QString text = address;
    text.remove(QLatin1Char('/'));
    text.remove(QLatin1Char('\\'));
    if (text.startsWith(QLatin1String("https:"), Qt::CaseInsensitive))
        text.remove(0, 6);
    if (text.startsWith(QLatin1String("http:"), Qt::CaseInsensitive))
        text.remove(0, 5);
    const int colon = text.indexOf(QLatin1Char(':'));
    if (colon >= 0) {
        const QString portText = text.mid(colon + 1);
        text.truncate(colon);
        // "host:" names no port: the port field's stays.
        if (!portText.trimmed().isEmpty() && !readPort(portText, &port)) {
            if (error)
                *error = tr("The proxy port '%1' is not a number from 1 to 65535.").arg(portText.trimmed());
            return false;
        }
    }
    address = text.trimmed();
    return true;
}

bool Setup::ApplyProxyFields(QString* error)
{
    const int mode = Pref::GetInt(ProxyConfigKey());
    // Only the pair in use must be right; the disabled fields of another mode are not looked at.
    const bool checked = mode == KxProxyList::SpecifyWebProxies;
    QString address[2] = {Pref::GetString(QStringLiteral("pref_proxyHttpAddress")),
                          Pref::GetString(QStringLiteral("pref_proxyHttpsAddress"))};
    const QString portText[2] = {Pref::GetString(QStringLiteral("pref_proxyHttpPort")),
                                 Pref::GetString(QStringLiteral("pref_proxyHttpsPort"))};
    int port[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        QString problem;
        bool ok = readPort(portText[i], &port[i]);
        if (!ok)
            problem = tr("The proxy port '%1' is not a number from 1 to 65535.").arg(portText[i].trimmed());
        else
            ok = ParseProxyAddress(address[i], port[i], &problem);
        if (!ok && checked) {
            if (error)
                *error = problem;
            return false;
        }
        if (!ok)
            port[i] = 0;
    }
    KxProxyList::SetFixedPair(mode, address[0], quint16(port[0]), address[1], quint16(port[1]));
    emit SignalNewProxy();
    return true;
}

void Setup::LoadProxyFields()
{
    int mode = KxProxyList::NoProxies;
    if (KX::Succeeded(KxProxyList::GetProxyMode(&mode)))
        Pref::SetValue(ProxyConfigKey(), mode, false);
    const QList<QPair<bool, QPair<const char*, const char*>>> pairs = {
        {false, {"pref_proxyHttpAddress", "pref_proxyHttpPort"}},
        {true, {"pref_proxyHttpsAddress", "pref_proxyHttpsPort"}}};
    for (const auto& pair : pairs) {
        KxProxyInfo* fixed = nullptr;
        if (KX::Failed(KxProxyList::GetFixedProxy(pair.first, &fixed)) || !fixed)
            continue;
        Pref::SetValue(QLatin1String(pair.second.first), fixed->GetAddress(), false);
        Pref::SetValue(QLatin1String(pair.second.second), int(fixed->GetPort()), false);
    }
    emit SignalNewProxy();
}

void Setup::SlotPromptForCredentials(const QString& proxyAddress, quint16 proxyPort)
{
    // Every connection the proxy refused waits for this one answer; a refusal that arrives after
    // the answer was given has already been sent again with it.
    if (!KxConnection::IsWaitingForCredentials(proxyAddress, proxyPort))
        return;
    // The user declined this proxy during the running test: its next refusal is not asked again.
    const QString proxy = KxConnection::ProxyKey(proxyAddress, proxyPort);
    if (m_testInProgress && proxy == m_declinedProxy) {
        KxConnection::AnswerCredentials(proxyAddress, proxyPort, false);
        return;
    }
    m_prompting = true;
    // One prompt at a time; another proxy's refusal is asked about once this one is answered.
    if (m_promptOpen)
        return;
    m_promptOpen = true;
    if (QApplication::overrideCursor())
        setWaitCursor(false);
    if (!m_loginDialog)
        m_loginDialog = new ProxyLoginDialog(parentWidget());
    // Shown, not waited for: the other connections' answers and the service's events go on
    // while the user types.
    QPointer<Setup> self(this);
    m_loginDialog->Open(QString(), QString(), [self, proxyAddress, proxyPort, proxy](bool given) {
        if (self)
            self->CredentialsAnswered(proxyAddress, proxyPort, proxy, given);
    });
}

void Setup::CredentialsAnswered(const QString& proxyAddress, quint16 proxyPort, const QString& proxy, bool given)
{
    if (given) {
        const QString userName = m_loginDialog->UserName();
        const QString password = m_loginDialog->Password();
        QString error;
        if (KX::Failed(KxProxyList::SetCredentials(proxyAddress, proxyPort, userName, password, &error)))
            openErrorDialog(tr("The proxy credentials could not be saved: %1").arg(error), BoxParent());
        emit SignalPromptHasNewCredentials(proxyAddress, proxyPort, userName, password);
        QTimer::singleShot(kRetestDelayMs, this, &Setup::SlotHasNewCredentials);
    } else {
        // Cancelled: what the proxy refused fails now, and is reported like any failure.
        m_prompting = false;
        m_declinedProxy = proxy;
    }
    m_promptOpen = false;
    KxConnection::AnswerCredentials(proxyAddress, proxyPort, given);
    // Another proxy's refusal that came while this prompt was open is asked about now.
    KxConnection::RemindWaiting();
}

void Setup::SlotHasNewCredentials()
{
    // Nothing the proxy refused is lost: every refused exchange, a network test's among them, has
    // gone out again with the new credentials, so no test needs to start over.
    m_prompting = false;
}
