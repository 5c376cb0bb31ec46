// Scaled and normal mode, panning, and the viewer's reaction to size changes.
#include "engine/viewer/customframe.h"

#include "core/desktop/pictures.h"
#include "engine/viewer/iviewerinput.h"
#include "engine/viewer/kxviewer.h"
#include "engine/viewer/resourceicon.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

#include <cmath>
#include <cstdlib>

namespace KX {

namespace {
// A window dragged by its picture keeps this much of its top above the screen's bottom.
constexpr int kDragKeepVisible = 20;
constexpr int kPanCursorSide = 48;
// Below this a picture size counts as whole when the window is fitted to it.
constexpr double kFitTolerance = 1e-6;

// Ties a set of direction bits to an arrow picture and its hot spot. Diagonals are sums: 1 is up
// and 2 is right, so 3 is up and right. Hot spots are pixels in the 48 by 48 picture, so they run
// from 0 to 47 and sit where the arrow points.
struct PanCursor
{
    int flags;
    const char* picture;
    int hotX, hotY;
};
constexpr PanCursor kPanCursors[] = {
    {1, ":/Images/Resources/nav_up_green.png", 24, 0},
    {3, ":/Images/Resources/nav_up_right_green.png", 47, 0},
    {2, ":/Images/Resources/nav_right_green.png", 47, 24},
    {6, ":/Images/Resources/nav_down_right_green.png", 47, 47},
    {4, ":/Images/Resources/nav_down_green.png", 24, 47},
    {12, ":/Images/Resources/nav_down_left_green.png", 0, 47},
    {8, ":/Images/Resources/nav_left_green.png", 0, 24},
    {9, ":/Images/Resources/nav_up_left_green.png", 0, 0},
};

// The mask with 15 drops the step size bits, so small and large steps share a cursor. No
// direction, an unlisted combination or a picture that can't be loaded gives the plain arrow.
QCursor PanCursorFor(int flags)
{
    for (const PanCursor& entry : kPanCursors) {
        if (entry.flags != (flags & 15))
            continue;
        const QPixmap picture = PicturePixmap(QString::fromLatin1(entry.picture), QSize(kPanCursorSide, kPanCursorSide));
        if (picture.isNull())
            break;
        // Brought to exactly 48 by 48 whatever size was loaded, because the table's hot spots hold
        // only for that size.
        return QCursor(picture.scaled(kPanCursorSide, kPanCursorSide, Qt::IgnoreAspectRatio, Qt::FastTransformation),
                       entry.hotX, entry.hotY);
    }
    return QCursor(Qt::ArrowCursor);
}
} // namespace

// Switches between fitting the picture to the widget and showing it pannable. The pan timer exists
// only in normal mode: it is deleted on entering scaled mode and made again on leaving. With force
// the whole setup runs again even if the mode is unchanged.
HRESULT KxViewer::SetScaled(bool scaled, bool force)
{
    if (scaled == m_scaled && !force)
        return S_FALSE;
    m_scaled = scaled;
    if (scaled) {
        m_scaleButton->setText(tr("Scaled"));
        m_scaleButton->setIcon(ResourceIcon(QStringLiteral(":/Images/Resources/window_view.png"), QStyle::SP_TitleBarNormalButton));
        m_panButton->setEnabled(false);
        m_panButton->setText(tr("View Locked"));
        if (m_panTimer) {
            m_panTimer->disconnect();
            m_panTimer->stop();
            delete m_panTimer;
            m_panTimer = nullptr;
        }
    } else {
        m_scaleButton->setText(tr("Normal"));
        m_scaleButton->setIcon(ResourceIcon(QStringLiteral(":/Images/Resources/fit_to_size.png"), QStyle::SP_TitleBarMaxButton));
        m_panButton->setEnabled(true);
        // Forced because the value itself doesn't change: scaled mode has put "View Locked" on the
        // button, and this brings back the text for the user's own choice.
        SetPanEnabled(m_panEnabled, true);
        if (!m_panTimer) {
            // Created without a parent, so the delete in the scaled branch is what frees it on a
            // mode change.
            m_panTimer = new QTimer;
            m_panTimer->setInterval(kPanTickMs);
            connect(m_panTimer, &QTimer::timeout, this, &KxViewer::SlotPanTimeOut, Qt::QueuedConnection);
            RunPanTimer(isVisible());
        }
        m_zoom = 100;
    }
    // Rebuilds the scaler for the new mode and, in scaled mode, fits the window to the picture.
    SlotLocalResize(false);
    setAttribute(Qt::WA_MouseTracking);
    return S_OK;
}

// Takes percent, with 100 as natural size. Zero and negative values are refused, which matters
// because PanTo divides by the zoom.
HRESULT KxViewer::SetZoomPercent(int percent)
{
    if (percent <= 0)
        return E_INVALIDARG;
    {
        QMutexLocker lock(&m_drawLock);
        m_zoom = percent;
    }
    RequestRepaint(rect());
    return S_OK;
}

HRESULT KxViewer::SetPanEnabled(bool enabled, bool force)
{
    if (enabled == m_panEnabled && !force)
        return S_FALSE;
    m_panEnabled = enabled;
    // Forgets the edge the pointer was resting at, so that the waiting time of EdgePan starts
    // afresh.
    m_edgeFlags = 0;
    m_panButton->setText(enabled ? tr("View Unlocked") : tr("View Locked"));
    return S_OK;
}

// The bar's buttons name the state they show: named again in the language now in force.
void KxViewer::RetranslateBar()
{
    m_scaleButton->setText(m_scaled ? tr("Scaled") : tr("Normal"));
    // Scaled mode reads as locked whatever m_panEnabled holds, since panning is refused there.
    m_panButton->setText(m_scaled || !m_panEnabled ? tr("View Locked") : tr("View Unlocked"));
}

// The size panning works with: the shared region once it is known, until then the whole remote
// picture.
QSize KxViewer::ContentSize() const
{
    return m_regionKnown ? m_region.size() : m_remoteSize;
}

QPoint KxViewer::PanOffset() const
{
    QMutexLocker lock(&m_panLock);
    return m_panOffset;
}

// Brings the scaler and the pan offset in line with the widget's current size. A widget without
// area only asks for a repaint and keeps the old scaler.
void KxViewer::SlotCanvasResize()
{
    if (width() < 1 || height() < 1) {
        RequestRepaint();
        return;
    }
    {
        QMutexLocker lock(&m_drawLock);
        const QSize content = ContentSize();
        const KxScaler scaler(content.width(), content.height(), width(), height(), m_tiles, m_region, m_scaled);
        // A scaler with a size that isn't positive is never stored, and an equal one is skipped so
        // that the cursor rectangle is parked at kNoCursor only on a real change.
        if (scaler.AllPositive() && scaler.DiffersFrom(m_scaler)) {
            m_scaler = scaler;
            m_cursorRect.moveTopLeft(QPoint(kNoCursor, kNoCursor));
        }
        if (!m_readyImage.isNull() && !m_remoteImage.isNull())
            ClampPanOffset();
    }
    RequestRepaint(rect());
}

// Offsets are zero or negative: in a widget 800 wide a picture of 1000 may lie between -200 and 0.
// For a picture of 600 the lower bound would be 200, and the outer minimum then pins it to 0.
void KxViewer::ClampPanOffset()
{
    QMutexLocker lock(&m_panLock);
    m_panOffset.setX(std::min(std::max(m_panOffset.x(), width() - m_remoteSize.width()), 0));
    m_panOffset.setY(std::min(std::max(m_panOffset.y(), height() - m_remoteSize.height()), 0));
}

// Removes the empty border beside or below a scaled picture by resizing the frame. With grow the
// other side is enlarged to match, without it the side that is too long is cut.
void KxViewer::SlotLocalResize(bool grow)
{
    SlotCanvasResize();
    // Only the viewer's own window is fitted to the picture; a host that embeds it lays it out.
    if (!m_scaled || window() != m_frame)
        return;
    const int W = m_remoteSize.width(), H = m_remoteSize.height();
    const int w = width(), h = height();
    if (W <= 0 || H <= 0 || w <= 0 || h <= 0)
        return;
    // The picture's exact width at the widget's height and height at its width, rounded up: a
    // window fitted once is fitted as it stands, so a refit (after the window manager confirms the
    // size, say) never takes another pixel.
    const auto up = [](double exact) { return int(std::ceil(exact - kFitTolerance)); };
    // For a 1600 by 900 picture in a 1000 by 500 widget, fitWidth is 889 and fitHeight 563. The
    // widget is too wide, so the frame either grows by 63 in height or shrinks by 111 in width.
    const int fitWidth = up(double(W) * h / H);
    const int fitHeight = up(double(H) * w / W);
    const int fw = m_frame->width(), fh = m_frame->height();
    QSize target;
    // The differences fw - w and fh - h are what the frame adds around the widget; carrying them
    // over makes the widget, not the frame, end up at the fitted size.
    if (w > fitWidth)
        target = grow ? QSize(fw, fh - h + fitHeight) : QSize(fw - w + fitWidth, fh);
    else if (h > fitHeight)
        target = grow ? QSize(fw - w + fitWidth, fh) : QSize(fw, fh - h + fitHeight);
    if (target.isValid()) {
        // The resize can come straight back through SlotParentResized; the flag makes that call
        // return instead of starting another fit.
        m_localResizing = true;
        m_frame->resize(target);
        m_localResizing = false;
    }
    // The frame may have a new size now, so the scaler from the first call is brought up to date.
    SlotCanvasResize();
}

void KxViewer::SlotParentResized(QSize oldSize, QSize newSize)
{
    if (m_localResizing)
        return;
    // Counts as growing if either side got longer: from 1000 by 700 to 1100 by 650 is growth.
    emit SignalLocalResize(newSize.width() > oldSize.width() || newSize.height() > oldSize.height());
}

void KxViewer::SlotDesktopResize(int)
{
    emit SignalLocalResize(false);
}

void KxViewer::SlotRemoteResize()
{
    // The old picture is cleared once for each new region; remembering the region keeps repeated
    // calls with the same one from wiping what has been drawn since.
    if (m_regionKnown && m_region != m_lastClearedRegion) {
        ClearRemoteViewImage();
        m_lastClearedRegion = m_region;
    }
    // The available area is kept for LocalEvent, which limits window drags with it. Without a
    // primary screen the earlier rectangles stay.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        m_screenRect = screen->geometry();
        m_availableRect = screen->availableGeometry();
    }
    ApplyViewerVisible();
    SlotCanvasResize();
}

