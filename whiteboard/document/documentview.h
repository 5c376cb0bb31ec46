#pragma once

#include "whiteboard/document/graphicsview.h"

namespace KX {

class Document;

// The view of a normal slide: starts without rubber band and tracks the mouse for the pointer.
class DocumentView : public GraphicsView
{
    Q_OBJECT

public:
    DocumentView(WhiteboardHost* window, SlideWorkbook* workbook, Document* document, const QString& name);

    Document* document;
};

} // namespace KX
