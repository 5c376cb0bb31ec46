// The window's side of the text editor and the custom rotation dialog.
#include "whiteboard/window/sharedwhiteboard.h"

#include "whiteboard/document/document.h"
#include "whiteboard/panels/textedit.h"
#include "whiteboard/window/rotatedialog.h"

#include <QGraphicsItem>

namespace KX {

// Supplies a slide's text editor and opens the custom rotation dialog on the current scene's first
// selected item, repainting the window once the dialog is done.
SlideTextEditor* SharedWhiteBoard::createTextEditor(Document* slide) { return new TextEdit(this, slide, QString()); }

void SharedWhiteBoard::rotateCustom()
{
    GraphicsScene* scene = currentScene();
    if (!scene)
        return;
    const QList<QGraphicsItem*> selected = scene->selectedItems();
    // Further selected items are ignored; with nothing selected, or nothing toItem can map, no
    // dialog opens.
    Item* item = selected.isEmpty() ? nullptr : scene->toItem(selected.first());
    if (!item)
        return;
    RotateDialog dialog(m_hostWidget, scene, item->rotation(), item->pos().x(), item->pos().y());
    dialog.setWindowFlags(dialog.windowFlags() | Qt::WindowStaysOnTopHint);
    if (rotateDialogRunner())
        rotateDialogRunner()(&dialog);
    else
        dialog.exec();
    update();
}

std::function<void(RotateDialog*)>& SharedWhiteBoard::rotateDialogRunner()
{
    // Empty until a caller assigns it through the returned reference; while set, it replaces exec
    // for every window.
    static std::function<void(RotateDialog*)> runner;
    return runner;
}

} // namespace KX
