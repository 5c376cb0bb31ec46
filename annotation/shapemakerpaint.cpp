#include "annotation/shapemaker.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <cmath>

namespace {
constexpr double kPi = 3.141592653589793;
constexpr int kArrowHeadDepthPx = 10;

struct BarbShape
{
    double halfAngleDegrees;
    double length;
};

// Thin pens get a fixed head; wider ones a head that grows with them, up to a limit.
BarbShape barbShape(int penWidth)
{
    if (penWidth <= 10)
        return {15, 30};
    if (penWidth <= 20)
        return {2.0 * penWidth, 4.0 * penWidth};
    return {40, 80};
}
} // namespace

QRect ShapeMaker::dragBox(const QPoint& p0, const QPoint& p1)
{
    return QRect(QPoint(p0.x() + 1, p0.y() + 1), QPoint(p1.x(), p1.y()));
}

QRectF ShapeMaker::figureBox(const QPoint& p0, const QPoint& p1)
{
    return QRectF(p0.x() + 1, p0.y() + 1, p1.x() - p0.x(), p1.y() - p0.y());
}

QVector<QLineF> ShapeMaker::arrowBarbs(const QPoint& start, const QPoint& tip, int penWidth)
{
    const double dx = tip.x() - start.x();
    const double dy = tip.y() - start.y();
    if (dx == 0 && dy == 0)
        return {};
    // Clockwise from the x axis, as y grows downward on the screen.
    const double length = std::sqrt(dx * dx + dy * dy);
    const double direction =
        dy >= 0 ? std::acos(dx / length) * 180 / kPi : std::acos(-dx / length) * 180 / kPi + 180;
    const BarbShape barb = barbShape(penWidth);
    QVector<QLineF> barbs;
    for (const double angle : {direction - barb.halfAngleDegrees, direction + barb.halfAngleDegrees}) {
        const double radians = angle * kPi / 180;
        barbs.append(QLineF(tip, QPointF(tip.x() - barb.length * std::cos(radians),
                                         tip.y() - barb.length * std::sin(radians))));
    }
    return barbs;
}

void ShapeMaker::drawArrowHead(QPainter& painter, const ShapeItem& shape)
{
    if (shape.points.size() < 2)
        return;
    for (const QLineF& barb : arrowBarbs(shape.points.at(0), shape.points.at(1), shape.pen.width()))
        painter.drawLine(barb);
}

void ShapeMaker::drawFigure(QPainter* painter, const ShapeItem& shape, const std::function<void(QPainter&)>& draw)
{
    if (shape.points.size() != 2)
        return;
    QPainter own;
    if (!painter) {
        if (!canPaint() || !own.begin(m_paintDevice))
            return;
        painter = &own;
    }
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(shape.pen);
    painter->setBrush(Qt::NoBrush);
    draw(*painter);
    if (painter == &own)
        own.setRenderHint(QPainter::Antialiasing, false);
}

void ShapeMaker::drawBoxShape(QPainter* painter, const ShapeItem& shape)
{
    drawFigure(painter, shape, [&shape](QPainter& figure) {
        const QPoint p0 = shape.points.at(0), p1 = shape.points.at(1);
        if (shape.type == ShapeType::Rectangle) {
            figure.drawRect(dragBox(p0, p1));
        } else {
            QPainterPath ellipse;
            ellipse.addEllipse(figureBox(p0, p1));
            figure.drawPath(ellipse);
        }
    });
}

void ShapeMaker::drawLineShape(QPainter* painter, const ShapeItem& shape)
{
    drawFigure(painter, shape, [&shape](QPainter& figure) {
        figure.drawLine(shape.points.at(0), shape.points.at(1));
        if (shape.type == ShapeType::Arrow)
            drawArrowHead(figure, shape);
    });
}

void ShapeMaker::drawShapeInProgress(QPainter& painter, const ShapeItem& shape)
{
    switch (shape.type) {
    case ShapeType::Ellipse:
    case ShapeType::Rectangle: drawBoxShape(&painter, shape); break;
    case ShapeType::StraightLine:
    case ShapeType::Arrow: drawLineShape(&painter, shape); break;
    case ShapeType::HighLight:
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(shape.pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(shape.path);
        break;
    default:
        // A free-hand stroke is in the canvas image already.
        break;
    }
}

void ShapeMaker::addFreeHandPoint(ShapeItem& shape, const QPoint& position)
{
    if (!canPaint() || shape.points.isEmpty())
        return;
    QPainter painter(m_paintDevice);
    painter.setPen(shape.pen);
    const int width = shape.pen.width();
    QRectF changed;
    if (position == shape.points.last()) {
        painter.drawPoint(position);
        changed = QRectF(position, QSizeF(width, width));
    } else {
        painter.drawLine(shape.points.last(), position);
        shape.points.append(position);
        shape.path.lineTo(position);
        changed = shape.path.boundingRect();
    }
    painter.end();
    const QRect area = QRect(qRound(changed.x()), qRound(changed.y()), qRound(changed.width()), qRound(changed.height()))
                           .normalized()
                           .adjusted(-width, -width, width, width);
    m_canvas->update(area);
}

void ShapeMaker::buildFinalPath(ShapeItem& shape) const
{
    if (shape.points.size() != 2)
        return;
    const QPoint p0 = shape.points.at(0), p1 = shape.points.at(1);
    switch (shape.type) {
    case ShapeType::StraightLine:
    case ShapeType::Arrow:
        shape.path = QPainterPath();
        shape.path.moveTo(p0);
        shape.path.lineTo(p1);
        if (shape.type == ShapeType::Arrow) {
            // The head's triangle only widens the outline; the barbs are what is drawn.
            const double theta = std::atan2(double(p0.y() - p1.y()), double(p0.x() - p1.x()));
            const double c = std::cos(theta), s = std::sin(theta);
            const auto corner = [&](double along, double across) {
                return QPointF(p1.x() + std::trunc(kArrowHeadDepthPx * along),
                               p1.y() + std::trunc(kArrowHeadDepthPx * across));
            };
            shape.path.moveTo(p1);
            shape.path.lineTo(corner(c - 0.5 * s, s + 0.5 * c));
            shape.path.lineTo(corner(c + 0.5 * s, s - 0.5 * c));
            shape.path.lineTo(p1);
        }
        break;
    case ShapeType::Rectangle:
        shape.path = QPainterPath();
        shape.path.moveTo(p0);
        shape.path.addRect(figureBox(p0, p1));
        break;
    case ShapeType::Ellipse:
        shape.path = QPainterPath();
        shape.path.moveTo(p0);
        shape.path.addEllipse(figureBox(p0, p1));
        break;
    default:
        break;
    }
}
