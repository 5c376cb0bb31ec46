#pragma once

#include <QPixmap>

// The main display as a picture, through the X server. False when the grab gave nothing.
bool grabMainDisplay(QPixmap* picture);
