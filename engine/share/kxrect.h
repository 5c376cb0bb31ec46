#pragma once

#include <QList>
#include <QMetaType>
#include <QRect>
#include <QString>

namespace KX {

// One shared region or mask of the region overlay, in that overlay's coordinates. The rectangle
// may be unnormalised after a resize; hit tests and layout use its normalised form.
struct KxRect
{
    QRect rect;
    bool enabled = true;
    QString label;
};

} // namespace KX

Q_DECLARE_METATYPE(KX::KxRect)
Q_DECLARE_METATYPE(QList<KX::KxRect>)
