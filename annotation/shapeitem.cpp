#include "annotation/shapeitem.h"

#include <QTextDocument>

ShapeItem::ShapeItem() = default;

ShapeItem::~ShapeItem() = default;
