/*
 * Turns calls from portal pages into actions of the program. A call enters through a slot, passes
 * the `trusted` gate, and then goes to KxWebHost or, as a command text, to the notifications
 * object of KxQmlHost. Both hosts are looked up at the time of use and may be null, in which case
 * their part is skipped. Leaving a running call and deleting a room wait for the user's answer, so
 * the page is checked a second time when the answer arrives.
 */
#include "web/webviewbridgeobject.h"

#include "web/kxwebhost.h"
#include "web/websurface.h"

#include "core/services/dialoghelpers.h"
#include "core/services/logwindow.h"
#include "qml/kxqmlhost.h"
#include "server/xps.h"
#include "prefs/pref.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QEvent>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace KX {

namespace {

constexpr int kRefusedLogLevel = 3;
const QString kHttps = QStringLiteral("https");

bool IsOpenableLink(const QUrl& url)
{
    // Only web and mail links pass; a file address or another program's scheme is refused, because
    // the desktop would act on it.
    const QString scheme = url.scheme().toLower();
    return url.isValid()
        && (scheme == kHttps || scheme == QLatin1String("http") || scheme == QLatin1String("mailto"));
}

} // namespace

WebViewBridgeObject::WebViewBridgeObject(QTimer* viewLoadTimer, QObject* parent)
    : QObject(parent)
    , m_viewLoadTimer(viewLoadTimer)
{
}

// Page script sees every public slot, QObject's deleteLater among them: a page must not end the
// bridge its view still holds. The owner deletes it directly.
bool WebViewBridgeObject::event(QEvent* event)
{
    // Answering true marks the event as handled without deleting, so deleteLater has no effect
    // here, whoever calls it.
    if (event->type() == QEvent::DeferredDelete)
        return true;
    return QObject::event(event);
}

namespace {

// The service's addresses as origins; a host alone is https on 443.
QList<QUrl> serviceOrigins()
{
    KxWebHost* host = KxWebHost::Instance();
    const QStringList texts = host ? host->ServiceOrigins() : KxWebHost::DefaultServiceOrigins();
    QList<QUrl> origins;
    // An entry "host:8443" becomes an https address with port 8443, while one that contains "://"
    // keeps its own scheme.
    for (const QString& text : texts)
        origins << QUrl(text.contains(QLatin1String("://")) ? text : kHttps + QStringLiteral("://") + text);
    return origins;
}

int portOf(const QUrl& url)
{
    constexpr int kHttpPort = 80;
    constexpr int kHttpsPort = 443;
    // A missing port counts as the scheme's default, so an https address without a port equals the
    // same one with port 443.
    return url.port(url.scheme().compare(kHttps, Qt::CaseInsensitive) == 0 ? kHttpsPort : kHttpPort);
}

} // namespace

bool WebViewBridgeObject::IsServicePage(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty() || url.scheme().compare(kHttps, Qt::CaseInsensitive) != 0)
        return false;
    // Another port of a service host is another server: only the very origins are the service.
    for (const QUrl& origin : serviceOrigins()) {
        // An origin listed with another scheme than https never matches here, though IsServiceHost
        // still accepts its host.
        if (origin.scheme().compare(kHttps, Qt::CaseInsensitive) == 0
            && url.host().compare(origin.host(), Qt::CaseInsensitive) == 0 && portOf(url) == portOf(origin))
            return true;
    }
    return false;
}

