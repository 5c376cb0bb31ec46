#include "annotation/shapeeditor.h"

#include "annotation/shapelist.h"

#include <QPainter>
#include <QWidget>

namespace {
constexpr int kHandlePenWidth = 2;
const QColor kHandleFill(255, 100, 110, 80);
} // namespace

ShapeEditor::ShapeEditor(CAnnotationEngine*, AnnotationToolbar*, QWidget* canvas)
    : QObject(canvas)
    , m_handlePen(Qt::red, kHandlePenWidth, Qt::DotLine)
{
}

ShapeItem* ShapeEditor::selectedShape() const
{
    return m_shapes && m_shapes->contains(m_selection) ? m_selection : nullptr;
}

void ShapeEditor::paintSelection(QPainter* painter) const
{
    const ShapeItem* shape = selectedShape();
    if (!shape)
        return;
    painter->setPen(m_handlePen);
    painter->setBrush(Qt::NoBrush);
    if (shape->bounds.width() > 0 && shape->bounds.height() > 0)
        painter->drawRect(shape->bounds);
    painter->setBrush(kHandleFill);
    painter->drawEllipse(shape->handleB);
    painter->drawEllipse(shape->handleA);
}
