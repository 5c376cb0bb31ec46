/*
 * Collects workbook and slide properties into variant maps under fixed keys. Nothing is stored or
 * changed here; the slide's map is read from the scene at the moment of the call, so it describes
 * the slide as it stands then.
 */
#include "whiteboard/document/slidemaps.h"

#include "whiteboard/document/graphicsscene.h"
#include "whiteboard/document/undostack.h"

namespace KX {

QVariantMap SlideMaps::workbookDescription(const QString& fileName, int slideIndex, const QString& clientInfo,
                                           const QString& ownerDisplayName, const QDateTime& now)
{
    QVariantMap map;
    map.insert(QStringLiteral("fileName"), fileName);
    // Stored as text in 24-hour form, such as 14:07:09 for the time part, and without a time zone.
    map.insert(QStringLiteral("dateCreated"), now.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    map.insert(QStringLiteral("slideIndex"), slideIndex);
    map.insert(QStringLiteral("canSave"), true);
    map.insert(QStringLiteral("canPrint"), true);
    map.insert(QStringLiteral("canEdit"), true);
    map.insert(QStringLiteral("clientInfo"), clientInfo);
    if (!ownerDisplayName.isEmpty())
        map.insert(QStringLiteral("owner"), ownerDisplayName);
    return map;
}

// The scene and its undo stack must exist; neither is checked.
QVariantMap SlideMaps::slideForFile(GraphicsScene* scene, const QString& name, int position)
{
    QVariantMap map;
    map.insert(QStringLiteral("name"), name);
    map.insert(QStringLiteral("thumbnail"), scene->getThumbnailArray());
    map.insert(QStringLiteral("undoIndex"), scene->getUndoStack()->index());
    // Goes beside the current index, which may differ from it. A negative value is what
    // setHiddenIndex() takes to bring back the ordinary history view.
    map.insert(QStringLiteral("undoIndexLimit"), scene->getUndoStack()->hiddenIndex());
    map.insert(QStringLiteral("position"), position);
    map.insert(QStringLiteral("slideRect"), scene->sceneRect());
    // The reader builds a slide of this kind; a normal slide leaves it out, as files always have.
    if (scene->slideKind() != 0)
        map.insert(QStringLiteral("type"), scene->slideKind());
    return map;
}

} // namespace KX