// Returns false when panning is off or the target is the present offset, which is how PanBy and
// EdgePan learn that an edge has been reached. The target may lie outside the limits; it is
// clamped here.
bool KxViewer::PanTo(const QPoint& target)
{
    if (m_scaled || !m_panEnabled || target == PanOffset())
        return false;
    {
        QMutexLocker pan(&m_panLock);
        m_panOffset = target;
    }
    {
        QMutexLocker lock(&m_drawLock);
        const QSize content = ContentSize();
        const double z = m_zoom / 100.0;
        // The offset is counted in picture pixels, so the zoom is divided out again: width 800,
        // content 1000 and zoom 200 give (800 - 2000) / 2 = -600.
        const int lowestX = int((width() - int(content.width() * z)) / z);
        const int lowestY = int((height() - int(content.height() * z)) / z);
        QMutexLocker pan(&m_panLock);
        m_panOffset.setX(std::min(std::max(m_panOffset.x(), lowestX), 0));
        m_panOffset.setY(std::min(std::max(m_panOffset.y(), lowestY), 0));
    }
    RequestRepaint(rect());
    return true;
}

// Moves by one step or to the edge in up to two directions. Up and left raise the offset towards
// 0, down and right lower it; if opposite bits are both set, up and left win.
bool KxViewer::PanBy(int directions)
{
    if (m_scaled || !m_panEnabled)
        return false;
    const int step = (directions & Large) ? kLargeStep : kSmallStep;
    const bool toEdge = directions & ToEdge;
    const QSize content = ContentSize();
    QPoint offset = PanOffset();
    int x = offset.x(), y = offset.y();
    if (directions & Up) {
        y = toEdge ? 0 : (y + step <= 0 ? y + step : 0);
    } else if (directions & Down) {
        const int lowest = (height() - content.height()) * m_zoom / 100;
        y = toEdge ? lowest : (y - step >= lowest ? y - step : lowest);
    }
    if (directions & Left) {
        x = toEdge ? 0 : (x + step <= 0 ? x + step : 0);
    } else if (directions & Right) {
        const int lowest = (width() - content.width()) * m_zoom / 100;
        x = toEdge ? lowest : (x - step >= lowest ? x - step : lowest);
    }
    return PanTo(QPoint(x, y));
}

