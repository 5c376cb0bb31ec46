#pragma once

#include <QAccessible>
#include <QString>
#include <QToolBar>

namespace KX {

// Gives a tool bar its title in the language in force. A screen reader's view of a tool bar
// keeps the title it had when the bar was first read; dropping that view makes the next reading
// take the new title.
inline void setToolBarTitle(QToolBar* bar, const QString& title)
{
    if (!bar || bar->windowTitle() == title)
        return;
    bar->setWindowTitle(title);
    if (QAccessible::isActive())
        if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(bar))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
}

} // namespace KX
