#include "engine/capture/desktopimage.h"

namespace KX {

namespace {

class PlainDesktopImage : public DesktopImage
{
public:
    void Restore() override {}
    void Hide() override {}
};

} // namespace

std::unique_ptr<DesktopImage> DesktopImage::Create()
{
    return std::make_unique<PlainDesktopImage>();
}

} // namespace KX
