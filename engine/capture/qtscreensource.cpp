#include "engine/capture/qtscreensource.h"

#include <QGuiApplication>
#include <QScreen>

namespace KX {

int QtScreenSource::ScreenCount() const
{
    return QGuiApplication::screens().size();
}

int QtScreenSource::PrimaryScreen() const
{
    const int index = QGuiApplication::screens().indexOf(QGuiApplication::primaryScreen());
    return index < 0 ? 0 : index;
}

QRect QtScreenSource::ScreenGeometry(int index) const
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    return index >= 0 && index < screens.size() ? screens[index]->geometry() : QRect();
}

bool QtScreenSource::IsScreenEnabled(int index) const
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    return index >= 0 && index < screens.size() && !screens[index]->geometry().isEmpty();
}

QRect QtScreenSource::AvailableGeometry(int index) const
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    return index >= 0 && index < screens.size() ? screens[index]->availableGeometry() : QRect();
}

} // namespace KX
