#pragma once

#include <QString>
#include <QVariantMap>

namespace KX {

class Item;
class ItemSlide;

// Builds the item a property map describes, as replay and paste need it: the class from "type",
// then the whole map loaded into it. Null for a type that has no item class here.
class ItemFactory
{
public:
    static Item* fromMap(int itemId, const QVariantMap& map, ItemSlide* slide, QString* error = nullptr);
};

} // namespace KX
