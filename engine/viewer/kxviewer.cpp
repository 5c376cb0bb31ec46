/*
 * Shows the shared picture in a window of its own or a host's, and feeds local input to the remote
 * side while control is on. A size announcement allocates two images, a region narrows what is
 * shown, and tiles gather in m_remoteImage until the last of an update copies the changes to
 * m_readyImage, which paintEvent draws. m_drawLock guards the images, the remote cursor and the
 * refused size. SetConnected resets the state for each session, and the event filter reports
 * showing, hiding and closing to the sink.
 */
#include "engine/viewer/kxviewer.h"

#include "core/desktop/pictures.h"

#include "core/services/logwindow.h"
#include "core/services/platformutils.h"
#include "engine/viewer/customframe.h"
#include "engine/viewer/iviewerevents.h"
#include "engine/viewer/titlebar.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>

namespace KX {

namespace {
constexpr int kButtonSpacing = 2;
// The delay before SlotAdjustSlider, and before SlotSetViewerVisible for a recording.
constexpr int kAdjustSliderMs = 500;
constexpr int kRefusalMargin = 16;

// Milliseconds since the first call, from a clock that changes of the system time do not move. It
// serves as m_clock until SetClock gives another.
qint64 SteadyMs()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.elapsed();
}

// Copies `rect` of one RGB32 image into the same place of another of the same size.
void CopyRect(const QImage& from, QImage& to, const QRect& rect)
{
    // Clipped to both images, so no row is read or written past an end; a null image leaves
    // nothing to copy.
    const QRect r = rect & from.rect() & to.rect();
    if (r.isEmpty())
        return;
    // bits() once: scanLine() checks for sharing on every row.
    const std::size_t bytes = std::size_t(r.width()) * 4;
    const qsizetype toStride = to.bytesPerLine(), fromStride = from.bytesPerLine();
    uchar* out = to.bits() + r.top() * toStride + 4 * r.left();
    const uchar* in = from.constBits() + r.top() * fromStride + 4 * r.left();
    for (int y = r.top(); y <= r.bottom(); ++y, out += toStride, in += fromStride)
        std::memcpy(out, in, bytes);
}
} // namespace

