/*
 * Builds on the shared slide view, turning dragging off and having the viewport report moves
 * without a pressed button.
 */
#include "whiteboard/document/documentview.h"

#include "whiteboard/document/document.h"

namespace KX {

DocumentView::DocumentView(WhiteboardHost* window, SlideWorkbook* workbook, Document* document, const QString& name)
    : GraphicsView(window, workbook, document, name), document(document)
{
    setDragMode(QGraphicsView::NoDrag);
    viewport()->setMouseTracking(true);
}

} // namespace KX
