#pragma once

#include "whiteboard/document/graphicsview.h"

namespace KX {

class BpmnScene;

// The view of a diagram slide.
class BpmnView : public GraphicsView
{
    Q_OBJECT

public:
    BpmnView(WhiteboardHost* window, SlideWorkbook* workbook, QGraphicsScene* scene);

    BpmnScene* bpmnScene;
};

} // namespace KX