KxViewer::KxViewer(IViewerInput* input, IViewerCommands* engine, int flags)
    : QWidget(nullptr), m_flags(flags), m_input(input), m_engine(engine), m_clock(SteadyMs)
{
    m_frame = new customframe(kFrameValue, kButtonHeight);
    m_localKeys.GetShiftKey(&m_shiftKey);
    m_localKeys.GetControlKey(&m_controlKey);
    m_localKeys.GetAltKey(&m_altKey);
    m_localKeys.GetMetaKey(&m_metaKey);
    // EventRemoteTile starts this timer, and its slot stops it again after one signal.
    m_gotTileTimer.setInterval(kGotTileMs);
    connect(&m_gotTileTimer, &QTimer::timeout, this, &KxViewer::SlotGotTileTimerTimeout);

    for (int i = 0; i < kCursorCount; ++i) {
        // Cursor pictures built in under that folder come first; else the picture table's pointer.
        const QString path = QStringLiteral(":/cursors/Resources/c%1.png").arg(i);
        m_cursorImages[std::size_t(i)] = QFile::exists(path) ? QImage(path) : PicturePixmap(path).toImage();
    }

    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        m_screenRect = screen->geometry();
        m_availableRect = screen->availableGeometry();
        connect(screen, &QScreen::availableGeometryChanged, this, [this] { SlotDesktopResize(0); },
                Qt::QueuedConnection);
    }
    m_frame->SetBounds(m_availableRect);
    titlebar* bar = m_frame->titleBar();
    // Direct, so the actions are in the menu by the time the title bar's emit returns.
    connect(bar, &titlebar::SignalAddMenuAction, this, &KxViewer::SlotAddMenuAction, Qt::DirectConnection);
    connect(bar, &titlebar::SignalExecuteMenuAction, this, &KxViewer::SlotExecuteMenuAction, Qt::DirectConnection);
    m_frame->setWindowIcon(KX::Picture(QStringLiteral("kestrix-new-logo.png")));
    m_frame->move(m_availableRect.topLeft());

    setFocusPolicy(Qt::StrongFocus);
    // Qt erases nothing beneath an opaque widget, so paintEvent has to fill each pixel it is asked
    // for.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::ArrowCursor);
    // The viewer filters its own events: eventFilter sees them before the widget's handlers do,
    // and returning true keeps them from those handlers.
    installEventFilter(this);

    QFont small = font();
    small.setPointSize(titlebar::kFontPoints);
    setFont(small);
    int index = 0;
    // The place in the bar's layout where the next item goes; it is raised with each insertion so
    // that the items keep their order.
    QHBoxLayout* buttons = bar->GetButtonLayout(&index);
    auto makeButton = [this, bar] {
        auto* button = new QPushButton(bar);
        button->setFont(font());
        button->hide();
        return button;
    };
    buttons->insertSpacing(index++, kButtonSpacing);
    m_scaleButton = makeButton();
    buttons->insertWidget(index++, m_scaleButton);
    connect(m_scaleButton, &QPushButton::clicked, this, &KxViewer::SlotBtnScale, Qt::QueuedConnection);
    buttons->insertSpacing(index++, kButtonSpacing);
    m_panButton = makeButton();
    buttons->insertWidget(index++, m_panButton);
    connect(m_panButton, &QPushButton::clicked, this, &KxViewer::SlotBtnPanEnabled, Qt::QueuedConnection);
    buttons->insertSpacing(index++, kButtonSpacing);
    BuildPlaybackBar(buttons, &index);

    m_contentLayout = new QVBoxLayout(m_frame->contentWidget());
    m_contentLayout->setSpacing(0);
    m_contentLayout->setContentsMargins(0, 0, 0, 0);
    // Puts this widget under the frame's content widget, so the frame becomes its window until a
    // host takes it.
    m_contentLayout->addWidget(this);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    // Forced, so that buttons and labels are set up even where the flag already has the wanted
    // value.
    SetWasRecorded(false, true);
    SetScaled(false, true);
    SetPanEnabled(true, true);
    setAttribute(Qt::WA_MouseTracking);

    connect(m_frame, &customframe::SignalResized, this, &KxViewer::SlotParentResized, Qt::DirectConnection);
    connect(this, &KxViewer::SignalLocalResize, this, &KxViewer::SlotLocalResize, Qt::DirectConnection);
    connect(this, &KxViewer::SignalRemoteResize, this, &KxViewer::SlotRemoteResize, Qt::DirectConnection);
    connect(this, &KxViewer::SignalCanvasResize, this, &KxViewer::SlotCanvasResize, Qt::DirectConnection);
    // Comes last: the slot is connected directly and runs at once, so the buttons and layouts must
    // exist by now.
    emit SignalRemoteResize();
}

KxViewer::~KxViewer()
{
    // This logs through m_sink, so the sink must still be alive here or have been set to null. It
    // also deletes the play timer if the viewer was connected.
    SetConnected(false, false);
    SetTrackingInterval(0);
    m_injector.reset();
    for (QImage& image : m_cursorImages)
        image = QImage();
    removeEventFilter(this);
    delete m_panTimer;
    delete m_slider;
    // The frame owns this widget through its content layout: take it out first.
    m_contentLayout->removeWidget(this);
    // With no parent left, deleting the frame cannot delete this object a second time.
    setParent(nullptr);
    delete m_frame;
}

void KxViewer::setVisible(bool visible)
{
    // In a host's window the viewer shows and hides as any child widget does, and its own frame is
    // left alone.
    if (!m_frame || window() != m_frame) {
        QWidget::setVisible(visible);
        return;
    }
    // In its own frame the viewer is that window's content: the window comes and goes, the viewer
    // stays shown in it (and so shows in a host's window that takes it later).
    if (visible) {
        QWidget::setVisible(true);
        // A share of another size than the picture the window last showed opens fitted, as the
        // first one did; the same picture again (after a pause, or a presenter heard again)
        // keeps the size the user gave the window.
        if (!m_frame->testAttribute(Qt::WA_Resized)
            || (!m_frame->isVisible() && m_regionKnown && ContentSize() != m_fittedTo))
            FitWindowToPicture();
        // Until the region has come the size to fit is not final, so the fit is left to
        // EventRemoteROI.
        if (!m_frame->isVisible())
            m_fitWhenRegionKnown = !m_regionKnown;
    } else if (m_frame->isVisible()) {
        // Kept for the next show: hidden at 1920 x 1080 and shown again at 1280 x 720 the window
        // is fitted anew, while at the same size it stays as it was.
        m_fittedTo = ContentSize();
        m_fitWhenRegionKnown = false;
    }
    // Shown only after the fit, so the window appears at its final size.
    m_frame->setVisible(visible);
}

