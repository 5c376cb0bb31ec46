#pragma once

#include "whiteboard/items/boundedimage.h"

#include <QFont>
#include <QString>
#include <QtGlobal>

namespace KX {

class Item;
class Text;

// What an item needs of the slide it lies on. The slide (one layer up) implements it, so the items
// never see the slide's own classes; the slide in turn passes on what it knows of its window.
class ItemSlide
{
public:
    virtual ~ItemSlide() = default;

    virtual int nextItemId() = 0;
    virtual int itemSlideId() const = 0;
    virtual int workbookId() const = 0;
    // Shapes go only onto a normal slide, not onto a diagram slide.
    virtual bool takesDocumentItems() const = 0;
    // Diagram items go only onto a diagram slide.
    virtual bool takesDiagramItems() const { return false; }
    // The item with that id on this slide, or null; connectors read from maps find their ends so.
    virtual Item* itemOnSlide(int itemId) { Q_UNUSED(itemId); return nullptr; }
    // Picture memory still free on this slide when `replacing` gives up its pictures (null: none).
    virtual qint64 pictureBytesLeft(const Item* replacing) { Q_UNUSED(replacing); return BoundedImage::kMaxBytes; }
    // One line for the process log at the debug level.
    virtual void itemDebugLog(const QString& line) = 0;

    // Window state that text items read.
    virtual double uiScale() const = 0;
    virtual QFont currentTextFont() const = 0;
    virtual QString linkRewriteRules() const = 0;
    virtual bool isDuplicatingSlide() const = 0;
    virtual bool viewAllowsEditing() const = 0;
    virtual void setUrlLinksEnabled(bool on) = 0;

    // Requests a text item makes of its slide.
    virtual void showUrlToolbarFor(Text* item) = 0;
    virtual void openUrl(const QString& url, bool forEveryone) = 0;
    virtual void editText(Text* item) = 0;
    virtual void editUrlLink(Text* item) = 0;
};

} // namespace KX
