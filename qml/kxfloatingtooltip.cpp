/*
 * Shows a small frameless QML window with a text near the main window. The host's load signal
 * builds the view in initialize(); until then setText() is dropped and nothing can be shown.
 * Callers then set the text and place the tip by coordinates or by a QML item. It hides when the
 * host reports minimising or deactivation, or when it is pressed, which also emits clicked().
 */
#include "qml/kxfloatingtooltip.h"

#include "qml/kxqmlhost.h"

#include <QMouseEvent>
#include <QtMath>
#include <QQuickItem>
#include <QQuickWidget>

#include <iostream>

// Outside the namespace: the macro declares the resource's initialiser where it is used.
static void initQmlViews()
{
    // Registers the QML resource by hand, as Qt requires for one linked in from a static library;
    // it has to run before setSource() reads from it.
    Q_INIT_RESOURCE(qmlviews);
}

namespace KX {

KxFloatingToolTip::KxFloatingToolTip(QObject* parent)
    : QObject(parent)
{
    KxQmlHost* host = KxQmlHost::Instance();
    if (!host)
        return;
    m_mainWindow = host->MainWidget();
    connect(host, &KxQmlHost::SignalQmlViewFinishedLoaded, this, &KxFloatingToolTip::initialize);
    // The signal carries a bool, so it needs the overload that ignores false, a window being
    // restored.
    connect(host, &KxQmlHost::SignalIsMinimized, this, qOverload<bool>(&KxFloatingToolTip::hide));
    connect(host, &KxQmlHost::SignalWindowDeactivated, this, qOverload<>(&KxFloatingToolTip::hide));
}

KxFloatingToolTip::~KxFloatingToolTip()
{
    // The view is not a child of this object, so it would not be deleted along with it.
    delete m_view.data();
}

void KxFloatingToolTip::initialize()
{
    // A repeated load signal keeps the view already built.
    if (m_view)
        return;
    initQmlViews();
    m_view = new QQuickWidget(m_mainWindow);
    m_view->installEventFilter(this);
    m_view->setMinimumSize(1, 1);
    m_view->setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    m_view->setAttribute(Qt::WA_TranslucentBackground);
    m_view->setClearColor(Qt::transparent);
    m_view->setStyleSheet(QStringLiteral("background:transparent"));
    m_view->setAutoFillBackground(false);
    m_view->setResizeMode(QQuickWidget::SizeViewToRootObject);
    m_view->setSource(QUrl(QLatin1String(kSource)));
    if (m_view->status() == QQuickWidget::Error) {
        for (const QQmlError& error : m_view->errors())
            std::cerr << error.toString().toStdString() << '\n';
    }
    // The view sizes itself to its root only when it loads; the root follows the text.
    if (QQuickItem* root = m_view->rootObject()) {
        // Rounded up so that no part of the root is cut off: a width of 120.2 gives 121.
        const auto fit = [this, root] { m_view->resize(qCeil(root->width()), qCeil(root->height())); };
        connect(root, &QQuickItem::widthChanged, m_view, fit);
        connect(root, &QQuickItem::heightChanged, m_view, fit);
    }
}

void KxFloatingToolTip::setText(const QString& text)
{
    QQuickItem* root = m_view ? m_view->rootObject() : nullptr;
    if (!root)
        return;
    root->setProperty("floatingText", text);
    m_text = text;
}

QPoint KxFloatingToolTip::origin() const
{
    // Without a main window the bare offset serves as a screen position.
    return m_mainWindow ? m_mainWindow->mapToGlobal(QPoint(kOriginX, kOriginY)) : QPoint(kOriginX, kOriginY);
}

void KxFloatingToolTip::activateMainWindow()
{
    if (m_mainWindow)
        m_mainWindow->activateWindow();
}

void KxFloatingToolTip::showFloatingToolTip(int x, int y, bool useGlobalCoordinates)
{
    if (m_view) {
        // Global coordinates are used as they are; others count from origin(), so x = 10 lands
        // kOriginX + 10 from the main window's left side.
        m_view->move(useGlobalCoordinates ? QPoint(x, y) : origin() + QPoint(x, y));
        m_view->show();
    }
    // Showing a top-level window can take activation from the main window, so it is handed back.
    activateMainWindow();
}

void KxFloatingToolTip::showFloatingToolTip(int x, int y, QObject* object)
{
    // Unlike the coordinate overload, this one shows nothing unless the main window is visible and
    // active.
    if (!m_mainWindow || !m_mainWindow->isVisible() || !m_mainWindow->isActiveWindow())
        return;
    auto* item = qobject_cast<QQuickItem*>(object);
    if (item && m_view) {
        // The item's top left corner in its scene, cut to whole pixels before the caller's offset
        // is added: 10.9 with x = 5 gives 15.
        const QPointF scene = item->mapToScene(QPointF());
        m_view->move(origin() + QPoint(int(scene.x()) + x, int(scene.y()) + y));
        m_view->show();
    }
    activateMainWindow();
}

void KxFloatingToolTip::hide()
{
    if (m_view)
        m_view->hide();
}

void KxFloatingToolTip::hide(bool minimized)
{
    if (minimized)
        hide();
}

bool KxFloatingToolTip::eventFilter(QObject* watched, QEvent* event)
{
    // The type first: the view's own destruction passes events through here, when it is no longer
    // a QQuickWidget to compare with.
    if (event->type() == QEvent::MouseButtonPress && watched == m_view) {
        hide();
        emit clicked();
        // The press ends here and does not reach the QML content.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace KX
