/*
 * Shows one web page in a small draggable top-level window and links that page to the client
 * through a bridge object. loadUrl only stores the address while there is no view; the first
 * showEvent calls view, which makes the web surface, hooks up its events and loads the stored
 * address. The bridge is added after each load call and again whenever the page's window object is
 * cleared. When the engine cannot be loaded, a notice takes the page's place.
 */
#include "dialogs/login/kxsplashscreen.h"

#include "core/services/logwindow.h"
#include "core/services/settingsstore.h"
#include "dialogs/dialogicons.h"
#include "qml/kxqmlhost.h"
#include "server/caccountinfo.h"
#include "web/kxwebhost.h"
#include "web/webengine.h"
#include "web/webviewbridgeobject.h"

#include <QAuthenticator>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScreen>

namespace {

const char* const kBridgeName = "webviewbridgeobject";
const char* const kFallbackUser = "username";
const char* const kFallbackPassword = "opendoors";
constexpr int kLogLevel = 2;

QRect virtualDesktop()
{
    // An empty rectangle united with a screen is that screen, so the loop needs no first case: two
    // 1920x1080 screens side by side give 3840x1080.
    QRect desktop;
    for (const QScreen* screen : QGuiApplication::screens())
        desktop |= screen->geometry();
    return desktop;
}

} // namespace

const char* const KxSplashScreen::kShowAtStartKey = "pref_splashShowAtStart";
const char* const KxSplashScreen::kAuthUserKey = "custom_splashAuthUser";
const char* const KxSplashScreen::kAuthPasswordKey = "custom_splashAuthPassword";

KxSplashScreen::KxSplashScreen(QWidget* /*owner*/)
    : QWidget(nullptr)
    , m_bridge(new KX::WebViewBridgeObject)
{
    setObjectName(QStringLiteral("KxSplashScreen"));
    // The controls and the layout are members that also get this window as parent; they are
    // destroyed before the QWidget base, so it does not delete them a second time.
    m_showAtStart.setParent(this);
    m_close.setParent(this);
    m_showAtStart.setText(tr("Show At Start"));
    m_close.setFlat(true);
    m_close.setFixedSize(kCloseSize, kCloseSize);
    m_close.setIcon(DialogIcons::Picture(QStringLiteral("cross-remove.png"), QStyle::SP_TitleBarCloseButton));
    m_close.setObjectName(QStringLiteral("btnClose"));
    m_close.setToolTip(tr("Close"));
    setWindowFlags(Qt::Tool | Qt::BypassGraphicsProxyWidget);
    setWindowIcon(DialogIcons::Logo2());
    setContentSize(kDefaultWidth, kDefaultHeight);
    // Set before toggled is connected, so reading the setting does not write it straight back.
    m_showAtStart.setChecked(settingsGetBool(QLatin1String(kShowAtStartKey), true, false));
    m_layout.setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    m_layout.setSpacing(0);
    m_layout.addWidget(&m_showAtStart, 1, 0, Qt::AlignLeft);
    m_layout.addWidget(&m_close, 1, 1, Qt::AlignRight);
    setLayout(&m_layout);
    connect(&m_showAtStart, &QCheckBox::toggled, this, &KxSplashScreen::SlotCheckShowAtStart);
    connect(&m_close, &QPushButton::clicked, this, &QWidget::hide);
    connect(m_bridge, &KX::WebViewBridgeObject::SignalDialCode, this, &KxSplashScreen::SlotDialNowCalled);
}

KxSplashScreen::~KxSplashScreen()
{
    // The view goes before the bridge its page holds.
    delete m_view;
    delete m_bridge;
}

KX::WebSurface* KxSplashScreen::view()
{
    // Holds after a failure too: m_notice blocks a second attempt to load the engine, and the
    // caller gets null again.
    if (m_view || m_notice)
        return m_view;
    QString why;
    m_view = KX::CreateWebSurface(this, &why);
    if (!m_view) {
        m_notice = KX::WebEngineMissingNotice(why, this);
        m_layout.addWidget(m_notice, 0, 0, 1, 2);
        return nullptr;
    }
    KX::WebSurfaceEvents events;
    // Events, bridge page and the authentication signal are all set up before loadPage, so the
    // first request already finds them in place.
    events.windowObjectCleared = [this] { SlotJavaScriptWindowObjectCleared(); };
    m_view->setEvents(events);
    m_bridge->setPage(m_view);
    m_view->setHtml(QStringLiteral("Loading..."), QUrl());
    m_layout.addWidget(m_view->widget(), 0, 0, 1, 2);
    connect(m_view->networkAccessManager(), &QNetworkAccessManager::authenticationRequired, this,
            &KxSplashScreen::SlotAuthenticationRequired);
    loadPage();
    return m_view;
}

