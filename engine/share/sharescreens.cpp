/*
 * Answers questions about screens by asking DisplayContext for its source anew on each call, so a
 * replaced source takes effect at once. Without a source there are no screens: the count is 0, the
 * primary -1 and geometries are null. The searches and the desktop rectangle build on Count and
 * Geometry and inherit this.
 */
#include "engine/share/sharescreens.h"

#include "engine/capture/displaycontext.h"
#include "engine/capture/iscreensource.h"

namespace KX {

namespace ShareScreens {

int Count()
{
    const IScreenSource* source = DisplayContext::GetScreenSource();
    return source ? source->ScreenCount() : 0;
}

int Primary()
{
    const IScreenSource* source = DisplayContext::GetScreenSource();
    return source && source->ScreenCount() > 0 ? source->PrimaryScreen() : -1;
}

QRect Geometry(int screen)
{
    const IScreenSource* source = DisplayContext::GetScreenSource();
    if (!source || screen < 0 || screen >= source->ScreenCount())
        return QRect();
    return source->ScreenGeometry(screen);
}

QVector<QRect> Geometries()
{
    QVector<QRect> result;
    for (int i = 0; i < Count(); ++i)
        result.append(Geometry(i));
    return result;
}

int ScreenAt(const QPoint& point)
{
    for (int i = 0; i < Count(); ++i) {
        if (Geometry(i).contains(point))
            return i;
    }
    return -1;
}

int ScreenOrPrimary(const QPoint& point)
{
    const int screen = ScreenAt(point);
    return screen >= 0 ? screen : Primary();
}

QRect Desktop()
{
    // Uniting with a null rectangle gives the other one, so the first screen sets the start.
    QRect all;
    for (int i = 0; i < Count(); ++i)
        all |= Geometry(i);
    return all;
}

} // namespace ShareScreens

} // namespace KX
