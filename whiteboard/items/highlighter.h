#pragma once

#include "whiteboard/items/documentitem.h"

#include <QPainterPath>

namespace KX {

// A highlighter stroke or area: multiplies its pen colour into what lies below it.
class HighLighter : public DocumentItem
{
    Q_OBJECT

public:
    HighLighter(int id, int style, ItemSlide* scene, const QPainterPath& path);

    void setPath(const QPainterPath& path);
    QPainterPath path() const { return m_path; }

    Item* clone() const override;
    int itemType() const override { return HighLighterItem; }
    QString typeName() const override { return QStringLiteral("HighLighter"); }
    void setPen(const QPen& pen) override;
    void setBrush(const QBrush& brush) override;
    QRectF rect() const override { return boundingRect(); }
    void setRect(const QRectF& rect) override;
    QList<QRectF> handleRects() const override;
    void mirrorHorizontal() override;
    void mirrorVertical() override;
    QVariantMap toMap() const override;
    void fromMap(const QVariantMap& map) override;
    QRectF selectionRect() const override;
    QPolygonF outlinePolygon() const override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // Scales `poly` so its bounding rectangle follows the change from `from` to `to`, keeping the
    // corner whose two edges did not move (the item origin when none stayed).
    static QPolygonF scaledKeepingCorner(const QPolygonF& poly, qreal sx, qreal sy, const QRectF& from, const QRectF& to);

private:
    QPainterPath m_path;
};

} // namespace KX
