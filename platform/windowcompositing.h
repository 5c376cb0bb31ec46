#pragma once

namespace Platform {

// True when a compositing manager runs on the display, so that translucent windows blend with what
// lies below them; without one their transparent pixels show as black.
bool hasCompositingManager();

} // namespace Platform
