#pragma once

#include <memory>

namespace KX {

// Swaps the desktop picture for a plain one while sharing (a photograph costs many tiles
// whenever a window moves over it) and puts it back afterwards.
class DesktopImage
{
public:
    virtual ~DesktopImage() = default;
    virtual void Restore() = 0;
    virtual void Hide() = 0;

    // The one this platform uses: it changes nothing, since replacing a user's wallpaper
    // behind their back is intrusive and no desktop offers a common way to do it.
    static std::unique_ptr<DesktopImage> Create();
};

} // namespace KX