void KxViewer::FitWindowToPicture()
{
    m_fittedTo = ContentSize();
    LayOutWindow();
    // What the frame adds around the viewer. With a frame of 810 x 640 and a viewer of 800 x 600
    // it is 10 x 40, so in an available area of 1920 x 1040 the viewer gets at most 1910 x 1000.
    // The layout has to be run before, or size() would be out of date.
    const QSize around = m_frame->size() - size();
    ResizeWindowFor(ContentSize().boundedTo(m_availableRect.size() - around));
}

void KxViewer::LayOutWindow()
{
    // A window not shown yet lays out its nested widgets only when it is shown; the sizes are
    // wanted now, so each layout from the window down to the viewer is run again at once. Run by
    // activate(), not given the widget's whole rectangle: a layout's menu bar (a host's main
    // window) keeps its strip above what the layout places, where the whole rectangle put the
    // window's content over the bar.
    QList<QWidget*> chain;
    // Prepending puts the outermost widget first, since each layout hands out the size its parent
    // has just got.
    for (QWidget* w = parentWidget(); w; w = w->isWindow() ? nullptr : w->parentWidget())
        chain.prepend(w);
    // In its own frame the bar's least width bounds the window's: buttons shown or hidden while
    // the window was away (a share of another width) count only once the bar is laid out again.
    if (window() == m_frame)
        chain.prepend(m_frame->titleBar());
    for (QWidget* w : chain) {
        if (QLayout* layout = w->layout()) {
            // activate() does nothing on a layout that counts as done, and invalidate() clears
            // that mark and the cached size hints.
            layout->invalidate();
            layout->activate();
        }
    }
}

void KxViewer::ResizeWindowFor(const QSize& viewerSize)
{
    // Only the viewer's own frame follows it. A host's window lays the viewer out itself and tells
    // it the size it got: grown or shrunk by the viewer in turn, that window crept by the pixel its
    // view and the viewer differed in at each new layout, under a window manager that carries out
    // every resize.
    if (m_frame && window() == m_frame) {
        LayOutWindow();
        // The frame changes by as much as the viewer should: from 800 x 600 to 1000 x 700, a frame
        // of 810 x 640 becomes 1010 x 740. The layout before makes size() current, and the one
        // after carries the new size down to the viewer.
        m_frame->resize(m_frame->size() + viewerSize - size());
        LayOutWindow();
    }
    resize(viewerSize);
}

void KxViewer::Log(const QString& text)
{
    if (m_sink)
        m_sink->Log(text);
}

void KxViewer::SetClock(std::function<qint64()> clock)
{
    // An empty function brings SteadyMs back, so m_clock can be called without a test.
    m_clock = clock ? std::move(clock) : std::function<qint64()>(SteadyMs);
}

HRESULT KxViewer::SetEventSink(IViewerEvents* sink)
{
    // The sink is not owned. With null, Log and the visibility reports are left out.
    m_sink = sink;
    return S_OK;
}

HRESULT KxViewer::SetRemoteControlEnabled(bool enabled)
{
    // A repeated value gives S_FALSE and no signal, so listeners hear of real changes only.
    // eventFilter reads the flag for each event, and a change takes effect with the next one.
    if (enabled == m_remoteControl)
        return S_FALSE;
    Log(QStringLiteral("In KxViewer SetRemoteControlEnabled=%1").arg(enabled ? 1 : 0));
    m_remoteControl = enabled;
    emit SignalRemoteControlEnabledChanged();
    return S_OK;
}

HRESULT KxViewer::SetCursorVisible(bool visible)
{
    if (visible == m_cursorVisible)
        return S_FALSE;
    Log(QStringLiteral("In KxViewer SetCursorVisible=%1").arg(visible ? 1 : 0));
    m_cursorVisible = visible;
    return S_OK;
}

HRESULT KxViewer::SetTitle(const QString& title)
{
    // This text goes to the tooltip and the menu; the bar's caption is set by SetWindowTitle.
    m_title = title;
    m_frame->SetToolTipText(title);
    return S_OK;
}

