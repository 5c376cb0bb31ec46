/*
 * Draws a small grip and turns mouse events on it into signals; it changes no item itself.
 * placeOn() sets its position and angle, and the kind given at construction selects the cursor.
 */
#include "whiteboard/document/itemhandle.h"
#include "core/desktop/pictures.h"

#include <QCursor>
#include <QGraphicsScene>
#include <QPainter>
#include <QPixmap>

#include <cmath>

namespace KX {

namespace {
constexpr qreal kHalfSide = 3.5;
constexpr qreal kAnchorEpsilon = 1e-12;
constexpr qreal kHandleZ = 10000;
} // namespace

ItemHandle::ItemHandle(QGraphicsScene* scene, int kind, int shape)
    : QObject(nullptr), QGraphicsEllipseItem(nullptr), m_handleType(kind), m_handleShape(shape)
{
    // setFlags() replaces the whole set, so the handle is neither movable nor selectable by
    // itself.
    setFlags(QGraphicsItem::ItemIgnoresParentOpacity);
    setBrush(QBrush(Qt::white, Qt::SolidPattern));
    QPen pen(Qt::black);
    // A cosmetic pen keeps the outline's width the same at every zoom.
    pen.setCosmetic(true);
    setPen(pen);
    setZValue(kHandleZ);
    if (scene)
        scene->addItem(this);
    updateCursor();
}

// Only the rectangle's centre counts, not its size: (10, 20, 40, 10) has its centre at (30, 25)
// and gives a handle at (26.5, 21.5) with sides of 7. Turning about that centre keeps the handle
// in place.
void ItemHandle::placeOn(const QRectF& rect, double angle)
{
    const QPointF c = rect.center();
    setRect(QRectF(c.x() - kHalfSide, c.y() - kHalfSide, 2 * kHalfSide, 2 * kHalfSide));
    setTransformOriginPoint(c);
    setRotation(angle);
}

void ItemHandle::updateCursor()
{
    switch (m_handleType) {
    case Rotation: {
        const QPixmap picture = KX::PicturePixmap(QStringLiteral("rotate-cursor.png"));
        if (!picture.isNull())
            setCursor(QCursor(picture, picture.width() / 2, picture.height() / 2));
        else
            setCursor(Qt::CrossCursor);
        break;
    }
    case TopLeft:
    case BottomRight: setCursor(Qt::SizeFDiagCursor); break;
    case TopRight:
    case BottomLeft: setCursor(Qt::SizeBDiagCursor); break;
    case Top:
    case Bottom: setCursor(Qt::SizeVerCursor); break;
    case Right:
    case Left: setCursor(Qt::SizeHorCursor); break;
    case Point: setCursor(Qt::PointingHandCursor); break;
    default: break;
    }
}

void ItemHandle::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setPen(pen());
    painter->setBrush(brush());
    const QRectF r = rect();
    // A hidden handle (an empty rect) draws nothing.
    if (r.isEmpty())
        return;
    // An anchor at the origin counts as unset and gets no line. The line comes before the shape,
    // so the filled shape covers its end.
    if (m_handleType == Rotation && (std::fabs(m_anchorPoint.x()) > kAnchorEpsilon || std::fabs(m_anchorPoint.y()) > kAnchorEpsilon))
        painter->drawLine(r.center(), m_anchorPoint);
    if (m_handleShape == Square)
        painter->drawRect(r);
    else if (m_handleShape == Round)
        painter->drawEllipse(r);
}

// The base handlers are not called: for an item neither movable nor selectable they would ignore
// the press, and no moves or release would follow.
void ItemHandle::mousePressEvent(QGraphicsSceneMouseEvent* event) { emit handleClicked(event); }
void ItemHandle::mouseMoveEvent(QGraphicsSceneMouseEvent* event) { emit handleMoved(event); }
void ItemHandle::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) { emit handleReleased(event); }

} // namespace KX