// Maps a key to direction bits, with 0 for a key that doesn't pan. Page and Home/End keys take
// large steps, or go to the edge with Shift; Home and End move sideways. Shift makes no difference
// to the arrows.
int KxViewer::KeyDirections(int key, Qt::KeyboardModifiers modifiers)
{
    const bool shift = modifiers & Qt::ShiftModifier;
    switch (key) {
    case Qt::Key_Left:
        return Left;
    case Qt::Key_Up:
        return Up;
    case Qt::Key_Right:
        return Right;
    case Qt::Key_Down:
        return Down;
    case Qt::Key_PageUp:
        return (shift ? ToEdge : Large) | Up;
    case Qt::Key_PageDown:
        return (shift ? ToEdge : Large) | Down;
    case Qt::Key_Home:
        return (shift ? ToEdge : Large) | Left;
    case Qt::Key_End:
        return (shift ? ToEdge : Large) | Right;
    default:
        return 0;
    }
}

// Finds the border zones the point lies in: close to the border asks for large steps, a little
// further in for small ones. One bit from each axis can combine into a diagonal, and Large from
// either axis then applies to both.
int KxViewer::EdgeDirections(const QPoint& p) const
{
    auto zone = [](int d, int flag) { return d <= kInnerEdge ? (Large | flag) : (d <= kOuterEdge ? flag : 0); };
    const int w = width(), h = height();
    int flags = zone(std::abs(p.y()), Up);
    if (!flags)
        flags = zone(std::abs(p.y() - (h - 1)), Down);
    int across = zone(std::abs(p.x() - (w - 1)), Right);
    if (!across)
        across = zone(std::abs(p.x()), Left);
    return flags | across;
}

