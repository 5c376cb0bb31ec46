#pragma once

#include <QPixmap>
#include <QString>

namespace KX {

// The region overlay's picture of the given name under ":/Images/Resources/"; while the
// application carries no such resource, a drawn stand-in of the same meaning (an arrow along the
// direction the name gives, a round handle, a cancel cross), so no control is ever invisible.
QPixmap SharePixmap(const QString& name);

} // namespace KX
