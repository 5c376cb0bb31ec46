#pragma once

#include "whiteboard/items/bpmn/bpmnitem.h"

#include <QPainterPath>

namespace KX {

// The rounding of a rounded outline's corners, in percent of its size; a label is drawn only
// inside a shape whose sides are longer than kLabelMinSide.
constexpr qreal kCornerPercent = 15;
constexpr qreal kLabelMinSide = 10;

// A diagram shape whose outline is a path built from the rectangle the user dragged: activity,
// gateway, artefact. Geometry, hit shape and the map form are shared; each kind builds its path.
class BpmnPathItem : public BpmnItem
{
    Q_OBJECT

public:
    BpmnPathItem(int id, int style, ItemSlide* scene);

    QRectF rect() const override { return m_path.boundingRect(); }
    QVariantMap toMap() const override;
    void fromMap(const QVariantMap& map) override;
    QRectF selectionRect() const override;
    QPolygonF outlinePolygon() const override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override { return m_path; }

    const QPainterPath& path() const { return m_path; }

protected:
    // setRect of the subclasses: stores the rectangle the outline was built from, so the map can
    // carry it and a reader rebuilds the same outline (curves included) and label.
    void setOutline(const QPainterPath& path, const QRectF& builtFrom);
    void copyShapeTo(BpmnPathItem* copy) const;

    QPainterPath m_path;

private:
    QRectF m_builtFrom;
    bool m_hasBuiltFrom = false;
};

} // namespace KX
