// Drawing tools of a normal slide: the rubber items a drag shows, and the shapes they turn into.
#include "whiteboard/document/document.h"

#include "whiteboard/document/documenthost.h"
#include "whiteboard/document/shapecommands.h"
#include "whiteboard/items/arrowline.h"
#include "whiteboard/items/brush.h"
#include "whiteboard/items/ellipse.h"
#include "whiteboard/items/highlighter.h"
#include "whiteboard/items/line.h"
#include "whiteboard/items/polygon.h"
#include "whiteboard/items/text.h"

#include <QCoreApplication>

namespace KX {

namespace {

// A shape smaller than this along either side (or a line this short) is a slip of the mouse.
constexpr qreal kMinShapeSide = 1.0;
// Used for the preview at the moment of the press, when it has no size. The first drag rebuilds it
// with polygonSides.
constexpr int kStartSides = 5;
// A freehand polygon closes when its last point comes back this near its first one: on a release
// (half of a 20 x 20 square) and when it is committed (half of a 31 x 31 square).
constexpr int kCloseOnRelease = 10;
constexpr int kCloseOnCommit = 15;
// A URL text narrower than this gets a usable default width.
constexpr int kMinUrlTextWidth = 4;
constexpr int kDefaultUrlTextWidth = 100;
const QPointF kDotStep(0.1, 0.1);

// Tests a square, not a circle, with its edges included. For a centre of (100, 100) and a reach of
// 10, (110, 90) is near and (111, 100) is not.
bool nearPoint(QPoint p, QPoint centre, int reach)
{
    return p.x() >= centre.x() - reach && p.x() <= centre.x() + reach && p.y() >= centre.y() - reach &&
           p.y() <= centre.y() + reach;
}

QPen roundPen(const QColor& color, qreal width)
{
    return QPen(QBrush(color, Qt::SolidPattern), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void showIn(QGraphicsScene* scene, Item* preview)
{
    // Rubber items go in as plain graphics items: they take no item id of the slide.
    if (preview->graphicsItem()->scene() != scene)
        scene->addItem(preview->graphicsItem());
}

// removeItem hands ownership back to the caller, so the preview survives and can be shown again
// for the next drag. The scene check makes a second call harmless.
void hideFrom(QGraphicsScene* scene, Item* preview)
{
    if (preview->graphicsItem()->scene() == scene)
        scene->removeItem(preview->graphicsItem());
}

} // namespace

// Gives all previews the current pen, opacity and style, whichever tool is used, then places and
// shows the one the tool needs. dragShape reshapes it and finishShape builds the real item from
// it.
void Document::startShape(int tool, QPoint pos)
{
    previewEllipse->setPen(currentPen);
    previewEllipse->setBrush(currentBrush);
    previewEllipse->setOpacity(opacity);
    previewEllipse->setItemStyle(activeToolStyle);
    previewPolygon->setPen(currentPen);
    previewPolygon->setBrush(currentBrush);
    previewPolygon->setOpacity(opacity);
    previewPolygon->setItemStyle(activeToolStyle);
    // Needed because finishPolygonInProgress leaves the shared preview open. The freehand case
    // below opens it again.
    previewPolygon->setClosed(true);
    previewArrow->setPen(currentPen);
    previewArrow->setOpacity(opacity);
    previewBrush->setPen(currentPen);
    previewBrush->setOpacity(opacity);
    previewHighlighter->setPen(roundPen(currentPen.color(), currentPen.widthF()));
    previewHighlighter->setOpacity(opacity);
    previewHighlighter->setItemStyle(activeToolStyle);

    switch (tool) {
    case Item::RectangleTool:
        previewPolygon->setPolygon(QPolygonF(QVector<QPointF>{pos}));
        showIn(this, previewPolygon);
        break;
    case Item::EllipseItem:
        // A click without a drag leaves this 1 x 1 rectangle, which finishShape rejects because a
        // side must be longer than 1.
        previewEllipse->setRect(QRectF(pos.x(), pos.y(), 1, 1));
        showIn(this, previewEllipse);
        break;
    case Item::LineItem:
        if (activeToolStyle == Item::LineStyle || activeToolStyle == Item::DashedLineStyle) {
            previewPolygon->setPolygon(QPolygonF(QVector<QPointF>{pos, pos}));
            showIn(this, previewPolygon);
        } else if (activeToolStyle == Item::ArrowStyle) {
            previewArrow->setLine(QLineF(pos, pos));
            showIn(this, previewArrow);
        }
        break;
    case Item::BrushItem:
        showIn(this, previewBrush);
        appendStrokePoint(pos, previewBrush);
        break;
    case Item::RegularPolygonTool:
        previewPolygon->setPolygon(Polygon::makeRegularPolygon(QRectF(pos, QSizeF(0, 0)), kStartSides));
        showIn(this, previewPolygon);
        break;
    case Item::FreehandPolygonTool: {
        // Shown on the first click; later clicks add to a preview that is already in the scene.
        if (polygonPoints.isEmpty())
            showIn(this, previewPolygon);
        QPoint p = pos;
        if (gridSnap) {
            p = QPoint(snapToGrid(pos.x(), kGridStep), snapToGrid(pos.y(), kGridStep));
            // The loose end becomes a fixed corner with this click, so it is put on the grid point
            // that was clicked.
            if (!polygonPoints.isEmpty())
                polygonPoints.last() = p;
        }
        // After click A the list is [A], a move makes it [A, M], and the next click makes it [A,
        // M, B]. M now stays as a corner and B is the loose end that the next move carries along.
        polygonPoints.append(p);
        previewPolygon->setPolygon(QPolygonF(QPolygon(polygonPoints)));
        previewPolygon->setClosed(false);
        previewPolygon->graphicsItem()->update();
        break;
    }
    case Item::HighLighterItem:
        if (activeToolStyle == Item::HighlightBrushStyle) {
            previewHighlighter->setBrush(Qt::NoBrush);
            appendStrokePoint(pos, previewHighlighter);
            showIn(this, previewHighlighter);
        } else if (activeToolStyle == Item::HighlightRectangleStyle) {
            previewHighlighter->setPen(roundPen(currentPen.color(), 1.0));
            previewHighlighter->setBrush(QBrush(currentPen.color(), Qt::SolidPattern));
            previewHighlighter->setPath(QPainterPath());
            showIn(this, previewHighlighter);
        }
        break;
    default:
        break;
    }
}

// Adds a point to strokePath, the one path the brush and the highlighter share, and copies it to
// the given preview. strokePathEmpty must be true when a new stroke starts, or it would be joined
// to the previous one; resetAfterRelease sees to that.
void Document::appendStrokePoint(QPoint pos, Item* stroke)
{
    // A point at exactly (0, 0) is left out of the stroke, as is any point without a preview.
    if (pos == QPoint(0, 0) || !stroke)
        return;
    if (strokePathEmpty) {
        // A click without a move still leaves a dot.
        strokePath.moveTo(pos);
        strokePath.lineTo(QPointF(pos) + kDotStep);
        strokePathEmpty = false;
    }
    strokePath.lineTo(pos);
    if (stroke->itemType() == Item::HighLighterItem)
        static_cast<HighLighter*>(stroke)->setPath(strokePath);
    else if (stroke->itemType() == Item::BrushItem)
        static_cast<Brush*>(stroke)->setPath(strokePath);
}

// Builds a new item from the preview and adds it with a command, then hides the preview for reuse.
// Shapes that are too small are dropped, but their preview is hidden all the same.
void Document::finishShape()
{
    const QPen pen = currentPen;
    const QBrush brush = currentBrush;
    switch (activeTool) {
    case Item::RectangleTool:
    case Item::RegularPolygonTool: {
        const QRectF bounds = previewPolygon->polygon().boundingRect().normalized();
        // Both sides must exceed the limit, so a flat drag of 20 x 1 makes no shape.
        if (bounds.width() > kMinShapeSide && bounds.height() > kMinShapeSide) {
            Polygon* shape = createPolygon(previewPolygon->polygon(), brush, pen, previewPolygon->opacity());
            shape->setClosed(true);
            new AddShapeCommand(this, shape, true);
        }
        hideFrom(this, previewPolygon);
        break;
    }
    case Item::EllipseItem: {
        // An ellipse dragged up or left has a negative width or height; without normalizing, the
        // size check would throw it away.
        const QRectF rect = previewEllipse->rect().normalized();
        if (rect.width() > kMinShapeSide && rect.height() > kMinShapeSide)
            new AddShapeCommand(this, createEllipse(rect, brush, pen, previewEllipse->opacity()), true);
        hideFrom(this, previewEllipse);
        previewBrush->setPath(QPainterPath());
        break;
    }
    case Item::TextItem:
        finishTextBox();
        break;
    case Item::LineItem:
        if (activeToolStyle == Item::LineStyle || activeToolStyle == Item::DashedLineStyle) {
            const QPolygonF ends = previewPolygon->polygon();
            // Lines are judged by length instead of by their sides, because a level or upright
            // line has a side of zero.
            if (ends.size() >= 2 && QLineF(ends.at(0), ends.at(1)).length() > kMinShapeSide) {
                Line* line = createLine(QLineF(ends.at(0), ends.at(1)), pen, previewPolygon->opacity());
                line->setItemStyle(activeToolStyle);
                new AddShapeCommand(this, line, true);
            }
            hideFrom(this, previewPolygon);
        } else if (activeToolStyle == Item::ArrowStyle) {
            if (previewArrow->line().length() > kMinShapeSide)
                new AddShapeCommand(this, createArrowLine(previewArrow->line(), pen, previewArrow->opacity()), true);
            hideFrom(this, previewArrow);
        }
        break;
    case Item::BrushItem:
        // No minimum size here: a single click is meant to leave a dot.
        new AddShapeCommand(this, createBrush(previewBrush->path(), brush, pen, previewBrush->opacity()), true);
        previewBrush->setPath(QPainterPath());
        hideFrom(this, previewBrush);
        break;
    case Item::FreehandPolygonTool:
        // Runs at each release of the polygon tool. With clicks A, B, C and one more within 10
        // units of A, the shape is committed; otherwise it stays in progress and waits for the
        // next click.
        if (polygonPoints.size() > 1 && nearPoint(polygonPoints.last(), polygonPoints.first(), kCloseOnRelease))
            finishPolygonInProgress();
        break;
    case Item::HighLighterItem:
        if (activeToolStyle == Item::HighlightBrushStyle || activeToolStyle == Item::HighlightRectangleStyle) {
            // The pen comes from the preview and not from currentPen, because a stroke drawn with
            // the right button carries the fill colour there.
            HighLighter* stroke =
                createHighlighter(previewHighlighter->path(), previewHighlighter->pen(), previewHighlighter->opacity());
            if (activeToolStyle == Item::HighlightBrushStyle)
                stroke->setBrush(Qt::NoBrush);
            stroke->setItemStyle(activeToolStyle);
            new AddShapeCommand(this, stroke, true);
        }
        previewHighlighter->setPath(QPainterPath());
        hideFrom(this, previewHighlighter);
        break;
    default:
        break;
    }
}

void Document::finishTextBox()
{
    // Held by a unique_ptr so that the text is deleted if the link dialog is cancelled or returns
    // an empty field.
    auto text = std::unique_ptr<Text>(createText(Text::placeholderHtml(), opacity));
    text->setPos(pressPos);
    text->setRect(textBoxRect);
    if (activeToolStyle == Item::UrlTextStyle) {
        QString display, url;
        const bool accepted = m_host && m_host->runHyperlinkDialog(&display, &url);
        if (accepted && !display.isEmpty() && !url.isEmpty()) {
            text->setHtml(display);
            text->setUrlLink(url);
            text->setUrlMode(true, this);
            int width = int(textBoxRect.width());
            // A click gives a width of 0 and a leftward drag can give a negative one; both become
            // 100, as does 4, while 5 is kept.
            if (width <= kMinUrlTextWidth)
                width = kDefaultUrlTextWidth;
            text->setTextWidth(width);
            // Rendered as every later step of the text renders it (an edit, its undo): otherwise
            // the link changes size the first time it is edited or undone.
            text->scaleFontSizes(text->toHtml());
            // Ownership leaves the unique_ptr before the command is made, so the text is not
            // deleted at the end of this block. The plain pointer is kept to set the width again
            // after the add.
            Text* added = text.release();
            new AddShapeCommand(this, added, true);
            added->setTextWidth(width);
        }
    } else {
        text->setDefaultTextColor(Qt::black);
        Text* opened = text.get();
        // m_newText owns the text while it is being edited. commitEdit passes it to a command if
        // it is accepted, and discardNewText deletes it otherwise, so it must be stored before the
        // editor opens.
        m_newText = std::move(text);
        editText(opened, true);
    }
    // Cleared at the end because editText above still reads it to size the editor.
    textBoxRect = QRectF();
}

// Commits the polygon with the closed flag the caller has set on the preview, unless the ends are
// near enough to close it anyway. With fewer than two points it returns and leaves the points as
// they are.
void Document::finishPolygonInProgress()
{
    if (polygonPoints.size() < 2)
        return;
    const QBrush brush = currentBrush;
    const QPen pen(QBrush(currentPen.color(), Qt::SolidPattern), currentPen.widthF(), Qt::SolidLine, Qt::SquareCap,
                   Qt::RoundJoin);
    QVector<QPoint> points = polygonPoints;
    // The last point followed the mouse; the clicks made the others.
    points.removeLast();
    // Example: the first point is (100, 100) and the last fixed one (112, 95). The distances of 12
    // and 5 are within 15, so the last point is dropped and the outline closes on the first.
    if (points.size() > 1 && nearPoint(points.last(), points.first(), kCloseOnCommit)) {
        points.removeLast();
        previewPolygon->setClosed(true);
    }
    if (points.size() >= 2) {
        Polygon* shape = createPolygon(QPolygonF(QPolygon(points)), brush, pen, previewPolygon->opacity());
        shape->setClosed(previewPolygon->isClosed());
        new AddShapeCommand(this, shape, true);
    }
    // The clean-up also runs when too few points were left for a shape. polygonPoints must end up
    // empty, since that is how startShape knows a new polygon begins.
    hideFrom(this, previewPolygon);
    previewPolygon->setPolygon(QPolygonF());
    previewPolygon->setClosed(false);
    polygonPoints.clear();
}

// Sets the list and the preview together. They have to match, because followPolygon reads the
// points from the preview and writes them back to the list.
void Document::setPolygonInProgress(const QPolygon& points)
{
    polygonPoints = QVector<QPoint>(points.begin(), points.end());
    previewPolygon->setPolygon(QPolygonF(points));
    update();
}

} // namespace KX