void KxSplashScreen::loadUrl(const QString& url)
{
    m_url = url;
    // A window never shown loads its page once it is.
    if (m_view)
        loadPage();
}

void KxSplashScreen::loadPage()
{
    // With no address, or one containing "undefined" anywhere, the view keeps what it shows now,
    // such as the "Loading..." text.
    if (m_url.isEmpty() || m_url.contains(QLatin1String("undefined")))
        return;
    m_view->load(QUrl(m_url));
    addBridge();
}

void KxSplashScreen::addBridge()
{
    if (m_view)
        m_view->addWindowObject(QLatin1String(kBridgeName), m_bridge);
}

void KxSplashScreen::setContentSize(int width, int height)
{
    // The arguments are the page's size; margins and the bottom row come on top: 600 by 400 makes
    // a window of 612 by 436.
    setFixedSize(width + 2 * kMargin, height + kCloseSize + 2 * kMargin);
}

void KxSplashScreen::hideStartControls()
{
    m_showAtStart.hide();
    m_close.hide();
}

void KxSplashScreen::SlotCheckShowAtStart(bool checked)
{
    settingsSetValue(QLatin1String(kShowAtStartKey), checked);
}

// Credentials go only to the service's own hosts over https; any other challenge stays
// unanswered and its request fails.
void KxSplashScreen::SlotAuthenticationRequired(QNetworkReply* reply, QAuthenticator* authenticator)
{
    if (!KX::WebViewBridgeObject::IsServicePage(reply->url())) {
        // Reduces the address to scheme, host and port, so no user name, path or query ends up in
        // the log.
        const QUrl where = reply->url().adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery
                                                 | QUrl::RemoveFragment);
        LogWindow::Log(QStringLiteral("Splash left the challenge of %1 unanswered").arg(where.toString()), kLogLevel);
        return;
    }
    KX::KxWebHost* host = KX::KxWebHost::Instance();
    if (host && host->PreferencesAccount().validated) {
        const CAccountInfo account = host->ServerAccount();
        authenticator->setUser(account.username);
        authenticator->setPassword(account.password);
        return;
    }
    authenticator->setUser(settingsGetString(QLatin1String(kAuthUserKey), QLatin1String(kFallbackUser), false));
    authenticator->setPassword(
        settingsGetString(QLatin1String(kAuthPasswordKey), QLatin1String(kFallbackPassword), false));
}

void KxSplashScreen::SlotJavaScriptWindowObjectCleared()
{
    addBridge();
}

// The bridge dials through the main window once this window is out of the way.
void KxSplashScreen::SlotDialNowCalled(const QString& /*accessCode*/)
{
    hide();
}

void KxSplashScreen::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragOffset = event->pos();
        m_dragging = true;
    }
    QWidget::mousePressEvent(event);
}

void KxSplashScreen::mouseReleaseEvent(QMouseEvent* event)
{
    m_dragging = false;
    QWidget::mouseReleaseEvent(event);
}

void KxSplashScreen::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    // m_dragOffset is where inside the window the press fell: pressed at (10, 20) and dragged to
    // (510, 320) on the screen, the window moves to (500, 300).
    move(event->globalPos() - m_dragOffset);
}

// Centres the window on each show, so a position the user dragged it to is not kept after hiding.
void KxSplashScreen::showEvent(QShowEvent* event)
{
    KX::KxQmlHost* host = KX::KxQmlHost::Instance();
    const QWidget* owner = host ? host->MainWidget() : nullptr;
    const QRect desktop = virtualDesktop();
    QPoint centre = owner ? owner->geometry().center() : desktop.center();
    // A main window whose centre lies outside the screens' common rectangle would take this one
    // out of sight; the desktop's centre is used instead.
    if (!desktop.contains(centre))
        centre = desktop.center();
    QRect placed(QPoint(0, 0), size());
    placed.moveCenter(centre);
    move(placed.topLeft());
    view();
    QWidget::showEvent(event);
    m_shown = true;
}
