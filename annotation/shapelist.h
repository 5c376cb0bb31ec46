#pragma once

#include "annotation/shapeitem.h"

#include <memory>
#include <vector>

// The shapes of one canvas in the order they were made. The list owns them: a shape taken out,
// or dropped by clear(), is destroyed.
class ShapeList
{
public:
    ShapeItem* append(std::unique_ptr<ShapeItem> shape);
    // False when the shape is not in the list (then nothing happens).
    bool remove(const ShapeItem* shape);
    void clear();
    // Every shape, in order, taken out of the list (which is empty after) and handed over.
    std::vector<std::unique_ptr<ShapeItem>> takeAll();

    bool contains(const ShapeItem* shape) const;
    ShapeItem* last() const;
    ShapeItem* at(int index) const { return m_shapes.at(size_t(index)).get(); }
    int size() const { return int(m_shapes.size()); }
    bool isEmpty() const { return m_shapes.empty(); }

private:
    std::vector<std::unique_ptr<ShapeItem>> m_shapes;
};
