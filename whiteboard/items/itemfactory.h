#pragma once

#include <QString>
#include <QVariantMap>

namespace KX {

class Item;
class ItemSlide;

// Builds the item a property map describes, as replay and paste need it: the class from "type",
// then the whole map loaded into it. A connector ("type" 15) is joined to the diagram items whose
// ids "si" and "ei" name on `slide`. Null for a type that has no item class here and for a
// connector whose ends are not on the slide.
class ItemFactory
{
public:
    static Item* fromMap(int itemId, const QVariantMap& map, ItemSlide* slide, QString* error = nullptr);

    // Item kinds built above this layer (the video item) are made by the maker their layer
    // registers; null unregisters.
    using Maker = Item* (*)(int itemId, ItemSlide* slide);
    static void registerMaker(int type, Maker maker);
};

} // namespace KX
