#pragma once

#include <QCheckBox>
#include <QGridLayout>
#include <QPoint>
#include <QPushButton>
#include <QWidget>

class QAuthenticator;
class QNetworkReply;

namespace KX {
class WebSurface;
class WebViewBridgeObject;
}

// A small tool window showing one page of the service: the welcome page after sign-in, or the
// page shown when a session ends. Pages reach the client through "webviewbridgeobject", which
// answers only the service's own pages; a page's dial request hides the window, then the bridge
// dials through the main window. The web view is made (and the web engine loaded) when the window
// is first shown; a page asked for before waits for that.
class KxSplashScreen : public QWidget
{
    Q_OBJECT

public:
    static const char* const kShowAtStartKey;
    static const char* const kAuthUserKey;
    static const char* const kAuthPasswordKey;
    static constexpr int kMargin = 6;
    static constexpr int kCloseSize = 24;
    static constexpr int kDefaultWidth = 600;
    static constexpr int kDefaultHeight = 400;

    // `owner` is not the parent: the window is always a top-level one.
    explicit KxSplashScreen(QWidget* owner = nullptr);
    ~KxSplashScreen() override;

    void loadUrl(const QString& url);
    void setContentSize(int width, int height);
    bool showAtStart() const { return m_showAtStart.isChecked(); }
    void setShowAtStart(bool on) { m_showAtStart.setChecked(on); }
    void hideStartControls();
    bool wasShown() const { return m_shown; }
    QString url() const { return m_url; }
    // The window's web view, made on the first call; null when the web engine cannot be loaded.
    KX::WebSurface* view();
    KX::WebViewBridgeObject* bridge() const { return m_bridge; }

public slots:
    void SlotCheckShowAtStart(bool checked);
    void SlotAuthenticationRequired(QNetworkReply* reply, QAuthenticator* authenticator);
    void SlotJavaScriptWindowObjectCleared();
    void SlotDialNowCalled(const QString& accessCode);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void addBridge();
    void loadPage();

    QGridLayout m_layout;
    KX::WebSurface* m_view = nullptr; // its widget is a child of the window
    QWidget* m_notice = nullptr;      // shown instead when the engine cannot be loaded
    QCheckBox m_showAtStart;
    QPushButton m_close;
    KX::WebViewBridgeObject* m_bridge = nullptr;
    bool m_dragging = false;
    QPoint m_dragOffset;
    bool m_shown = false;
    QString m_url;
};