// Called on pan ticks with the pointer's last position, and pans only after it has stayed in a
// border zone for more than kEdgeDwellMs. The first tick in a zone just starts the clock. Sliding
// straight into another zone doesn't restart it; leaving the zones does.
bool KxViewer::EdgePan(const QPoint& hover)
{
    if (m_scaled || !m_panEnabled) {
        emit SignalSetCursor(QCursor(Qt::ArrowCursor));
        return false;
    }
    const int flags = EdgeDirections(hover);
    const qint64 now = m_clock();
    bool idle = flags == 0 || m_edgeFlags == 0 || now - m_edgeSince <= kEdgeDwellMs;
    if (m_edgeFlags == 0)
        m_edgeSince = now;
    // Panning runs only once the wait is over; if the view can't move further, the tick counts as
    // idle and the arrow cursor comes back.
    if (!idle && !PanBy(flags))
        idle = true;
    if (idle) {
        m_edgeFlags = flags;
        emit SignalSetCursor(QCursor(Qt::ArrowCursor));
        return false;
    }
    if (m_remoteControl) {
        // The pointer rests while the picture moves beneath it, so it now lies over another remote
        // point. That point is worked out after PanBy and sent on, to keep the presenter's pointer
        // in step.
        emit SignalSetCursor(PanCursorFor(flags));
        // Beside the picture is no part of the presenter's desktop: the content pans, the
        // presenter's pointer stays.
        const QPoint remote = WidgetToRemote(hover);
        if (m_input && PictureRect().contains(remote))
            m_input->SendMouseEvent(1, remote.x(), remote.y(), 0);
    }
    m_edgeFlags = flags;
    return true;
}

void KxViewer::RunPanTimer(bool shown)
{
    // Nothing pans a viewer that is not on the screen: a client in a meeting keeps its viewer
    // hidden until someone shares, and the ticks alone woke it 20 times a second.
    if (!m_panTimer)
        return;
    if (shown)
        m_panTimer->start();
    else
        m_panTimer->stop();
}

void KxViewer::SlotPanTimeOut()
{
    // The timer's connection is queued, so a timeout posted before the switch to scaled mode can
    // still arrive after the timer is deleted.
    if (m_scaled)
        return;
    // Held across PanBy and EdgePan, which lock m_panLock again through PanOffset and PanTo on
    // this thread, so the mutex has to be recursive.
    QMutexLocker lock(&m_panLock);
    // Keys are recorded only while remote control is off, the edges serve only while it is on.
    if (!m_pressedKeys.isEmpty()) {
        const QMap<int, int> keys = m_pressedKeys;
        // Each held key pans on its own, so Left and Up together move the view diagonally.
        for (auto it = keys.cbegin(); it != keys.cend(); ++it)
            PanBy(KeyDirections(it.key(), Qt::KeyboardModifiers(it.value())));
    } else if (m_remoteControl && m_hovering && !m_dragging) {
        EdgePan(m_hoverPos);
    }
}

