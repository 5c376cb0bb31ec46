#pragma once

#include "annotation/annotationtypes.h"

#include <QFont>
#include <QList>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>
#include <QPoint>
#include <QRectF>

#include <memory>

class QTextDocument;

// One shape on an annotation canvas. The shape maker's list owns its shapes; a Text shape owns the
// copy of its text.
struct ShapeItem
{
    ShapeItem();
    ~ShapeItem();
    ShapeItem(const ShapeItem&) = delete;
    ShapeItem& operator=(const ShapeItem&) = delete;

    ShapeType type = ShapeType::None;
    QPen pen;
    QPixmap textPicture;
    std::unique_ptr<QTextDocument> text;
    QFont font;
    // Text shapes: the id of the text frame they stand for.
    int frameNumber = -1;
    // What is drawn: the stroke of a FreeHand or HighLight shape, the final figure of the others.
    QPainterPath path;
    // FreeHand: every point of the stroke; Ellipse, StraightLine, Rectangle, Arrow: press and
    // current (or release) position; Text: the frame's top-left corner.
    QList<QPoint> points;
    QRectF handleA;
    QRectF handleB;
    // The outline's bounding rectangle; for Text shapes the frame's rectangle.
    QRectF bounds;
    // The path stroked with the pen's width, joins and caps.
    QPainterPath outline;
};
