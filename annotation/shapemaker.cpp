#include "annotation/shapemaker.h"

#include "annotation/annotationtoolbar.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPathStroker>
#include <QTextDocument>

namespace {
constexpr int kHighlightAlpha = 127;

bool isBoxOrLine(ShapeType type)
{
    return type == ShapeType::Ellipse || type == ShapeType::StraightLine || type == ShapeType::Rectangle ||
           type == ShapeType::Arrow;
}
} // namespace

ShapeMaker::ShapeMaker(CAnnotationEngine*, AnnotationToolbar* toolbar, QWidget* canvas)
    : QObject(canvas)
    , m_toolbar(toolbar)
    , m_canvas(canvas)
    , m_paintDevice(toolbar ? toolbar->paintDevice() : nullptr)
{
    qRegisterMetaType<ShapeItem*>("ShapeItem*");
    // Queued, so a shape is completed after the release that finished it has been handled.
    connect(this, &ShapeMaker::signalShapeReady, this, &ShapeMaker::SlotCompleteShape, Qt::QueuedConnection);
}

ShapeMaker::~ShapeMaker()
{
    detachFromCanvas();
    popSizeCursor();
}

void ShapeMaker::attachToCanvas()
{
    if (m_attached || !m_canvas)
        return;
    m_canvas->installEventFilter(this);
    m_attached = true;
}

void ShapeMaker::detachFromCanvas()
{
    if (!m_attached)
        return;
    m_canvas->removeEventFilter(this);
    m_attached = false;
}

void ShapeMaker::clearShapes()
{
    m_current = nullptr;
    m_shapes.clear();
    popSizeCursor();
}

void ShapeMaker::setCurrentShape(ShapeItem* shape)
{
    m_current = shape ? shape : m_shapes.last();
}

void ShapeMaker::setPenColor(const QColor& color)
{
    QColor own = color;
    own.setAlpha(m_pen.color().alpha());
    m_pen.setColor(own);
}

bool ShapeMaker::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_canvas)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        press(static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseButtonRelease:
        release(static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseMove:
        move(static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::Paint:
        if (m_forwardingPaint)
            return false;
        // The canvas paints its image first; the shape in progress goes over it.
        m_forwardingPaint = true;
        QCoreApplication::sendEvent(m_canvas, event);
        m_forwardingPaint = false;
        if (m_current) {
            QPainter painter(m_canvas);
            drawShapeInProgress(painter, *m_current);
        }
        return true;
    default:
        return false;
    }
}

void ShapeMaker::press(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        return;
    if (m_toolbar)
        m_toolbar->setActiveCanvas(m_canvas);
    ShapeItem* shape = createShape();
    m_current = shape;
    shape->points.append(event->pos());
    if (isBoxOrLine(shape->type)) {
        if (!m_sizeCursorPushed) {
            QApplication::setOverrideCursor(QCursor(Qt::SizeAllCursor));
            m_sizeCursorPushed = true;
        }
    } else if (shape->type == ShapeType::FreeHand || shape->type == ShapeType::HighLight) {
        shape->path.moveTo(event->pos());
    }
}

void ShapeMaker::move(QMouseEvent* event)
{
    if (!m_current)
        return;
    ShapeItem& shape = *m_current;
    if (shape.type == ShapeType::FreeHand) {
        addFreeHandPoint(shape, event->pos());
    } else if (isBoxOrLine(shape.type)) {
        if (shape.points.size() == 1)
            shape.points.append(event->pos());
        else
            shape.points[1] = event->pos();
        m_canvas->update();
    } else if (shape.type == ShapeType::HighLight) {
        shape.path.lineTo(event->pos());
        m_canvas->update();
    }
}

void ShapeMaker::release(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton || !m_current)
        return;
    ShapeItem* shape = m_current;
    switch (shape->type) {
    case ShapeType::FreeHand:
        addFreeHandPoint(*shape, event->pos());
        break;
    case ShapeType::Ellipse:
    case ShapeType::Rectangle:
        if (shape->points.size() == 2) {
            shape->points[1] = event->pos();
            drawBoxShape(nullptr, *shape);
        }
        break;
    case ShapeType::StraightLine:
    case ShapeType::Arrow:
        if (shape->points.size() == 2) {
            shape->points[1] = event->pos();
            drawLineShape(nullptr, *shape);
        }
        break;
    case ShapeType::HighLight:
        shape->path.lineTo(event->pos());
        if (shape->path.elementCount() > 1 && canPaint()) {
            QPainter painter(m_paintDevice);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(shape->pen);
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(shape->path);
        }
        break;
    default:
        // No construction for other kinds: the press made a one-point shape and that is all.
        return;
    }
    m_canvas->update();
    emit signalShapeReady(shape);
}