// In normal mode this is the reverse of RemoteToWidget: with a region starting at 100 and a pan
// offset of -50, widget x 10 becomes 10 + 100 + 50 = 160, and 160 goes back to 10. Fractions are
// cut off towards zero.
QPoint KxViewer::WidgetToRemote(const QPoint& pos) const
{
    double x = pos.x() + m_region.left();
    double y = pos.y() + m_region.top();
    if (m_scaled) {
        if (m_scaler.IsValid()) {
            x /= m_scaler.Scale();
            y /= m_scaler.Scale();
        }
    } else {
        const QPoint pan = PanOffset();
        x -= pan.x();
        y -= pan.y();
    }
    return QPoint(int(x), int(y));
}

QPoint KxViewer::RemoteToWidget(const QPoint& pos) const
{
    QPoint out = pos - m_region.topLeft();
    if (!m_scaled)
        out += PanOffset();
    return out;
}

// Returns true for events it takes and false for those it leaves: Leave, other types and, under
// remote control, keys. Presses, drags and keys set the state that SlotPanTimeOut works from.
bool KxViewer::LocalEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove: {
        QMutexLocker lock(&m_panLock);
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (!m_dragging) {
            m_hovering = true;
        } else if (m_scaled || !m_panEnabled) {
            // Dragging moves the window itself when the picture can't pan. Its top stays within
            // the available area: with a bottom of 1079 it goes no lower than 1059. Sideways there
            // is no limit.
            QPoint to = mouse->globalPos() - m_pressPos;
            to.setY(std::max(to.y(), m_availableRect.top()));
            if (to.y() > m_availableRect.top())
                to.setY(std::min(to.y(), m_availableRect.bottom() - kDragKeepVisible));
            window()->move(to);
        } else {
            // Adds only the distance since the last move event, so m_lastDragPos has to be renewed
            // every time or earlier movement would be counted again.
            const QPoint target = m_panOffset + (mouse->pos() - m_lastDragPos);
            m_lastDragPos = mouse->pos();
            PanTo(target);
        }
        m_hoverPos = mouse->pos();
        return true;
    }
    case QEvent::MouseButtonPress: {
        QMutexLocker lock(&m_panLock);
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Local dragging belongs to the left button with remote control off; otherwise the press
        // changes nothing here.
        if (mouse->button() == Qt::LeftButton && !m_remoteControl) {
            m_dragging = true;
            m_hovering = false;
            m_pressPos = m_lastDragPos = mouse->pos();
            setCursor(Qt::ClosedHandCursor);
        }
        return true;
    }
    case QEvent::MouseButtonRelease: {
        QMutexLocker lock(&m_panLock);
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && !m_remoteControl) {
            m_dragging = false;
            setCursor(Qt::ArrowCursor);
        }
        return true;
    }
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        return true;
    case QEvent::Leave: {
        QMutexLocker lock(&m_panLock);
        // Edge panning needs m_hovering, so it stops once the pointer leaves the widget; a drag
        // ends too.
        m_dragging = m_hovering = false;
        return false;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        if (m_remoteControl)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const int directions = KeyDirections(key->key(), key->modifiers());
        if (directions) {
            QMutexLocker lock(&m_panLock);
            if (event->type() == QEvent::KeyRelease) {
                // A held key can produce repeated releases on some platforms; ignoring them keeps
                // the key recorded until it is really let go.
                if (!key->isAutoRepeat())
                    m_pressedKeys.remove(key->key());
            } else {
                // A tap shorter than one pan tick still moves the view by one step.
                const bool fresh = !m_pressedKeys.contains(key->key());
                // Repeated presses come through here as well, so pressing Shift during a held Page
                // key takes effect with its next repeat.
                m_pressedKeys.insert(key->key(), int(key->modifiers()));
                if (fresh)
                    PanBy(directions);
            }
        }
        return true;
    }
    default:
        return false;
    }
}

} // namespace KX
