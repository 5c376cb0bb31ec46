/*
 * Grabs the whole primary screen, which is what window id 0 means to grabWindow().
 */
#include "core/desktop/screengrab.h"

#include <QGuiApplication>
#include <QScreen>

bool grabMainDisplay(QPixmap* picture)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || !picture)
        return false;
    *picture = screen->grabWindow(0);
    return !picture->isNull();
}