HRESULT KxViewer::SetWindowTitle(const QString& title)
{
    m_windowTitle = title;
    m_frame->SetTitle(title);
    return S_OK;
}

HRESULT KxViewer::SetRemoteCursor(int index, const QRect& rect)
{
    QMutexLocker lock(&m_drawLock);
    const QRect old = m_cursorRect;
    m_cursorIndex = index;
    m_cursorRect = rect;
    // The old place and the new one are both repainted, or the cursor would stay visible where it
    // was. A left of kNoCursor stands for no cursor. The requests go out with m_drawLock held, so
    // a directly connected listener of SignalRepaintQml runs under it.
    if (old.left() != kNoCursor)
        RequestRepaint(ImageToWidget(old));
    if (rect.left() != kNoCursor)
        RequestRepaint(ImageToWidget(rect));
    return S_OK;
}

QRect KxViewer::RemoteCursor() const
{
    QMutexLocker lock(&m_drawLock);
    return m_cursorRect;
}

QImage KxViewer::RemoteImage() const
{
    // The returned image shares its pixels until the next tile is written; bits() then detaches
    // the member, and the caller's picture stays as it was.
    QMutexLocker lock(&m_drawLock);
    return m_remoteImage;
}

QImage KxViewer::ReadyImage() const
{
    QMutexLocker lock(&m_drawLock);
    return m_readyImage;
}

// Brings both images to the wanted size, at least 1 x 1, and keeps the pixels they have in common
// with the old ones. The callers hold m_drawLock.
bool KxViewer::AllocateImages(const QSize& wanted)
{
    const QSize size = wanted.expandedTo(QSize(1, 1));
    if (m_remoteImage.size() == size && m_readyImage.size() == size)
        return true;
    // Multiplied in 64 bits, because 50000 x 50000 is already beyond a 32-bit int.
    if (qint64(size.width()) * size.height() > kMaxPicturePixels)
        return false;
    // Both are made before a member changes, so when memory runs out the old pair stays whole.
    QImage remote(size, QImage::Format_RGB32);
    QImage ready(size, QImage::Format_RGB32);
    if (remote.isNull() || ready.isNull()) {
        Log(QStringLiteral("In KxViewer no memory for a %1 x %2 picture").arg(size.width()).arg(size.height()));
        return false;
    }
    // A new QImage holds undefined pixels, and what the old picture does not cover would show
    // them.
    remote.fill(0);
    ready.fill(0);
    // What is already on screen stays until the new format's tiles replace it.
    const QRect kept = remote.rect() & m_remoteImage.rect();
    CopyRect(m_remoteImage, remote, kept);
    CopyRect(m_readyImage, ready, kept);
    m_remoteImage = std::move(remote);
    m_readyImage = std::move(ready);
    return true;
}

HRESULT KxViewer::EventRemoteDisplay(const QSize& size, uint, uint, uint, int tile1, int tile2, int tile3, int tile4)
{
    // The same size announced again changes nothing, neither the tile sizes nor the region.
    if (m_remoteSizeKnown && size == m_remoteSize)
        return E_UNEXPECTED;
    if (qint64(size.width()) * size.height() > kMaxPicturePixels) {
        // Nothing of the old picture or of this format's tiles is shown; the viewer says why.
        Log(QStringLiteral("In KxViewer refused a %1 x %2 picture").arg(size.width()).arg(size.height()));
        {
            QMutexLocker lock(&m_drawLock);
            // While this size is valid, EventRemoteTile turns tiles away and paintEvent shows the
            // message. The next accepted size or a changed connection clears it.
            m_refusedSize = size;
            m_remoteImage = QImage();
            m_readyImage = QImage();
            m_dirty = QRegion();
        }
        m_remoteSizeKnown = false;
        RequestRepaint(rect());
        return E_INVALIDARG;
    }
    {
        QMutexLocker lock(&m_drawLock);
        m_refusedSize = QSize();
        AllocateImages(size);
    }
    m_remoteSize = size;
    m_updateRect.setSize(size);
    // The whole picture counts as the region until EventRemoteROI names a part of it.
    m_region = m_updateRect;
    m_regionKnown = false;
    m_tiles = {tile1, tile2, tile3, tile4};
    m_remoteSizeKnown = true;
    emit SignalRemoteResize();
    SlotCanvasResize();
    return S_OK;
}

