/*
 * Sets the menu's window flags once, at construction, before it is ever shown.
 */
#include "whiteboard/panels/toolbuttonmenu.h"

namespace KX {

ToolButtonMenu::ToolButtonMenu(QWidget* parent)
    : QMenu(parent)
{
    setWindowFlags(Qt::BypassGraphicsProxyWidget | Qt::CustomizeWindowHint);
}

} // namespace KX
