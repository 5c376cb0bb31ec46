/*
 * Draws a canvas's shapes into an off-screen image and copies the exposed part of that image to
 * the widget. The shape list belongs to the ShapeMaker; a paint event redraws the image from it
 * when m_dirty is set or a shape was just deleted, and otherwise reuses the image as it is. The
 * edit state and the draw mode decide who gets the mouse: the ShapeMaker is attached for drawing
 * and detached for editing and for texts. Texts are not painted here, since TextInput shows them
 * in child widgets.
 */
#include "annotation/whiteboard.h"

#include "core/desktop/pictures.h"

#include "annotation/annotationtoolbar.h"
#include "annotation/cannotationengine.h"
#include "annotation/shapeeditor.h"
#include "annotation/shapemaker.h"
#include "annotation/textinput.h"

#include <QColorDialog>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {
constexpr int kPenWidthIconWidthPx = 30;
// The canvas image grows at least this much beyond the widget, so small resizes keep it.
constexpr int kImageGrowthPx = 128;

// One clock serves all callers in the process. It starts with the first call, so values are
// milliseconds since then and cannot be compared with the time of day.
qint64 monotonicMs()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}
} // namespace

WhiteBoard::WhiteBoard(CAnnotationEngine* host, AnnotationToolbar* toolbar, bool primary)
    : QWidget(nullptr)
    , m_host(host)
    , m_toolbar(toolbar)
    , m_clock(monotonicMs)
    , m_captureTimer(this)
    , m_primary(primary)
{
    // Every pixel comes from the canvas image.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    m_captureTimer.setObjectName(QStringLiteral("captureTimer"));
    m_captureTimer.setSingleShot(true);
    connect(&m_captureTimer, &QTimer::timeout, this, &WhiteBoard::SlotCaptureTimeout);
    m_clearStartedMs = m_clock();
    if (m_toolbar) {
        m_toolbar->setPaintDevice(&m_image);
        m_toolbar->initPen(m_pen);
    }
    m_shapeEditor = new ShapeEditor(host, toolbar, this);
    m_shapeMaker = new ShapeMaker(host, toolbar, this);
    m_textInput = new TextInput(host, toolbar, this);
    // Direct: the shape maker's slot has finished before SlotDoneTextEdit goes on.
    connect(m_textInput, &TextInput::signalTextReady, m_shapeMaker, &ShapeMaker::SlotSetText, Qt::DirectConnection);
    // Queued: the slot runs once control is back in the event loop, after deleteFrame has finished
    // its own work.
    connect(m_textInput, &TextInput::signalTextDelete, m_shapeMaker, &ShapeMaker::SlotDeleteText,
            Qt::QueuedConnection);
    clearCanvas();
}

WhiteBoard::~WhiteBoard()
{
    hideCanvas(true);
    endCaptureWait();
    delete m_shapeMaker;
    delete m_shapeEditor;
    // Deletes the text frames too. They are children of this canvas, so this has to happen before
    // the base class destructor destroys the children that are left.
    delete m_textInput;
}

const ShapeList& WhiteBoard::shapes() const
{
    return m_shapeMaker->shapes();
}

void WhiteBoard::setClock(std::function<qint64()> monotonicMs)
{
    m_clock = std::move(monotonicMs);
    // Readings of two clocks cannot be compared, so the start is taken again from the new one. A
    // start of 5000 kept against a clock beginning at 0 would give an elapsed time of -5000.
    m_clearStartedMs = m_clock();
}

void WhiteBoard::SetEditMode()
{
    m_shapeMaker->detachFromCanvas();
    m_editState = EditState::Editing;
    updateModeCursor();
}

void WhiteBoard::DrawText()
{
    setDrawMode(ShapeType::Text);
}

void WhiteBoard::DrawFreeHand()
{
    setDrawMode(ShapeType::FreeHand);
}

void WhiteBoard::drawStraightLine()
{
    setDrawMode(ShapeType::StraightLine);
}

void WhiteBoard::DrawArrow()
{
    setDrawMode(ShapeType::Arrow);
}

void WhiteBoard::drawEllipse()
{
    setDrawMode(ShapeType::Ellipse);
}