HRESULT KxViewer::EventRemoteROI(const QRect& region)
{
    Log(QStringLiteral("In KxViewer EventRemoteROI=%1")
            .arg(QStringLiteral("[%1, %2] to [%3, %4]")
                     .arg(region.left())
                     .arg(region.top())
                     .arg(region.right())
                     .arg(region.bottom())));
    HRESULT result = S_FALSE;
    // The first region after a new format is taken even if it equals the assumed one, so that
    // m_regionKnown gets set and the layout follows.
    if (region != m_region || !m_regionKnown) {
        m_region = region;
        m_regionKnown = true;
        m_updateRect = region;
        m_remoteSize = region.size();
        emit SignalRemoteResize();
        result = S_OK;
    }
    // Makes up, once, for the fit that setVisible put off. It is skipped if the window has been
    // hidden since or already fits this size.
    if (m_fitWhenRegionKnown) {
        m_fitWhenRegionKnown = false;
        if (window() == m_frame && m_frame->isVisible() && ContentSize() != m_fittedTo)
            FitWindowToPicture();
    }
    // At kNarrowRegion or less the scale and pan buttons go away, and scaling is switched off with
    // them.
    const bool wide = m_remoteSizeKnown && m_regionKnown && m_region.width() > kNarrowRegion;
    ShowScaleButtons(wide);
    if (!wide)
        SetScaled(false, false);
    return result;
}

void KxViewer::ShowScaleButtons(bool shown)
{
    m_scaleButton->setVisible(shown);
    m_panButton->setVisible(shown);
}

HRESULT KxViewer::EventRemoteEnd()
{
    QMutexLocker lock(&m_drawLock);
    // The images are kept, so the last picture remains. With the flag cleared, EventRemoteDisplay
    // accepts the same size again.
    m_remoteSizeKnown = false;
    m_regionKnown = false;
    SlotCanvasResize();
    return S_FALSE;
}

HRESULT KxViewer::EventRemoteTile(uint, const QRect& rect, bool last, const QImage& tile, uint)
{
    QMutexLocker lock(&m_drawLock);
    // Tiles of a refused format have no image to go into.
    if (m_refusedSize.isValid())
        return E_UNEXPECTED;
    if (m_readyImage.isNull()) {
        if (AllocateImages(m_remoteSize)) {
            Log(QStringLiteral("In KxViewer EventRemoteTile, m_imgReady.isNull()"));
            SlotCanvasResize();
        }
    }
    if (m_remoteImage.isNull())
        return E_UNEXPECTED;
    // The picture keeps the announced size: what a tile has outside it is dropped.
    const QRect place(rect.topLeft(), tile.size());
    // The row copy below counts four bytes a pixel, which holds for RGB32 only.
    const QImage pixels = tile.format() == QImage::Format_RGB32 ? tile : tile.convertToFormat(QImage::Format_RGB32);
    const QRect drawn = place & m_remoteImage.rect();
    if (!drawn.isEmpty()) {
        const std::size_t bytes = std::size_t(drawn.width()) * 4;
        const qsizetype stride = m_remoteImage.bytesPerLine(), tileStride = pixels.bytesPerLine();
        uchar* out = m_remoteImage.bits() + drawn.top() * stride + 4 * drawn.left();
        // Starts at the first pixel that lies inside the picture: a tile placed at x -16 is drawn
        // from x 0, and reading begins 16 pixels, or 64 bytes, into its row.
        const uchar* in = pixels.constBits() + (drawn.top() - place.top()) * tileStride
            + 4 * (drawn.left() - place.left());
        for (int y = drawn.top(); y <= drawn.bottom(); ++y, out += stride, in += tileStride)
            std::memcpy(out, in, bytes);
    }
    // Changes gather here until the last tile, so a half-received update is not shown.
    m_dirty += drawn;
    HRESULT result = S_FALSE;
    if (last) {
        // A show request that is still waiting is tried again with each complete update.
        ApplyViewerVisible();
        // Set when the two images differ all over, as after ClearRemoteViewImage; copying only the
        // dirty parts would leave the rest wrong.
        if (m_copyAll) {
            // A deep copy: with shared pixels, the next tile's bits() would have to duplicate the
            // whole picture.
            m_readyImage = m_remoteImage.copy();
            m_copyAll = false;
            // Qualified because the parameter rect hides the widget's own method.
            RequestRepaint(QWidget::rect());
        } else {
            QRegion repaint;
            for (const QRect& changed : m_dirty) {
                CopyRect(m_remoteImage, m_readyImage, changed);
                repaint += ImageToWidget(changed);
            }
            RequestRepaint(repaint);
        }
        m_dirty = QRegion();
        result = S_OK;
    }
    // Not restarted while it runs, so a steady stream of tiles gives one SignalGotTile per
    // interval and cannot put it off for ever.
    if (!m_gotTileTimer.isActive())
        m_gotTileTimer.start();
    return result;
}

