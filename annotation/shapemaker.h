#pragma once

#include "annotation/annotationtypes.h"
#include "annotation/shapelist.h"

#include <QImage>
#include <QLineF>
#include <QObject>
#include <QPen>
#include <QVector>

#include <functional>

class AnnotationToolbar;
class CAnnotationEngine;
class QMouseEvent;
class QPainter;

// Turns mouse input on a canvas into shapes. Watches the canvas through an event filter while
// attached, draws the shape in progress over it, burns finished shapes into the canvas image and
// keeps the canvas's list of shapes.
class ShapeMaker : public QObject
{
    Q_OBJECT

public:
    ShapeMaker(CAnnotationEngine* host, AnnotationToolbar* toolbar, QWidget* canvas);
    ~ShapeMaker() override;

    void attachToCanvas();
    void detachFromCanvas();
    bool isAttached() const { return m_attached; }

    void setShapeType(ShapeType type) { m_shapeType = type; }
    ShapeType shapeType() const { return m_shapeType; }

    ShapeList& shapes() { return m_shapes; }
    const ShapeList& shapes() const { return m_shapes; }
    // Empties the list; nothing is in progress afterwards.
    void clearShapes();
    // A shape of the list becomes current; with none, the last shape of the list (or none).
    void setCurrentShape(ShapeItem* shape);
    // Nothing is in progress any more (a deletion took the canvas back to its finished shapes).
    void dropCurrentShape() { m_current = nullptr; }
    ShapeItem* currentShape() const { return m_current; }

    void setPen(const QPen& pen) { m_pen = pen; }
    void setPenWidth(int width) { m_pen.setWidth(width); }
    // Red, green and blue of the colour; the pen keeps its own alpha.
    void setPenColor(const QColor& color);
    const QPen& pen() const { return m_pen; }

    // The figures shapes are drawn with; the canvas draws its shapes again with them.
    // The rectangle of a box drag, one pixel right of and below the press; not normalised.
    static QRect dragBox(const QPoint& p0, const QPoint& p1);
    // The box a finished rectangle or ellipse fills.
    static QRectF figureBox(const QPoint& p0, const QPoint& p1);
    // The two barbs at an arrow's tip; none when the arrow has no length.
    static QVector<QLineF> arrowBarbs(const QPoint& start, const QPoint& tip, int penWidth);
    static void drawArrowHead(QPainter& painter, const ShapeItem& shape);

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void signalShapeReady(ShapeItem* shape);

public slots:
    void SlotCompleteShape(ShapeItem* shape);
    // A text frame was placed: its text as HTML, its rectangle on the canvas, its frame id.
    void SlotSetText(const QString& html, const QRect& rect, int number);
    void SlotDeleteText(int number);

private:
    void press(QMouseEvent* event);
    void move(QMouseEvent* event);
    void release(QMouseEvent* event);
    ShapeItem* createShape();
    void addFreeHandPoint(ShapeItem& shape, const QPoint& position);
    // With no painter they paint into the canvas image, through a painter opened for that alone.
    void drawFigure(QPainter* painter, const ShapeItem& shape, const std::function<void(QPainter&)>& draw);
    void drawBoxShape(QPainter* painter, const ShapeItem& shape);
    void drawLineShape(QPainter* painter, const ShapeItem& shape);
    void drawShapeInProgress(QPainter& painter, const ShapeItem& shape);
    void buildFinalPath(ShapeItem& shape) const;
    bool isShapeComplete(const ShapeItem* shape) const;
    void popSizeCursor();
    // A canvas that was never laid out has no image yet.
    bool canPaint() const { return m_paintDevice && !m_paintDevice->isNull(); }

    AnnotationToolbar* m_toolbar;
    QWidget* m_canvas;
    ShapeList m_shapes;
    QPen m_pen;
    QImage* m_paintDevice;
    ShapeItem* m_current = nullptr;
    ShapeType m_shapeType = ShapeType::None;
    QFont m_font;
    bool m_attached = false;
    // One push of the size-all cursor per box or line drag, and one pop for it.
    bool m_sizeCursorPushed = false;
    // The paint event the filter hands on to the canvas passes the filter once more.
    bool m_forwardingPaint = false;
};
