// A normal build has no actions that fake a call state and no "Connect" menu.
#include "whiteboard/window/sharedwhiteboard.h"

namespace KX {

bool SharedWhiteBoard::testActionsBuilt()
{
    return false;
}

void SharedWhiteBoard::installTestActions() {}

} // namespace KX
