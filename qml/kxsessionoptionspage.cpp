// The page commands of the portal pages and the answers that go back to them.
#include "qml/kxsessionoptions.h"

#include "core/services/dialoghelpers.h"
#include "core/services/logwindow.h"
#include "qml/kxnotifications.h"
#include "qml/kxportalfileapi.h"
#include "qml/kxqmlhost.h"
#include "qml/kxtroubleshootingapi.h"

#include <QJsonArray>
#include <QPointer>
#include <QJsonDocument>

namespace KX {

QString KxSessionOptions::PageCallbackScript(const QString& result)
{
    const QJsonDocument doc = QJsonDocument::fromJson(result.toUtf8());
    QString value;
    if (!doc.isNull()) {
        value = QString::fromUtf8(doc.toJson(QJsonDocument::Compact));
    } else {
        const QString array = QString::fromUtf8(QJsonDocument(QJsonArray{result}).toJson(QJsonDocument::Compact));
        value = array.mid(1, array.size() - 2);
    }
    // Line and paragraph separators end a string literal in the page's script engine.
    value.replace(QChar(0x2028), QLatin1String("\\u2028")).replace(QChar(0x2029), QLatin1String("\\u2029"));
    return QLatin1String(kPageCallback) + QLatin1Char('(') + value + QLatin1Char(')');
}

void KxSessionOptions::SlotCallJS(const QString& cmd)
{
    emit SignalCallJS(PageCallbackScript(cmd));
}

bool KxSessionOptions::pageCommand(const char* action) const
{
    if (KxNotifications::DeliveringAction() == QLatin1String(action))
        return true;
    LogWindow::Log(QStringLiteral("Qml: page command \"%1\" refused outside the page channel").arg(action), 1);
    return false;
}

// Asked, not waited for: the page's command returns, and the answer acts or declines later, with
// the troubleshooting API the options hold then.
void KxSessionOptions::confirmPageRequest(const QString& question, const QString& promiseId, const char* command,
                                          void (KxTroubleshootingApi::*act)(const QString&))
{
    QPointer<KxSessionOptions> self(this);
    const QString name = QLatin1String(command);
    askYesNoThen(question, m_host ? m_host->ActiveWindow() : nullptr, true, [self, promiseId, name, act](bool yes) {
        KxTroubleshootingApi* api = self ? self->m_troubleshootingApi : nullptr;
        if (!api)
            return;
        if (yes)
            (api->*act)(promiseId);
        else
            api->declined(promiseId, name);
    });
}

void KxSessionOptions::downloadFiles(const QString& urls)
{
    if (m_fileApi && pageCommand("downloadFiles"))
        m_fileApi->downloadFiles(urls);
}

void KxSessionOptions::updateItem(const QString& filename, const QString& text)
{
    if (m_fileApi && pageCommand("updateItem"))
        m_fileApi->updateItem(filename, text);
}

void KxSessionOptions::openFile(const QString& filename)
{
    if (m_fileApi && pageCommand("openFile"))
        m_fileApi->openFile(filename);
}

void KxSessionOptions::openFileDialog(const QString& filename)
{
    if (m_fileApi && pageCommand("openFileDialog"))
        m_fileApi->openFileDialog(filename);
}

void KxSessionOptions::uploadFiles(const QString& url, const QString& files)
{
    if (m_fileApi && pageCommand("uploadFiles"))
        m_fileApi->uploadFiles(url, files);
}

void KxSessionOptions::listFiles()
{
    if (m_fileApi && pageCommand("listFiles"))
        m_fileApi->listFiles();
}

void KxSessionOptions::getItem(const QString& filename)
{
    if (m_fileApi && pageCommand("getItem"))
        SlotCallJS(m_fileApi->getItem(filename));
}

void KxSessionOptions::deleteFile(const QString& filename)
{
    if (m_fileApi && pageCommand("deleteFile"))
        m_fileApi->deleteFile(filename);
}

void KxSessionOptions::tryGoOnline()
{
    if (m_fileApi && pageCommand("tryGoOnline"))
        m_fileApi->tryGoOnline();
}

void KxSessionOptions::checkIfOnline(const QString& promiseId)
{
    if (m_fileApi && pageCommand("checkIfOnline"))
        m_fileApi->checkIfOnline(promiseId);
}

// The main view's own controls, not page commands.
void KxSessionOptions::getAvailableDiskSpace()
{
    if (m_fileApi)
        SlotCallJS(m_fileApi->getAvailableDiskSpace());
}

void KxSessionOptions::changeDirectory()
{
    if (m_fileApi)
        m_fileApi->changeDirectory();
}

void KxSessionOptions::dialAccessCode(const QString& promiseId, const QString& accessCode)
{
    if (m_troubleshootingApi && pageCommand("dialAccessCode"))
        m_troubleshootingApi->dialAccessCode(promiseId, accessCode);
}

void KxSessionOptions::hangUpCall(const QString& promiseId)
{
    if (m_troubleshootingApi && pageCommand("hangUpCall"))
        m_troubleshootingApi->hangUpCall(promiseId);
}

void KxSessionOptions::muteMic(const QString& promiseId)
{
    if (!m_troubleshootingApi || !pageCommand("muteMic"))
        return;
    m_troubleshootingApi->muteMic(promiseId);
    emit myVoipMuteChanged();
}

void KxSessionOptions::unmuteMic(const QString& promiseId)
{
    if (!m_troubleshootingApi || !pageCommand("unmuteMic"))
        return;
    m_troubleshootingApi->unmuteMic(promiseId);
    emit myVoipMuteChanged();
}

void KxSessionOptions::installPacketCaptureDriver(const QString& promiseId)
{
    if (m_troubleshootingApi && pageCommand("installPacketCaptureDriver"))
        m_troubleshootingApi->installPacketCaptureDriver(promiseId);
}

void KxSessionOptions::startPacketCapture(const QString& promiseId)
{
    if (!m_troubleshootingApi || !pageCommand("startPacketCapture"))
        return;
    confirmPageRequest(tr("The support page asks to record this computer's network traffic. Start recording?"),
                       promiseId, "startPacketCapture", &KxTroubleshootingApi::startPacketCapture);
}

void KxSessionOptions::stopPacketCapture(const QString& promiseId)
{
    if (m_troubleshootingApi && pageCommand("stopPacketCapture"))
        m_troubleshootingApi->stopPacketCapture(promiseId);
}

void KxSessionOptions::uploadLastCapture(const QString& promiseId)
{
    if (!m_troubleshootingApi || !pageCommand("uploadLastCapture"))
        return;
    confirmPageRequest(tr("The support page asks to upload the recorded network traffic. Upload it?"), promiseId,
                       "uploadLastCapture", &KxTroubleshootingApi::uploadLastCapture);
}

void KxSessionOptions::getInfo(const QString& promiseId)
{
    if (m_troubleshootingApi && pageCommand("getInfo"))
        m_troubleshootingApi->getInfo(promiseId);
}

void KxSessionOptions::downloadUpdate(const QString& promiseId)
{
    if (!m_troubleshootingApi || !pageCommand("downloadUpdate"))
        return;
    confirmPageRequest(tr("The support page asks to download an update of this program. Download it?"), promiseId,
                       "downloadUpdate", &KxTroubleshootingApi::downloadUpdate);
}

} // namespace KX