bool WebViewBridgeObject::IsServiceHost(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    for (const QUrl& origin : serviceOrigins()) {
        // Host names are compared whole and without regard to case, so a subdomain of a listed
        // host does not match.
        if (url.host().compare(origin.host(), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void WebViewBridgeObject::setPage(WebSurface* page)
{
    m_page = page;
    // WebSurface is no QObject and cannot be tracked itself. Its widget can, and the two die
    // together, so this guarded pointer tells whether m_page may still be used.
    m_pageView = page ? page->widget() : nullptr;
}

QUrl WebViewBridgeObject::pageUrl() const
{
    // m_page is not cleared when the surface goes; test m_pageView before each use of it.
    return m_pageView ? m_page->frameUrl() : QUrl();
}

bool WebViewBridgeObject::IsCallerTrusted() const
{
    // Without a living page the address is empty, which IsServicePage refuses.
    return IsServicePage(pageUrl());
}

bool WebViewBridgeObject::trusted(const char* slot) const
{
    if (IsCallerTrusted())
        return true;
    const QUrl url = pageUrl();
    // Only scheme, host and port are logged, since the rest of an address may carry private data.
    // Both values go into one arg call, so a percent sign in the first is not taken for a
    // placeholder.
    LogWindow::Log(QStringLiteral("WebViewBridgeObject %1 refused for %2")
                       .arg(QLatin1String(slot),
                            url.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery
                                         | QUrl::RemoveFragment)
                                .toString()),
                   kRefusedLogLevel);
    return false;
}

void WebViewBridgeObject::doRefresh()
{
    if (trusted("doRefresh"))
        emit SignalRefresh();
}

void WebViewBridgeObject::doRevalidate()
{
    if (!trusted("doRevalidate"))
        return;
    if (KxWebHost* host = KxWebHost::Instance())
        host->RevalidateAccount();
}

void WebViewBridgeObject::dialAccessCode(const QString& accessCode)
{
    if (!trusted("dialAccessCode"))
        return;
    Xps::Log(QStringLiteral("In dialAccessCode: %1").arg(accessCode));
    KxWebHost* host = KxWebHost::Instance();
    if (!host)
        return;
    KxQmlHost* qmlHost = KxQmlHost::Instance();
    // Without a QML host no call is assumed to be running, and the dial starts at once.
    if (qmlHost && qmlHost->IsConnectedCall()) {
        Xps::Log(QStringLiteral("In dialAccessCode, already in a call: %1").arg(accessCode));
        QPointer<WebViewBridgeObject> self(this);
        host->ConfirmLeaveMeeting([self, accessCode](bool leave) {
            // The question may have outlived the page that asked, or the bridge.
            if (leave && self && self->IsCallerTrusted())
                self->DialNow(accessCode);
        });
        return;
    }
    DialNow(accessCode);
}

void WebViewBridgeObject::DialNow(const QString& accessCode)
{
    // Makes no trust check of its own, so callers must have made it. The host is looked up again
    // because a confirmed dial arrives later than the check in dialAccessCode.
    KxWebHost* host = KxWebHost::Instance();
    if (!host)
        return;
    Xps::Log(QStringLiteral("In dialAccessCode, dailing: %1").arg(accessCode));
    // The window showing the page may step aside before the dial starts.
    emit SignalDialCode(accessCode);
    host->Dial(accessCode);
}

void WebViewBridgeObject::enterRoom(const QString& accessCode1, const QString& roomName)
{
    if (!trusted("enterRoom"))
        return;
    Xps::Log(QStringLiteral("In enterRoom: %1").arg(accessCode1));
    // The page sends the name percent-encoded: "Team%20A" becomes "Team A".
    const QString name = QUrl::fromPercentEncoding(roomName.toUtf8());
    if (KxWebHost* host = KxWebHost::Instance())
        host->EnterRoom(accessCode1);
    // Built as an object, so a name with quotes stays one value.
    const QJsonObject hideList{{QStringLiteral("action"), QStringLiteral("hideList")},
                               {QStringLiteral("ac"), accessCode1},
                               {QStringLiteral("name"), name}};
    // Sent even when there is no web host, so the QML side still hears of the room.
    handleCommand(QString::fromUtf8(QJsonDocument(hideList).toJson(QJsonDocument::Compact)));
}

void WebViewBridgeObject::openUrl(const QString& url)
{
    if (!trusted("openUrl"))
        return;
    // Strict parsing makes a malformed address invalid instead of repairing it, and IsOpenableLink
    // then refuses it.
    const QUrl link(url, QUrl::StrictMode);
    if (!IsOpenableLink(link)) {
        LogWindow::Log(QStringLiteral("WebViewBridgeObject openUrl refused a %1 link").arg(link.scheme()),
                       kRefusedLogLevel);
        return;
    }
    QDesktopServices::openUrl(link);
}

void WebViewBridgeObject::copyToClipboard(const QString& text)
{
    if (!trusted("copyToClipboard"))
        return;
    if (QClipboard* clipboard = QApplication::clipboard())
        clipboard->setText(text, QClipboard::Clipboard);
}

void WebViewBridgeObject::confirmDeleteRoom(const QString& text)
{
    if (!trusted("confirmDeleteRoom"))
        return;
    KxWebHost* host = KxWebHost::Instance();
    if (!host)
        return;
    QMessageBox* box = showMessageBoxWithLogo(text, tr("Do you want to delete this room?"),
                                              host->ActiveWindow(), true, QMessageBox::Question,
                                              QMessageBox::Yes | QMessageBox::No, false);
    // Answered later, not waited for: the page's call returns, and the page and the service go on.
    QPointer<WebViewBridgeObject> self(this);
    whenBoxAnswered(box, [self, text](int answer) {
        // The question may have outlived the page that asked, or the bridge.
        if (answer != QMessageBox::Yes || !self || !self->IsCallerTrusted())
            return;
        KxWebHost* host = KxWebHost::Instance();
        CPlannedSession session;
        // The page's text is also the key to the session. It is looked up only after the answer,
        // so a session that is gone by then is simply not removed.
        if (host && host->PlannedSession(text, session))
            host->RemovePlannedSession(session);
    });
}

void WebViewBridgeObject::showCallInfo()
{
    if (!trusted("showCallInfo"))
        return;
    if (KxWebHost* host = KxWebHost::Instance())
        host->ShowCallInfo();
}

void WebViewBridgeObject::showAudioTuningWizard()
{
    if (!trusted("showAudioTuningWizard"))
        return;
    if (KxWebHost* host = KxWebHost::Instance())
        host->ShowAudioTuningWizard();
}

void WebViewBridgeObject::genericCmd(const QString& cmd)
{
    if (trusted("genericCmd"))
        handleCommand(cmd);
}

void WebViewBridgeObject::handleCommand(const QString& cmd)
{
    // The text is searched, not parsed, so the word counts wherever it stands and in any letter
    // case.
    if (cmd.contains(QLatin1String("doneLoading"), Qt::CaseInsensitive)) {
        Xps::Log(QStringLiteral("WebViewBridgeObject doneLoading received."));
        if (m_viewLoadTimer)
            m_viewLoadTimer->stop();
        // With this preference on, the two whiteboard commands reach the QML layer ahead of the
        // doneLoading command, which is passed on below as well.
        if (Pref::ReadBool(QStringLiteral("WBOnly"), false)) {
            passOn(QStringLiteral("{\"action\":\"wbOnly\"}"));
            passOn(QStringLiteral("{\"action\":\"wbShow\"}"));
        }
    }
    passOn(cmd);
}

void WebViewBridgeObject::passOn(const QString& cmd)
{
    // A command is dropped silently when the QML host or its notifications object is absent.
    KxQmlHost* host = KxQmlHost::Instance();
    if (QObject* notifications = host ? host->Notifications() : nullptr)
        // Through the emitter, which marks the command as delivered: the session options act on
        // page commands only inside such a delivery.
        QMetaObject::invokeMethod(notifications, "emitGenericCmd", Q_ARG(QString, cmd));
}

} // namespace KX
