#include "dialogs/dialoglinks.h"

#include "core/services/dialoghelpers.h"
#include "core/services/logwindow.h"
#include "server/xps.h"
#include "session/panoptixclient.h"
#include "session/sessionlinks.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>

namespace {

QMutex g_linksMutex;
DialogLinks g_links;

} // namespace

DialogLinks dialogLinks()
{
    QMutexLocker lock(&g_linksMutex);
    return g_links;
}

void updateDialogLinks(const std::function<void(DialogLinks&)>& change)
{
    QMutexLocker lock(&g_linksMutex);
    change(g_links);
}

namespace DialogServices {

bool inSession()
{
    const PanoptixClient* client = PanoptixClient::Instance();
    if (client && client->IsConnected())
        return true;
    return SessionServices::isCallActive();
}

bool confirmDisconnectAndClose()
{
    if (const auto link = dialogLinks().confirmDisconnectAndClose)
        return link();
    if (!inSession())
        return true;
    return askYesNo(QCoreApplication::translate("pz4", "Disconnect from Call and Close Application?"), nullptr, true,
                    true);
}

void showUpdateMessage(const QString& title, const QString& text)
{
    if (const auto link = dialogLinks().showUpdateMessage) {
        link(title, text);
        return;
    }
    LogWindow::Log(QStringLiteral("Updater: %1: %2").arg(title, text), 0);
}

void clearShiftFlag()
{
    if (const auto link = dialogLinks().clearShiftFlag)
        link();
}

void clearCommandFlag()
{
    if (const auto link = dialogLinks().clearCommandFlag)
        link();
}

void reportEvent(const QString& reason, const QString& message)
{
    if (const auto link = dialogLinks().reportEvent) {
        link(reason, message);
        return;
    }
    Xps* xps = Xps::Instance();
    if (!xps)
        return;
    const QJsonObject event{{QStringLiteral("reason"), reason}, {QStringLiteral("message"), message}};
    xps->OnEvent(QString::fromUtf8(QJsonDocument(event).toJson(QJsonDocument::Compact)));
}

void quitApplication()
{
    if (const auto link = dialogLinks().quitApplication) {
        link();
        return;
    }
    QCoreApplication::quit();
}

void exitAction()
{
    if (const auto link = dialogLinks().exitAction) {
        link();
        return;
    }
    if (confirmDisconnectAndClose())
        quitApplication();
}

void openInOfflineMode()
{
    if (const auto link = dialogLinks().openInOfflineMode) {
        link();
        return;
    }
    LogWindow::Log(QStringLiteral("Login: offline mode asked for"), 2);
}

double dpiScale()
{
    const auto link = dialogLinks().dpiScale;
    return link ? link() : 1.0;
}

} // namespace DialogServices
