/*
 * Draws the outline of the shared area and its masks on the screens. Rectangles arrive as numbers
 * or text, are merged into regions, turned into paths and handed to each overlay, which shifts
 * them by its own offset into window coordinates. Outlines are stored relative to the desktop's
 * top-left corner, so the same paths serve all screens. Showing the primary overlay builds the
 * ones for the other screens, and hiding it deletes them. While an overlay is shown, a timer
 * compares the screen geometries with those recorded at show time and reports a difference.
 */
#include "engine/share/desktopoverlay.h"

#include "core/services/logwindow.h"
#include "engine/capture/captureconfig.h"
#include "engine/share/sharescreens.h"
#include "platform/windowcompositing.h"

#include <QGuiApplication>
#include <QMoveEvent>
#include <QPainter>
#include <QPainterPathStroker>
#include <QResizeEvent>
#include <QScreen>

namespace KX {

namespace {

constexpr int kLogLevel = 1;
// One handler serves all overlays and is empty until installed. Only the timer check calls it;
// Qt's screen signals lead to SignalScreenLayoutChanged alone.
std::function<void(int)> g_screensChanged;

QPoint DesktopOrigin()
{
    // Shared rectangles are kept relative to the top-left corner of the whole desktop, which
    // screens left of or above the primary one move into negative coordinates.
    QPoint origin(0, 0);
    for (const QRect& g : ShareScreens::Geometries()) {
        origin.setX(std::min(origin.x(), g.left()));
        origin.setY(std::min(origin.y(), g.top()));
    }
    return origin;
}

} // namespace

DesktopOverlay::DesktopOverlay(QWidget*) : QWidget(nullptr)
{
    m_hiddenParent = new QWidget;
    // The timer is a member as well as a child. Members are destroyed before the QWidget base
    // deletes its children, so it is not deleted twice.
    m_checkTimer.setParent(this);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAutoFillBackground(false);
    // Qt::Window keeps this a top-level window although it has a parent.
    setParent(m_hiddenParent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                  Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus);
    connect(&m_checkTimer, &QTimer::timeout, this, &DesktopOverlay::SlotScreenGeomCheckTimeout);
    connect(qApp, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
        watchScreen(screen);
        SlotScreensChanged(0);
    });
    connect(qApp, &QGuiApplication::screenRemoved, this, [this] { SlotScreensChanged(0); });
    // screenAdded reports only later screens, so those already present are connected here.
    for (QScreen* screen : QGuiApplication::screens())
        watchScreen(screen);
}

DesktopOverlay::~DesktopOverlay()
{
    m_checkTimer.stop();
    // The other overlays are children of their own hidden parents, not of this window, so Qt would
    // not delete them along with it.
    qDeleteAll(m_screenOverlays);
    m_screenOverlays.clear();
    // The hidden parent owns this window; take it out first so deleting the parent does not
    // delete it a second time.
    if (QWidget* parent = m_hiddenParent.data()) {
        setParent(nullptr);
        delete parent;
    }
}

void DesktopOverlay::SetScreensChangedHandler(std::function<void(int)> handler)
{
    g_screensChanged = std::move(handler);
}

void DesktopOverlay::watchScreen(QScreen* screen)
{
    connect(screen, &QScreen::geometryChanged, this, [this] { SlotScreensChanged(0); });
    connect(screen, &QScreen::availableGeometryChanged, this, [this] { SlotScreensChanged(0); });
}

QRect DesktopOverlay::RectFromText(const QString& text)
{
    // Only a text of exactly four parts is a rectangle; anything else adds nothing.
    return text.count(QLatin1Char(',')) == 3 ? CaptureConfig::RectFromKey(text) : QRect();
}

