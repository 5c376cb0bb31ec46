#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QTimer;

namespace KX {

class WebSurface;

// The object that portal pages reach as "webviewbridgeobject". Pages send their commands through
// it; every slot acts only while the page that holds it shows a page of the service over https
// (checked at each call), so a page that navigated elsewhere, or one served in the clear, reaches
// nothing. Command texts go on to the QML layer through the notifications object.
class WebViewBridgeObject : public QObject
{
    Q_OBJECT

public:
    // `viewLoadTimer`: the owning view's load time-out, stopped by "doneLoading"; may be null.
    explicit WebViewBridgeObject(QTimer* viewLoadTimer = nullptr, QObject* parent = nullptr);

    // The view whose main frame must show a service page for the slots to act.
    void setPage(WebSurface* page);
    // Whether `url` is a page of the service: https, at one of the service's origins (host and
    // port). Every trust decision (the bridge, credentials, navigation) asks this.
    static bool IsServicePage(const QUrl& url);
    // Whether the URL names one of the service's hosts, whatever its scheme and port: where the
    // portal's file transfers may go, without credentials unless IsServicePage.
    static bool IsServiceHost(const QUrl& url);
    // Whether the page given to setPage shows a service page now.
    bool IsCallerTrusted() const;

signals:
    void SignalRefresh();
    void SignalDialCode(const QString& accessCode);
    void SignalGenericCmd(const QString& cmd);

public slots:
    void doRefresh();
    void doRevalidate();
    void dialAccessCode(const QString& accessCode);
    void enterRoom(const QString& accessCode1, const QString& roomName);
    void openUrl(const QString& url);
    void copyToClipboard(const QString& text);
    void confirmDeleteRoom(const QString& text);
    void showCallInfo();
    void showAudioTuningWizard();
    void genericCmd(const QString& cmd);

protected:
    bool event(QEvent* event) override;

private:
    // Logs and answers false when the caller may not use the bridge.
    bool trusted(const char* slot) const;
    // Passes a command text to the QML layer.
    static void passOn(const QString& cmd);
    void handleCommand(const QString& cmd);
    void DialNow(const QString& accessCode);

    QTimer* m_viewLoadTimer = nullptr;
    // The page's frame address while its view (which holds the surface) is there.
    QUrl pageUrl() const;

    WebSurface* m_page = nullptr;
    QPointer<QObject> m_pageView;
};

} // namespace KX