void KxViewer::SlotGotTileTimerTimeout()
{
    emit SignalGotTile();
    m_gotTileTimer.stop();
}

void KxViewer::RequestRepaint(const QRegion& region)
{
    update(region);
    emit SignalRepaintQml();
}

void KxViewer::paintEvent(QPaintEvent* event)
{
    QMutexLocker lock(&m_drawLock);
    QPainter painter(this);
    QPoint source = m_region.topLeft();
    if (m_scaler.IsValid())
        source = QPoint(int(source.x() * m_scaler.Scale()), int(source.y() * m_scaler.Scale()));
    QPoint pan;
    if (m_scaled) {
        // The smaller ratio shows the whole region: 1920 x 1080 in a widget of 960 x 600 gives 0.5
        // and a zoom of 50. The lower bound of 1 prevents a division by zero for an empty region.
        const double s = std::min(double(width()) / std::max(1, m_region.width()),
                                  double(height()) / std::max(1, m_region.height()));
        m_zoom = int(s * 100);
        painter.scale(s, s);
        // Text on a shared screen stays readable when shrunk.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    } else {
        pan = PanOffset();
        if (m_zoom != 100)
            painter.scale(m_zoom / 100.0, m_zoom / 100.0);
    }
    // The widget paints all of itself (it is opaque, so a repaint of a few tiles does not repaint
    // the frame behind it): what the picture does not cover gets the window colour.
    QRect covered;
    if (!m_readyImage.isNull()) {
        // From the region's corner to the last pixel of the image.
        const QRect from(source, m_readyImage.rect().bottomRight());
        // In widget coordinates, after zoom and pan, so that it can be compared with the event's
        // region.
        covered = painter.transform().mapRect(QRectF(pan, QSizeF(from.size()))).toRect();
        if (painter.transform().isIdentity()) {
            // 1:1, the usual case of a few changed tiles: each repainted rectangle is copied on its
            // own under a clip of just itself, which the raster engine blits straight; the whole
            // picture under a clip of many rectangles goes the slow way, span by span.
            for (const QRect& r : event->region()) {
                const QRect shown = r & covered;
                if (shown.isEmpty())
                    continue;
                painter.setClipRect(shown);
                // With the source at (100, 50) and no pan, widget pixel (10, 10) shows image pixel
                // (110, 60).
                painter.drawImage(shown.topLeft(), m_readyImage, shown.translated(source - pan));
            }
            painter.setClipping(false);
        } else {
            painter.drawImage(pan, m_readyImage, from);
        }
    }
    const QRegion uncovered = event->region() - covered;
    if (!uncovered.isEmpty()) {
        painter.save();
        // The uncovered rectangles are in widget coordinates and must not be scaled; restore()
        // brings the zoom back for the cursor.
        painter.resetTransform();
        for (const QRect& r : uncovered)
            painter.fillRect(r, palette().window());
        painter.restore();
    }
    // The index comes from the remote side and is checked before it selects a picture from the
    // array.
    if (m_drawCursor && m_cursorRect.left() != kNoCursor && m_cursorIndex >= 0 && m_cursorIndex < kCursorCount) {
        // Placed on the picture, as the picture itself is.
        const QRect place = m_cursorRect.translated(pan - source);
        painter.setClipRect(place);
        painter.drawImage(place, m_cursorImages[std::size_t(m_cursorIndex)]);
    }
    if (m_refusedSize.isValid())
        PaintRefusal(painter);
}

