#pragma once

#include <QObject>
#include <QPen>

class AnnotationToolbar;
class CAnnotationEngine;
class QPainter;
class QWidget;
class ShapeList;
struct ShapeItem;

// Holds the shape selected on a canvas in edit mode and paints its selection. Nothing selects a
// shape yet, so in edit mode there is nothing to paint and nothing to delete.
class ShapeEditor : public QObject
{
    Q_OBJECT

public:
    ShapeEditor(CAnnotationEngine* host, AnnotationToolbar* toolbar, QWidget* canvas);

    void setShapeList(const ShapeList* shapes) { m_shapes = shapes; }
    // The selected shape while it is still in the list; none otherwise.
    ShapeItem* selectedShape() const;
    void paintSelection(QPainter* painter) const;

private:
    const ShapeList* m_shapes = nullptr;
    ShapeItem* m_selection = nullptr;
    QPen m_handlePen;
};
