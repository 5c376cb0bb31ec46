#include "core/services/windowgeometry.h"

#include <QWidget>

bool restoreWindowGeometry(QWidget* window, const QByteArray& saved, Qt::WindowFlags flags)
{
    window->setWindowFlags(flags);
    return !saved.isEmpty() && window->restoreGeometry(saved);
}