void WhiteBoard::SlotDrawRectangle()
{
    setDrawMode(ShapeType::Rectangle);
}

void WhiteBoard::drawHighLight()
{
    setDrawMode(ShapeType::HighLight);
}

// The state and mode are stored first because updateModeCursor reads them. Frames can be moved in
// text mode only; in the other modes they are locked, so strokes can pass over them.
void WhiteBoard::setDrawMode(ShapeType mode)
{
    m_editState = EditState::Drawing;
    m_drawMode = mode;
    updateModeCursor();
    if (mode == ShapeType::Text) {
        // Clicks go to mousePressEvent and place texts; placed texts can be moved.
        m_shapeMaker->detachFromCanvas();
        m_textInput->unlockFrames();
    } else {
        m_textInput->lockFrames();
        m_shapeMaker->setShapeType(mode);
        m_shapeMaker->attachToCanvas();
    }
}

void WhiteBoard::updateModeCursor()
{
    // Tested first, since m_drawMode still holds the last drawing mode while editing.
    if (m_editState == EditState::Editing) {
        setCursor(Qt::ArrowCursor);
        return;
    }
    QString name;
    switch (m_drawMode) {
    case ShapeType::Ellipse:
    case ShapeType::StraightLine:
    case ShapeType::Rectangle:
    case ShapeType::Arrow: name = QStringLiteral("pen_blue.png"); break;
    case ShapeType::HighLight: name = QStringLiteral("HighlighterPen.png"); break;
    case ShapeType::Text: name = QStringLiteral("textcursor.png"); break;
    default: name = QStringLiteral("brush1.png"); break;
    }
    // The pictures point at their top-left corner.
    setCursor(QCursor(KX::PicturePixmap(name), 0, 0));
}

void WhiteBoard::mousePressEvent(QMouseEvent* event)
{
    if (m_toolbar)
        m_toolbar->setActiveCanvas(this);
    // While the editor is open, another click must not start a new text: showTextEditor would
    // delete the one not yet placed.
    if (m_drawMode != ShapeType::Text || m_textInput->isVisible())
        return;
    // Needed before the editor is shown, because placeAt adds this offset to reach screen
    // coordinates.
    m_textInput->setScreenOffset(m_screenOffset);
    m_textInput->showTextEditor(event->pos());
}

// An ordinary expose costs one image copy; the shapes are gone through only after a change.
void WhiteBoard::paintEvent(QPaintEvent* event)
{
    if (m_dirty) {
        m_dirty = false;
        renderShapes();
    } else if (m_editState == EditState::ShapeDeleted) {
        renderShapes();
    }
    QPainter painter(this);
    const QRect area = event->rect();
    const qreal ratio = m_image.devicePixelRatio();
    // The target is in widget coordinates, the source in image pixels. At a ratio of 1.5 the area
    // at (10, 20) sized 100 x 40 is read from (15, 30) sized 150 x 60.
    painter.drawImage(area, m_image, QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio));
    // ShapeDeleted lasts for a single paint: once the image has been redrawn, the canvas returns
    // to freehand drawing.
    if (m_editState == EditState::Editing)
        m_shapeEditor->paintSelection(&painter);
    else if (m_editState == EditState::ShapeDeleted)
        setDrawMode(ShapeType::FreeHand);
}

