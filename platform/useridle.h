#pragma once

namespace Platform {

// Seconds since the user's last keyboard or pointer input on the X display (the XScreenSaver
// extension); 0 when there is no display or no extension.
unsigned int userIdleSeconds();

} // namespace Platform
