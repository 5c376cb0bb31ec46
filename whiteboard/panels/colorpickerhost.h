#pragma once

class QColor;

namespace KX {

// What the colour picker needs of the whiteboard window, which implements it a layer up.
class ColorPickerHost
{
public:
    virtual ~ColorPickerHost() = default;

    // True while the window itself sets the swatches from a tool or a selection: the picker then
    // does not report the primary colour back.
    virtual bool isUpdatingColors() const = 0;
    // The fill colour chosen on the picker's secondary swatch.
    virtual void setCurrentSecondaryColor(const QColor& color) = 0;
    // The picker's size changed with its grid: the embedded view is redrawn.
    virtual void requestQmlViewUpdate() = 0;
};

} // namespace KX
