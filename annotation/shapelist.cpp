#include "annotation/shapelist.h"

#include <algorithm>
#include <utility>

ShapeItem* ShapeList::append(std::unique_ptr<ShapeItem> shape)
{
    m_shapes.push_back(std::move(shape));
    return m_shapes.back().get();
}

bool ShapeList::remove(const ShapeItem* shape)
{
    const auto found = std::find_if(m_shapes.begin(), m_shapes.end(),
                                    [shape](const std::unique_ptr<ShapeItem>& item) { return item.get() == shape; });
    if (found == m_shapes.end())
        return false;
    m_shapes.erase(found);
    return true;
}

void ShapeList::clear()
{
    m_shapes.clear();
}

std::vector<std::unique_ptr<ShapeItem>> ShapeList::takeAll()
{
    return std::exchange(m_shapes, {});
}

bool ShapeList::contains(const ShapeItem* shape) const
{
    return shape && std::any_of(m_shapes.begin(), m_shapes.end(),
                                [shape](const std::unique_ptr<ShapeItem>& item) { return item.get() == shape; });
}

ShapeItem* ShapeList::last() const
{
    return m_shapes.empty() ? nullptr : m_shapes.back().get();
}
