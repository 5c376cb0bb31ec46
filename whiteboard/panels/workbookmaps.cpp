// The maps a workbook describes itself and its slides with, and reading them back from a file.
#include "whiteboard/panels/workbook.h"

#include "whiteboard/document/graphicsscene.h"
#include "whiteboard/document/graphicsview.h"
#include "whiteboard/document/slidemaps.h"
#include "whiteboard/document/whiteboardhost.h"
#include "whiteboard/panels/workbookhost.h"
#include "whiteboard/stream/wbnetworkimpl.h"

#include <QDateTime>
#include <QMap>

namespace KX {

namespace {
const QString kModifiedMark = QStringLiteral("*");
} // namespace

void Workbook::debugLog(const QString& line) const
{
    if (m_window && m_window->slideHost())
        m_window->slideHost()->debugLogMessage(line);
}

QVariantMap Workbook::documentMap(const QString& fileName, const QString& clientInfo) const
{
    const GraphicsScene* current = currentView();
    // The account's display name, never the machine's login name.
    const QString owner = m_window && m_window->slideHost() ? m_window->slideHost()->accountDisplayName() : QString();
    return SlideMaps::workbookDescription(fileName, current ? current->slideId : -1, clientInfo, owner,
                                          QDateTime::currentDateTime());
}

void Workbook::writeDocumentInfo(WbNetworkImpl* sink, const QString& fileName, const QString& clientInfo, bool full)
{
    if (!sink)
        return;
    sink->sendSlideMap(m_id, -1, full ? documentMap(fileName, clientInfo) : QVariantMap());
}

void Workbook::writeCurrentSlideInfo(WbNetworkImpl* sink, GraphicsScene* scene, bool full)
{
    if (!sink || !scene)
        return;
    QString workbookName = m_window ? m_window->currentWorkbookName() : QString();
    if (workbookName.endsWith(kModifiedMark))
        workbookName.chop(kModifiedMark.size());
    QVariantMap map;
    if (full) {
        const int position = indexOf(scene->firstView());
        map = SlideMaps::slideForFile(scene, tabText(position), position);
    }
    map.insert(QStringLiteral("workbookName"), workbookName);
    map.insert(QStringLiteral("slideName"), tabText(currentIndex()));
    sink->sendSlideMap(m_id, scene->slideId, map);
}

void Workbook::saveAdditionalInfo(WbNetworkImpl* sink, int workbookId, const QString& fileName,
                                  const QString& clientInfo, bool full)
{
    if (!sink)
        return;
    QVariantMap map;
    if (full) {
        this->fileName = fileName;
        map = documentMap(fileName, clientInfo);
    }
    debugLog(QStringLiteral("workbook: DocumentInfo workbookId:%1, workbookInfoMap count: %2").arg(workbookId).arg(map.size()));
    sink->sendSlideMap(workbookId, -1, map);
    debugLog(QStringLiteral("workbook: slides info"));
    for (QWidget* view : m_slides) {
        auto* graphicsView = qobject_cast<GraphicsView*>(view);
        GraphicsScene* scene = graphicsView ? graphicsView->graphicsScene() : nullptr;
        const int position = indexOf(view);
        if (!scene || position < 0)
            continue;
        debugLog(QStringLiteral("workbook: indexOf(view): %1").arg(position));
        const QVariantMap slideMap = full ? SlideMaps::slideForFile(scene, tabText(position), position) : QVariantMap();
        debugLog(QStringLiteral("workbook: DocumentInfo sceneid:%1, workbookInfoMap count: %2")
                     .arg(scene->slideId)
                     .arg(slideMap.size()));
        sink->sendSlideMap(workbookId, scene->slideId, slideMap);
    }
}

void Workbook::loadSlidesInfo(const QString& path)
{
    QMap<int, GraphicsView*> byPosition;
    for (QWidget* view : m_slides) {
        auto* graphicsView = qobject_cast<GraphicsView*>(view);
        if (!graphicsView || !graphicsView->graphicsScene())
            continue;
        graphicsView->graphicsScene()->applySlideInfo(m_id);
        fileName = path;
        byPosition.insert(graphicsView->position, graphicsView);
    }
    while (count() > 0)
        removeTab(0);
    for (GraphicsView* view : byPosition)
        addTab(view, view->name);
    name = path;
}

} // namespace KX
