/*
 * Builds a diagram slide's view and keeps a typed scene pointer, null for other scene classes.
 */
#include "whiteboard/document/bpmnview.h"

#include "whiteboard/document/bpmnscene.h"

namespace KX {

BpmnView::BpmnView(WhiteboardHost* window, SlideWorkbook* workbook, QGraphicsScene* scene)
    : GraphicsView(window, workbook, scene, QStringLiteral("BPMN Slide")), bpmnScene(qobject_cast<BpmnScene*>(scene))
{
}

} // namespace KX
