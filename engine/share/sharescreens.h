#pragma once

#include <QPoint>
#include <QRect>
#include <QVector>

namespace KX {

// The screens as the capture engine sees them (DisplayContext's screen source), so that the
// chooser, the region overlay and the outline agree with what is captured; tests replace the
// source with screens of their own.
namespace ShareScreens {

int Count();
int Primary();
QRect Geometry(int screen);
QVector<QRect> Geometries();
// The first screen whose geometry holds the point; -1 for none.
int ScreenAt(const QPoint& point);
// As ScreenAt, but the primary screen when no screen holds the point.
int ScreenOrPrimary(const QPoint& point);
// The bounding rectangle of all screens.
QRect Desktop();

} // namespace ShareScreens

} // namespace KX