void KxViewer::PaintRefusal(QPainter& painter)
{
    // The painter comes with the picture's zoom and perhaps the cursor's clip, and either would
    // distort or cut the message.
    painter.resetTransform();
    painter.setClipping(false);
    painter.fillRect(rect(), palette().window());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect().adjusted(kRefusalMargin, kRefusalMargin, -kRefusalMargin, -kRefusalMargin),
                     Qt::AlignCenter | Qt::TextWordWrap,
                     tr("The shared screen is %1 × %2 pixels, larger than this viewer can show.")
                         .arg(m_refusedSize.width())
                         .arg(m_refusedSize.height()));
}

// Has to map as paintEvent draws, with the same source, scale and pan; otherwise changed tiles
// would repaint the wrong part of the widget.
QRect KxViewer::ImageToWidget(const QRect& rect) const
{
    if (rect.isEmpty())
        return rect;
    if (m_scaled) {
        QPoint source = m_region.topLeft();
        if (m_scaler.IsValid())
            source = QPoint(int(source.x() * m_scaler.Scale()), int(source.y() * m_scaler.Scale()));
        const double s = std::min(double(width()) / std::max(1, m_region.width()),
                                  double(height()) / std::max(1, m_region.height()));
        const QRectF r((rect.x() - source.x()) * s, (rect.y() - source.y()) * s, rect.width() * s, rect.height() * s);
        // Smooth scaling blends neighbouring pixels, so a change reaches a little past its own
        // edge. At 0.5, x 101 with width 51 covers 50.5 to 76, is aligned to 50 to 76 and widened
        // to 49 to 77.
        return r.toAlignedRect().adjusted(-1, -1, 1, 1);
    }
    const QRect moved = rect.translated(PanOffset() - m_region.topLeft());
    if (m_zoom == 100)
        return moved;
    const double z = m_zoom / 100.0;
    return QRectF(moved.x() * z, moved.y() * z, moved.width() * z, moved.height() * z).toAlignedRect();
}

void KxViewer::ClearRemoteViewImage()
{
    QMutexLocker lock(&m_drawLock);
    if (!m_readyImage.isNull())
        m_readyImage.fill(Qt::white);
    if (!m_remoteImage.isNull())
        m_remoteImage.fill(Qt::black);
    // The images now differ in each pixel, so the next complete update has to copy the whole
    // picture and not just its tiles.
    m_copyAll = true;
}

HRESULT KxViewer::SetConnected(bool connected, bool force)
{
    Log(QStringLiteral("In KxViewer SetConnected=%1").arg(connected ? 1 : 0));
    // Done even if the connection state stays the same, so no button counts as held afterwards.
    m_buttons[0] = m_buttons[1] = m_buttons[2] = false;
    m_injectReset = true;
    HRESULT result = S_FALSE;
    if (connected != m_connected || force) {
        {
            QMutexLocker lock(&m_playLock);
            m_connected = connected;
            m_remoteSizeKnown = false;
            m_refusedSize = QSize();
            m_regionKnown = false;
            m_duration = 0;
            m_position = 0;
            {
                // m_panLock is taken inside m_playLock. Code that needs both must keep this order,
                // or two threads could block each other.
                QMutexLocker pan(&m_panLock);
                m_panOffset = QPoint();
            }
            // A size to lay out with until the first format arrives.
            m_remoteSize = QSize(600, 400);
            m_updateRect.setSize(m_remoteSize);
        }
        if (!connected)
            SetWasRecorded(false, force);
        // A forced call leaves the pixels alone, while a real change blackens both images so that
        // nothing of the old session stays.
        if (!force) {
            QMutexLocker lock(&m_drawLock);
            if (!m_remoteImage.isNull())
                m_remoteImage.fill(0);
            if (!m_readyImage.isNull())
                m_readyImage.fill(0);
        }
        if (connected) {
            // A forced call while connected finds the timer already there and just restarts it.
            if (!m_playTimer) {
                m_playTimer = new QTimer(this);
                m_playTimer->setInterval(kPlayTickMs);
                connect(m_playTimer, &QTimer::timeout, this, &KxViewer::SlotPlayTimer);
            }
            m_playTimer->start();
        } else if (m_playTimer) {
            m_playTimer->disconnect();
            m_playTimer->stop();
            delete m_playTimer;
            m_playTimer = nullptr;
        }
        emit SignalPlayPositionChanged(TimeText(0));
        emit SignalPlayDurationChanged(TimeText(0));
        // Sent after the reset, with the locks released, so the slots see the new state.
        emit SignalRemoteResize();
        result = S_OK;
    }
    if (isMacOsAfter8())
        QTimer::singleShot(kAdjustSliderMs, this, &KxViewer::SlotAdjustSlider);
    return result;
}