ShapeItem* ShapeMaker::createShape()
{
    auto shape = std::make_unique<ShapeItem>();
    shape->type = m_shapeType;
    shape->pen = m_pen;
    if (m_shapeType == ShapeType::FreeHand || m_shapeType == ShapeType::Arrow) {
        shape->pen.setCapStyle(Qt::RoundCap);
        shape->pen.setJoinStyle(Qt::RoundJoin);
    } else if (m_shapeType == ShapeType::HighLight) {
        QColor color = m_pen.color();
        color.setAlpha(kHighlightAlpha);
        shape->pen = QPen(color, m_pen.widthF(), Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
    }
    return m_shapes.append(std::move(shape));
}

void ShapeMaker::SlotCompleteShape(ShapeItem* shape)
{
    popSizeCursor();
    if (!m_current)
        return;
    buildFinalPath(*m_current);
    // The signalled shape may be gone already (the canvas was cleared in between).
    if (m_shapes.contains(shape) && !isShapeComplete(shape)) {
        m_shapes.remove(shape);
        setCurrentShape(nullptr);
    }
    if (m_current && !m_shapes.isEmpty()) {
        QPainterPathStroker stroker;
        stroker.setWidth(m_current->pen.widthF());
        stroker.setJoinStyle(m_current->pen.joinStyle());
        stroker.setCapStyle(m_current->pen.capStyle());
        m_current->outline = stroker.createStroke(m_current->path);
        if (m_current->type != ShapeType::Text)
            m_current->bounds = m_current->outline.boundingRect();
    }
    m_current = nullptr;
    // The finished shape is in the canvas image now; the copy drawn in progress goes.
    m_canvas->update();
}

bool ShapeMaker::isShapeComplete(const ShapeItem* shape) const
{
    if (!shape || !m_current)
        return false;
    // A path that only moved somewhere still marks a dot: a click in free-hand mode is kept.
    const bool hasPath = shape->path.elementCount() > 0;
    switch (m_current->type) {
    case ShapeType::FreeHand: return hasPath;
    case ShapeType::Ellipse:
    case ShapeType::StraightLine:
    case ShapeType::Rectangle:
    case ShapeType::Arrow: return shape->points.size() == 2 && hasPath;
    case ShapeType::Text: return true;
    case ShapeType::HighLight: return !shape->points.isEmpty() && hasPath;
    default: return false;
    }
}

void ShapeMaker::SlotSetText(const QString& html, const QRect& rect, int number)
{
    ShapeItem* shape = createShape();
    m_current = shape;
    shape->type = ShapeType::Text;
    shape->text = std::make_unique<QTextDocument>();
    shape->text->setHtml(html);
    shape->font = m_font;
    shape->frameNumber = number;
    shape->bounds = QRectF(rect);
    shape->points.append(rect.topLeft());
    emit signalShapeReady(shape);
}

void ShapeMaker::SlotDeleteText(int number)
{
    for (int i = 0; i < m_shapes.size(); ++i) {
        ShapeItem* shape = m_shapes.at(i);
        if (shape->type == ShapeType::Text && shape->frameNumber == number) {
            if (m_current == shape)
                m_current = nullptr;
            m_shapes.remove(shape);
            return;
        }
    }
}

void ShapeMaker::popSizeCursor()
{
    if (!m_sizeCursorPushed)
        return;
    m_sizeCursorPushed = false;
    QApplication::restoreOverrideCursor();
}