void DesktopOverlay::SetScreenOutline(int left, int top, int right, int bottom, const QSet<QString>& masks)
{
    // QRect's two corners are both inclusive. For 0, 0, 1920, 1080 the region runs from (1, 1) to
    // (1918, 1078), leaving one pixel on each side where the line can show, since nothing is drawn
    // inside the shared area.
    QRegion shared(QRect(QPoint(left + 1, top + 1), QPoint(right - 2, bottom - 2)));
    QRegion masked;
    for (const QString& text : masks) {
        const QRect r = RectFromText(text);
        masked += r;
        shared -= r;
    }
    setOutline(shared, masked);
}

// Overlapping regions merge into one outline. Masks are subtracted after all regions are added, so
// a mask cuts through each region it touches.
void DesktopOverlay::SetRegionOutline(const QSet<QString>& regions, const QSet<QString>& masks)
{
    QRegion shared;
    for (const QString& text : regions)
        shared += RectFromText(text);
    QRegion masked;
    for (const QString& text : masks) {
        const QRect r = RectFromText(text);
        masked += r;
        shared -= r;
    }
    setOutline(shared, masked);
}

void DesktopOverlay::setOutline(const QRegion& shared, const QRegion& masked)
{
    QPainterPath sharedPath;
    sharedPath.addRegion(shared);
    QPainterPath maskedPath;
    maskedPath.addRegion(masked);
    // addRegion adds a region's rectangles one by one. simplified() joins them, so the seams
    // between neighbouring rectangles are not stroked.
    sharedPath = sharedPath.simplified();
    maskedPath = maskedPath.simplified();
    for (DesktopOverlay* overlay : qAsConst(m_screenOverlays))
        overlay->applyOutline(sharedPath, maskedPath, shared);
    applyOutline(sharedPath, maskedPath, shared);
}

// Sets the outline of this window only; unlike setOutline it does not pass the paths on to
// m_screenOverlays.
void DesktopOverlay::SetOutlinePaths(const QPainterPath& shared, const QPainterPath& masked)
{
    QRegion area;
    // Combining with XOR makes a contour nested inside another a hole instead of more shared area.
    for (const QPolygonF& polygon : shared.toFillPolygons())
        area ^= QRegion(polygon.toPolygon());
    applyOutline(shared, masked, area);
}

void DesktopOverlay::applyOutline(const QPainterPath& shared, const QPainterPath& masked, const QRegion& sharedArea)
{
    m_shared = shared;
    m_masked = masked;
    m_sharedArea = sharedArea;
    updateFrameMask();
    repaint();
}

// In window coordinates. Both the window mask and the painter's clip use it, so they agree on
// where lines may appear.
QRegion DesktopOverlay::outsideSharedArea() const
{
    return QRegion(rect()) - m_sharedArea.translated(m_offsetX, m_offsetY);
}

void DesktopOverlay::updateFrameMask()
{
    // Without a compositing manager the translucent window would cover the shared area with black:
    // the window is cut down to the strokes of the outline, so it is a frame and nothing else.
    if (Platform::hasCompositingManager()) {
        clearMask();
        return;
    }
    QPainterPathStroker stroker;
    // One pixel wider than the drawn pen, 4 against 3, which leaves room for its antialiased edge.
    stroker.setWidth(kPenWidth + 1);
    QRegion frame;
    for (const QPainterPath& path : {m_shared, m_masked}) {
        // Stroke outlines are rings: their inner contour runs the other way, so winding fill.
        const QPainterPath stroke = stroker.createStroke(path.translated(m_offsetX, m_offsetY));
        for (const QPolygonF& polygon : stroke.toFillPolygons())
            frame += QRegion(polygon.toPolygon(), Qt::WindingFill);
    }
    frame &= outsideSharedArea();
    // An empty mask would mean no mask at all, the whole window: keep one corner pixel instead.
    setMask(frame.isEmpty() ? QRegion(0, 0, 1, 1) : frame);
}

void DesktopOverlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The lines stay outside the shared area, so the guests never see the outline.
    painter.setClipRegion(outsideSharedArea());
    painter.translate(m_offsetX, m_offsetY);
    painter.setBrush(Qt::transparent);
    painter.setPen(QPen(QBrush(Qt::green), kPenWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(m_shared);
    painter.setPen(QPen(QBrush(Qt::red), kPenWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(m_masked);
}

void DesktopOverlay::placeOnScreen(const QRect& screen)
{
    const QPoint origin = DesktopOrigin();
    // Turns desktop-relative positions into window positions. With screens at x = -1920 and x = 0
    // the origin is -1920; the screen at 0 gets offset -1920, so a shared x of 1920 lands at its
    // left edge, while the left screen gets offset 0.
    m_offsetX = origin.x() - screen.left();
    m_offsetY = origin.y() - screen.top();
    setGeometry(screen);
    updateFrameMask();
    update();
}

void DesktopOverlay::buildScreenOverlays()
{
    placeOnScreen(ShareScreens::Geometry(ShareScreens::Primary()));
    qDeleteAll(m_screenOverlays);
    m_screenOverlays.clear();
    const int primary = ShareScreens::Primary();
    for (int screen = 0; screen < ShareScreens::Count(); ++screen) {
        if (screen == primary)
            continue;
        // m_primary is false in a new overlay, so showing it does not build further overlays.
        auto* overlay = new DesktopOverlay;
        overlay->setCheckInterval(m_checkIntervalMs);
        overlay->placeOnScreen(ShareScreens::Geometry(screen));
        // Hands over the outline set before showing; a new overlay starts with empty paths.
        overlay->applyOutline(m_shared, m_masked, m_sharedArea);
        m_screenOverlays.append(overlay);
    }
}

void DesktopOverlay::showEvent(QShowEvent* event)
{
    m_checkTimer.start(m_checkIntervalMs);
    // The baseline for SlotScreenGeomCheckTimeout. It is renewed only here, so while a changed
    // layout stays on show, each timeout reports it again.
    m_recordedScreens = ShareScreens::Geometries().toList();
    if (m_primary) {
        buildScreenOverlays();
        for (DesktopOverlay* overlay : qAsConst(m_screenOverlays))
            overlay->show();
    }
    QWidget::showEvent(event);
}

void DesktopOverlay::hideEvent(QHideEvent* event)
{
    m_checkTimer.stop();
    for (DesktopOverlay* overlay : qAsConst(m_screenOverlays))
        overlay->hide();
    if (m_primary) {
        qDeleteAll(m_screenOverlays);
        m_screenOverlays.clear();
    }
    QWidget::hideEvent(event);
}

void DesktopOverlay::SlotScreensChanged(int)
{
    emit SignalScreenLayoutChanged();
}

void DesktopOverlay::SlotScreenGeomCheckTimeout()
{
    if (ShareScreens::Geometries().toList() == m_recordedScreens)
        return;
    LogWindow::Log(QStringLiteral("Screen Configuration SlotScreenGeomCheckTimeout, screens= %1").arg(ShareScreens::Count()),
                   kLogLevel);
    if (g_screensChanged)
        g_screensChanged(kScreensChangedCode);
    emit SignalScreenLayoutChanged();
}

void DesktopOverlay::moveEvent(QMoveEvent* event)
{
    // Spontaneous events come from the window system. Moves made by placeOnScreen are not logged.
    if (event->spontaneous())
        LogWindow::Log(QStringLiteral("Screen Configuration moveEvent, spontaneous= %1 , screens= %2")
                           .arg(1)
                           .arg(ShareScreens::Count()),
                       kLogLevel);
    QWidget::moveEvent(event);
}

void DesktopOverlay::resizeEvent(QResizeEvent* event)
{
    if (event->spontaneous())
        LogWindow::Log(QStringLiteral("Screen Configuration resizeEvent, spontaneous= %1 ,  screens= %2")
                           .arg(1)
                           .arg(ShareScreens::Count()),
                       kLogLevel);
    QWidget::resizeEvent(event);
}

} // namespace KX
