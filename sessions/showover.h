#pragma once

#include <QWidget>

// The small dialogs and wizards come up in front of `parent` (none: a window of their own), kept on
// top while they block the application, active and with the focus.
inline void showOver(QWidget* window, QWidget* parent)
{
    window->setParent(parent, window->windowFlags());
    if (window->windowModality() == Qt::ApplicationModal)
        window->setWindowFlags(window->windowFlags() | Qt::WindowStaysOnTopHint);
    window->show();
    window->activateWindow();
    window->setFocus();
}
