/*
 * Draws a frameless frame over the desktop that the user drags and resizes, and reads the screen
 * pixels under it into a pixmap. Mouse events move the whole frame, while the grips report to
 * resizeHandleMoved(), which recomputes the geometry and lays out the controls again. Each
 * confirming action goes through hideAndGrab(): the frame hides, a timer waits, then a slot calls
 * grab() and emits the signal for that destination. The order matters, since a visible frame would
 * end up in the picture and the picture must be stored before the signal goes out.
 */
#include "whiteboard/window/screencapturewidget.h"

#include "platform/windowcompositing.h"
#include "whiteboard/window/resizehandle.h"
#include "whiteboard/window/ui_whiteboardwindow.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

namespace KX {

namespace {

constexpr int kSide = ResizeHandle::kSide;
// Where the size label sits, from the right edge of the frame.
constexpr int kLabelLeftFromRight = 211;
constexpr int kLabelRightFromRight = 142;
constexpr int kLabelTop = 2;
constexpr int kLabelBottom = 19;
constexpr double kFrameOpacity = 0.25;
constexpr double kLabelOpacity = 0.75;
constexpr int kOutlineWidth = 3;

struct ButtonSpec
{
    const char* icon;
    const char* tip;
    int xFromRight;
};

// Indexed by the Button enum, so the rows must stay in its order. The number runs from the frame's
// right edge to the button's left edge: Accept, at 36, lands at x = 414 in a 450 wide frame.
const ButtonSpec kButtons[ScreenCaptureWidget::ButtonCount] = {
    {"filesave.png", QT_TRANSLATE_NOOP("KX::ScreenCaptureWidget", "Accept (Return)"), 36},
    {"exit-wb.png", QT_TRANSLATE_NOOP("KX::ScreenCaptureWidget", "Cancel (Escape)"), 61},
    {"window_view.png", QT_TRANSLATE_NOOP("KX::ScreenCaptureWidget", "Restore Windows"), 86},
    {"disk_blue_window.png", QT_TRANSLATE_NOOP("KX::ScreenCaptureWidget", "Save in new workbook (Shift + Return)"), 113},
    {"set-background-image.png", QT_TRANSLATE_NOOP("KX::ScreenCaptureWidget", "Save as Background in New Slide"), 138},
};

// Indexed by grip position, as places[] in placeControls() is: 0 top left, 1 top, 2 top right, 3
// left, 4 bottom right, 5 bottom, 6 bottom left, 7 right.
const Qt::CursorShape kHandleCursors[8] = {Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor,
                                           Qt::SizeHorCursor,   Qt::SizeFDiagCursor, Qt::SizeVerCursor,
                                           Qt::SizeBDiagCursor, Qt::SizeHorCursor};

bool compositing()
{
    return Platform::hasCompositingManager();
}

} // namespace

ScreenCaptureWidget::ScreenCaptureWidget(QWidget* parent, const QRect& place) : QDialog(nullptr, Qt::FramelessWindowHint)
{
    Q_UNUSED(parent)
    setAttribute(Qt::WA_TranslucentBackground);
    setMouseTracking(true);
    setCursor(Qt::OpenHandCursor);
    // Only the corner of place is used. The widget is still hidden, so Qt holds the resize event
    // back until it is shown, and placeControls() is not reached while the arrays are empty.
    setGeometry(QRect(place.topLeft(), QSize(kInitialSide, kInitialSide)));
    for (int i = 0; i < ButtonCount; ++i) {
        auto* button = new QPushButton(this);
        button->setFlat(true);
        button->setFixedSize(kButtonSide, kButtonSide);
        button->setIcon(Ui_WhiteBoardWindow::icon(kButtons[i].icon));
        button->setIconSize(QSize(kButtonIconSide, kButtonIconSide));
        button->setCursor(Qt::ArrowCursor);
        button->setToolTip(tr(kButtons[i].tip));
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then
        // click one of them; here keys act through the shortcuts set below.
        button->setAutoDefault(false);
        m_buttons[size_t(i)] = button;
    }
    connect(m_buttons[Accept], &QPushButton::clicked, this, &ScreenCaptureWidget::accept);
    connect(m_buttons[Cancel], &QPushButton::clicked, this, &ScreenCaptureWidget::reject);
    connect(m_buttons[RestoreWindows], &QPushButton::clicked, this, &ScreenCaptureWidget::SlotRestoreWindows);
    connect(m_buttons[SaveInNewWorkbook], &QPushButton::clicked, this, &ScreenCaptureWidget::SlotSaveInNewWorkbook);
    connect(m_buttons[SaveAsBackground], &QPushButton::clicked, this, &ScreenCaptureWidget::SlotSaveAsBackground);
    m_buttons[Accept]->setShortcut(Qt::Key_Return);
    m_buttons[Cancel]->setShortcut(Qt::Key_Escape);
    m_buttons[SaveInNewWorkbook]->setShortcut(QKeySequence(QStringLiteral("shift+return")));
    for (int i = 0; i < 8; ++i) {
        auto* grip = new ResizeHandle(i, this);
        grip->setCursor(kHandleCursors[i]);
        connect(grip, &ResizeHandle::handleMoved, this, &ScreenCaptureWidget::resizeHandleMoved);
        m_handles[size_t(i)] = grip;
    }
    placeControls();
}

ScreenCaptureWidget::~ScreenCaptureWidget() = default;

QString ScreenCaptureWidget::sizeText() const
{
    return QStringLiteral("%1x%2").arg(width()).arg(height());
}

void ScreenCaptureWidget::placeControls()
{
    const int w = width(), h = height();
    const QPoint places[8] = {{0, 0},
                              {(w - 1) / 2 - kSide / 2, 0},
                              {w - kSide, 0},
                              {0, h / 2 - kSide / 2},
                              {w - kSide, h - kSide},
                              {(w - 1) / 2 - kSide / 2, h - kSide},
                              {0, h - kSide},
                              {w - kSide, h / 2 - kSide / 2}};
    for (int i = 0; i < 8; ++i)
        m_handles[size_t(i)]->move(places[i]);
    for (int i = 0; i < ButtonCount; ++i)
        m_buttons[size_t(i)]->move(w - kButtons[i].xFromRight, 0);
    if (!compositing()) {
        // No translucency without a compositor: only the outline, the top row and the grips cover
        // the desktop, the inside shows what will be captured.
        QRegion shown = QRegion(rect()).subtracted(QRegion(rect().adjusted(kOutlineWidth, kButtonSide, -kOutlineWidth,
                                                                            -kOutlineWidth)));
        for (ResizeHandle* grip : m_handles)
            shown += grip->geometry();
        // At 450 by 450 the hole is 444 by 425 pixels from (3, 22). The mask fits one size only,
        // so each layout sets a new one.
        setMask(shown);
    }
}

// Switches the grips and the three buttons that carry shortcuts; a hidden button's shortcut does
// not fire. The other two buttons follow the frame's own visibility.
void ScreenCaptureWidget::setControlsVisible(bool visible)
{
    for (ResizeHandle* grip : m_handles)
        grip->setVisible(visible);
    for (Button which : {Accept, Cancel, SaveInNewWorkbook})
        m_buttons[which]->setVisible(visible);
}

void ScreenCaptureWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int w = width(), h = height();
    if (compositing()) {
        painter.setOpacity(kFrameOpacity);
        painter.fillRect(QRect(QPoint(0, 0), QPoint(w - 2, h - 2)), Qt::blue);
    } else {
        painter.fillRect(rect(), Qt::blue);
    }
    painter.setOpacity(kLabelOpacity);
    painter.fillRect(QRect(QPoint(w - kLabelLeftFromRight, kLabelTop), QPoint(w - kLabelRightFromRight, kLabelBottom)),
                     Qt::white);
    painter.setOpacity(1.0);
    painter.setPen(Qt::black);
    painter.drawText(QRect(QPoint(w - kLabelLeftFromRight, kLabelTop), QPoint(w - kLabelRightFromRight - 1, kLabelBottom - 1)),
                     Qt::AlignCenter, sizeText());
}

