// The slots of the form's actions and the slide callbacks that editing, files, pictures and
// presenting fill in; what is here is what the window does with them on its own.
#include "whiteboard/window/sharedwhiteboard.h"

#include "whiteboard/document/document.h"
#include "whiteboard/panels/colorpicker.h"
#include "whiteboard/panels/workbook.h"
#include "whiteboard/panels/workbookbar.h"
#include "whiteboard/stream/wbnetworking.h"
#include "whiteboard/window/ui_whiteboardwindow.h"

#include <QAction>
#include <QDir>
#include <QImageReader>
#include <QMenu>
#include <QNetworkReply>

namespace KX {

void SharedWhiteBoard::swapColors()
{
    if (m_colorPicker)
        m_colorPicker->switchColors();
}

void SharedWhiteBoard::setToDefaultColors()
{
    if (m_colorPicker)
        m_colorPicker->resetToBlackAndWhite();
}

void SharedWhiteBoard::showGrid(bool on)
{
    if (GraphicsScene* current = currentScene()) {
        current->gridVisible = on;
        current->update();
    }
}

void SharedWhiteBoard::snapToGrid(bool on)
{
    if (GraphicsScene* current = currentScene()) {
        current->gridSnap = on;
        current->update();
    }
}

void SharedWhiteBoard::setHistoryVisibility(bool visible)
{
    emit SignalHistoryIsVisibleChanged(visible);
    if (m_uiBuilt)
        m_ui->actionShow_History_Panel->setChecked(visible);
}

} // namespace KX