// Rebuilds the whole image: white, then the background, then the shapes in list order, so later
// shapes lie on top.
void WhiteBoard::renderShapes()
{
    if (m_image.isNull())
        return;
    QPainter painter(&m_image);
    // Pixels the background leaves uncovered must not keep a deleted shape.
    painter.fillRect(QRectF(QPointF(0, 0), QSizeF(m_image.size()) / m_image.devicePixelRatio()), Qt::white);
    if (m_backgroundKind == BackgroundKind::Plain) {
        m_plainPage = QPixmap(size());
        m_plainPage.fill(Qt::white);
    }
    if (m_background && !m_background->isNull())
        painter.drawPixmap(0, 0, *m_background);
    painter.setBrush(Qt::NoBrush);
    const ShapeList& list = shapes();
    for (int i = 0; i < list.size(); ++i) {
        const ShapeItem& shape = *list.at(i);
        painter.setPen(shape.pen);
        switch (shape.type) {
        case ShapeType::FreeHand:
        case ShapeType::HighLight:
            // The hint stays set on the painter from one shape to the next, so each kind of shape
            // sets it again.
            painter.setRenderHint(QPainter::Antialiasing, false);
            // A path with one element is a bare starting point and has no line to stroke, so a
            // single click is drawn as a dot.
            if (shape.path.elementCount() == 1 && !shape.points.isEmpty())
                painter.drawPoint(shape.points.first());
            else
                painter.drawPath(shape.path);
            break;
        case ShapeType::Ellipse:
        case ShapeType::Rectangle:
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.drawPath(shape.path);
            break;
        case ShapeType::StraightLine:
        case ShapeType::Arrow:
            // A line needs its start and end point; with fewer, there is nothing to draw yet.
            if (shape.points.size() < 2)
                break;
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.drawLine(shape.points.at(0), shape.points.at(1));
            if (shape.type == ShapeType::Arrow)
                ShapeMaker::drawArrowHead(painter, shape);
            break;
        default:
            // Texts are shown by their frames.
            break;
        }
    }
}

// The image grows but never shrinks. A first size of 800 x 600 makes it 928 x 728; 900 x 700 then
// fits without a new image, while 1000 x 600 makes it 1128 x 728.
void WhiteBoard::resizeEvent(QResizeEvent*)
{
    const qreal ratio = devicePixelRatioF();
    const QSizeF imageSize = QSizeF(m_image.size()) / (m_image.isNull() ? ratio : m_image.devicePixelRatio());
    if (imageSize.width() >= width() && imageSize.height() >= height())
        return;
    const QSize grown(qMax(int(imageSize.width()), width() + kImageGrowthPx),
                      qMax(int(imageSize.height()), height() + kImageGrowthPx));
    // Sizes so far are in widget units; the image holds ratio times as many pixels, so 928 x 728
    // at a ratio of 2 is 1856 x 1456.
    QImage image(grown * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    if (!m_image.isNull()) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawImage(0, 0, m_image);
    }
    // The shape maker paints through a pointer to this member: replace the content, not the member.
    m_image = image;
    update();
}

// The canvas's pen, the toolbar and the shape maker are changed together so they agree. A width of
// 0 or less changes none of them.
void WhiteBoard::SlotSetPenWidth(int width)
{
    if (width <= 0)
        return;
    m_pen.setWidth(width);
    if (m_toolbar)
        m_toolbar->setPenWidth(width);
    m_shapeMaker->setPenWidth(width);
}

void WhiteBoard::SetPenColor(const QColor& color)
{
    m_pen.setColor(color);
    if (m_toolbar)
        m_toolbar->setPenColor(color);
    m_shapeMaker->setPenColor(color);
}

QColor WhiteBoard::GetPenColor() const
{
    return m_pen.color();
}

void WhiteBoard::SlotShowPenColorDialog()
{
    // Cancelling the dialog returns an invalid colour, and the pen stays as it is.
    const QColor color = QColorDialog::getColor(m_pen.color(), this);
    if (color.isValid())
        SetPenColor(color);
}

void WhiteBoard::ShowPenWidthDialog()
{
    bool ok = false;
    const int width = QInputDialog::getInt(this, tr("Set Pen Size"), tr("Select pen size between 1 and 50:"),
                                           m_pen.width(), kMinPenWidth, kMaxPenWidth, 1, &ok);
    if (ok)
        SlotSetPenWidth(width);
}

// The extra pixel of height makes room for the whole stroke: width 10 gives a 30 x 11 picture with
// the line at y = 5, covering 0 to 10.
QPixmap WhiteBoard::penWidthIcon(int width) const
{
    QPixmap icon(kPenWidthIconWidthPx, width + 1);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setPen(QPen(m_pen.color(), width));
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(0, width / 2, kPenWidthIconWidthPx, width / 2);
    return icon;
}

// Takes effect with the next text: mousePressEvent hands the offset on each time it opens the
// editor.
void WhiteBoard::SetScreenOffset(const QPoint& offset)
{
    m_screenOffset = offset;
}