void ScreenCaptureWidget::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    placeControls();
    update();
}

void ScreenCaptureWidget::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, as when the window is minimised or restored;
    // only the program's own show and hide switch the controls.
    if (!event->spontaneous())
        setControlsVisible(true);
    // A corner on no screen, for instance after a monitor was unplugged, could leave the frame out
    // of reach. Only the top left corner is tested.
    if (!QGuiApplication::screenAt(pos()))
        move(kHome);
}

void ScreenCaptureWidget::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    if (!event->spontaneous())
        setControlsVisible(false);
}

// Moves the edges that belong to the grip that sent the signal; g is the pointer on the desktop, o
// the press point inside the grip. Without a ResizeHandle as sender nothing changes.
void ScreenCaptureWidget::resizeHandleMoved(const QPoint& g, const QPoint& o)
{
    auto* grip = qobject_cast<ResizeHandle*>(sender());
    if (!grip)
        return;
    QRect edges = geometry();
    int left = edges.left(), top = edges.top(), right = edges.right(), bottom = edges.bottom();
    const int ax = o.x() >= kSide / 2 ? o.x() - kSide / 2 : o.x() + kSide / 2;
    const int ay = o.y() >= kSide / 2 ? o.y() - kSide / 2 : o.y() + kSide / 2;
    switch (grip->positionIndex()) {
    // Subtracting the press point keeps the edge at a constant distance from the pointer: pressed
    // 4 pixels in and dragged to x = 104, the left edge goes to 100.
    case 0: left = g.x() - o.x(); top = g.y() - o.y(); break;
    case 1: top = g.y() - o.y(); break;
    case 2: right = g.x() + ax; top = g.y() - o.y(); break;
    case 3: left = g.x() - o.x(); break;
    case 4: right = g.x() + kSide - o.x(); bottom = g.y() + kSide - o.y(); break;
    case 5: bottom = g.y() + ay; break;
    case 6: left = g.x() - o.x(); bottom = g.y() + ay; break;
    case 7: right = g.x() + ax; break;
    default: return;
    }
    // QRect edges are inclusive: left 100 and right 110 make a width of 11, so right becomes 129
    // for the minimum of 30. The right and bottom edges give way even when the left or top one is
    // dragged.
    if (right + 1 - left < kMinSide)
        right = left + kMinSide - 1;
    if (bottom + 1 - top < kMinSide)
        bottom = top + kMinSide - 1;
    setGeometry(QRect(QPoint(left, top), QPoint(right, bottom)));
    placeControls();
    update();
}

void ScreenCaptureWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = true;
    m_pressPosition = event->pos();
    setCursor(Qt::ClosedHandCursor);
}

void ScreenCaptureWidget::mouseMoveEvent(QMouseEvent* event)
{
    // Mouse tracking delivers moves without a button too, hence the flag. Pressed at (200, 100) in
    // the frame, with the pointer now at (500, 300) on the desktop, the frame's corner goes to
    // (300, 200).
    if (m_dragging)
        move(event->globalPos() - m_pressPosition);
}

void ScreenCaptureWidget::mouseReleaseEvent(QMouseEvent*)
{
    m_dragging = false;
    m_pressPosition = QPoint();
    setCursor(Qt::OpenHandCursor);
    update();
}

void ScreenCaptureWidget::mouseDoubleClickEvent(QMouseEvent*)
{
    accept();
}

// The hide comes first and the picture is read only after kGrabDelayMs, because the window system
// takes the frame away asynchronously. With this as the timer's context, the pending call is
// dropped if the widget is deleted meanwhile.
void ScreenCaptureWidget::hideAndGrab(void (ScreenCaptureWidget::*then)())
{
    hide();
    setControlsVisible(false);
    QTimer::singleShot(kGrabDelayMs, this, then);
}

void ScreenCaptureWidget::accept()
{
    hideAndGrab(&ScreenCaptureWidget::closeNow);
}

// Ends at once, as there is no picture to wait for. An accepted frame emits closing() too, so a
// null pixmap is what tells that there is nothing to use, after a cancel or a failed grab.
void ScreenCaptureWidget::reject()
{
    hide();
    m_picture = QPixmap();
    emit closing();
}

void ScreenCaptureWidget::SlotSaveInNewWorkbook()
{
    hideAndGrab(&ScreenCaptureWidget::SlotCloseSaveInNewWorkbook);
}

void ScreenCaptureWidget::SlotSaveAsBackground()
{
    hideAndGrab(&ScreenCaptureWidget::SlotCloseSaveAsBackground);
}

void ScreenCaptureWidget::SlotRestoreWindows()
{
    emit SignalRestoreWindows();
}

void ScreenCaptureWidget::grab()
{
    m_picture = grabber()(geometry());
}

void ScreenCaptureWidget::closeNow()
{
    grab();
    emit closing();
}

void ScreenCaptureWidget::SlotCloseSaveInNewWorkbook()
{
    grab();
    emit SignalSaveInNewWorkbook();
}

void ScreenCaptureWidget::SlotCloseSaveAsBackground()
{
    grab();
    emit SignalSaveAsBackground();
}

std::function<QPixmap(const QRect&)>& ScreenCaptureWidget::grabber()
{
    static std::function<QPixmap(const QRect&)> grab = &ScreenCaptureWidget::grabScreenArea;
    return grab;
}

// The screen under the area's corner, read through the X server with the area relative to it.
QPixmap ScreenCaptureWidget::grabScreenArea(const QRect& area)
{
    QScreen* screen = QGuiApplication::screenAt(area.topLeft());
    if (!screen)
        return QPixmap();
    // grabWindow() counts from the screen's own origin: on a screen that starts at (1920, 0), an
    // area at (2000, 50) is read from (80, 50).
    const QRect relative = area.translated(-screen->geometry().topLeft());
    QPixmap picture = screen->grabWindow(0, relative.x(), relative.y(), relative.width(), relative.height());
    // A scaled screen gives more pixels than points: the picture takes the area's size.
    if (!picture.isNull() && picture.size() != area.size())
        picture = picture.scaled(area.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return picture;
}

} // namespace KX