HRESULT KxViewer::SetWasRecorded(bool recorded, bool force)
{
    if (recorded == m_wasRecorded && !force)
        return S_FALSE;
    m_wasRecorded = recorded;
    // Without a playback bar only the flag changes.
    if (m_playbackLayout) {
        m_frame->titleBar()->SetStretchBeforeMinimize(!recorded);
        for (QPushButton* button : m_playButtons)
            button->setVisible(recorded);
        m_timeLabel->setVisible(recorded);
    }
    // Runs later from the event loop, and Qt drops the call if the viewer is destroyed before.
    if (recorded)
        QTimer::singleShot(kAdjustSliderMs, this, &KxViewer::SlotSetViewerVisible);
    return S_OK;
}

HRESULT KxViewer::SetViewerVisible(bool visible)
{
    m_visibleRequest = visible;
    // Stays set while ApplyViewerVisible returns S_FALSE, so that a later tile can complete the
    // request.
    m_requestPending = true;
    return ApplyViewerVisible();
}

HRESULT KxViewer::ApplyViewerVisible()
{
    if (!m_requestPending)
        return S_FALSE;
    // Hiding waits for nothing, whereas a show request needs a size.
    if (!m_visibleRequest) {
        m_requestPending = false;
        setVisible(false);
        setUpdatesEnabled(true);
        return S_OK;
    }
    if (m_shown && !m_minimized) {
        m_requestPending = false;
        return S_OK;
    }
    // The 600 x 400 that SetConnected sets also counts as a size here.
    if (m_remoteSizeKnown || m_regionKnown || (m_remoteSize.width() > 0 && m_remoteSize.height() > 0)) {
        m_requestPending = false;
        setUpdatesEnabled(true);
        return S_OK;
    }
    return S_FALSE;
}

bool KxViewer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != this)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Close:
        if (m_sink) {
            Log(QStringLiteral("In KxViewer eventFilter=Close"));
            // Clears m_shown, so a Hide that follows is not reported as minimized.
            m_shown = m_minimized = false;
            m_sink->PresentationVisible(false, false);
        }
        return false;
    case QEvent::Show:
        RunPanTimer(true);
        if (m_sink) {
            m_shown = true;
            m_minimized = false;
            Log(QStringLiteral("In KxViewer eventFilter=Show"));
            m_sink->PresentationVisible(true, false);
        }
        return false;
    case QEvent::Hide:
        RunPanTimer(false);
        if (m_sink && m_shown) {
            Log(QStringLiteral("In KxViewer eventFilter=Hide"));
            // A hidden viewer is reported as still present but minimized. m_minimized keeps
            // ApplyViewerVisible from taking it for one already on screen.
            m_shown = m_minimized = true;
            m_sink->PresentationVisible(true, true);
        }
        return false;
    case QEvent::Resize:
        emit SignalCanvasResize();
        return false;
    case QEvent::LanguageChange:
        RetranslateBar();
        return false;
    default:
        break;
    }
    // Runs for each event that gets here, under remote control as well; its result counts only
    // while control is off.
    const bool local = LocalEvent(event);
    return m_remoteControl ? CaptureInput(event) : local;
}

void KxViewer::SlotAddMenuAction(QMenu* menu)
{
    if (!menu)
        return;
    // Null when the entry is left out, so no pointer into an earlier menu is kept.
    m_meetingAction = m_windowTitle.isEmpty()
        ? nullptr
        : menu->addAction(QStringLiteral("Meeting: '%1'").arg(m_windowTitle));
    m_titleAction = m_title.isEmpty() ? nullptr : menu->addAction(QStringLiteral("'%1'").arg(m_title));
    m_scaleAction = menu->addAction(m_scaled ? tr("Show Normal") : tr("Show Scaled"));
    menu->addSeparator();
}

void KxViewer::SlotExecuteMenuAction(const QAction* action)
{
    // Compared by pointer, since the text changes with the mode and the language. The null test
    // keeps a missing action from matching an unset m_scaleAction.
    if (action && action == m_scaleAction)
        SlotBtnScale();
}

} // namespace KX
