#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantMap>

namespace KX {

class GraphicsScene;

// The description maps a workbook writes for itself and for each of its slides into files.
class SlideMaps
{
public:
    // "owner" is the account's display name, never the login name of the machine; it is left out
    // when the display name is empty.
    static QVariantMap workbookDescription(const QString& fileName, int slideIndex, const QString& clientInfo,
                                           const QString& ownerDisplayName, const QDateTime& now);
    // "type" carries the slide's kind (1 for a diagram slide); absent for a normal slide.
    static QVariantMap slideForFile(GraphicsScene* scene, const QString& name, int position);
};

} // namespace KX
