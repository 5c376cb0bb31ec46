// The window's own key and window events.
#include "whiteboard/window/sharedwhiteboard.h"

#include "whiteboard/document/document.h"
#include "whiteboard/panels/toolbartitle.h"
#include "whiteboard/panels/undoview.h"
#include "whiteboard/window/ui_whiteboardwindow.h"

#include <QKeyEvent>
#include <QToolBar>

namespace KX {

// Routes the window's key presses and reacts to being shown, hidden or retranslated. X and D act
// on the colors, Control+Home rebuilds the workbook tabs, and keys without a case of their own go
// on to QMainWindow. Hiding the window notifies the current document before the event is accepted.
void SharedWhiteBoard::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() == Qt::ControlModifier && event->key() == Qt::Key_Home)
        rebuildWorkbookTabs();
    else if (event->modifiers() & Qt::ControlModifier)
        QMainWindow::keyPressEvent(event);
    switch (event->key()) {
    case Qt::Key_Return:
        if (currentDocument())
            QMainWindow::keyPressEvent(event);
        break;
    case Qt::Key_X:
        swapColors();
        break;
    case Qt::Key_D:
        setToDefaultColors();
        break;
    default:
        QMainWindow::keyPressEvent(event);
        break;
    }
}

void SharedWhiteBoard::showEvent(QShowEvent* event)
{
    // Only the horizontal position is corrected; y() is passed back unchanged.
    if (x() < kMinWindowX)
        move(kShownWindowX, y());
    event->accept();
}

void SharedWhiteBoard::hideEvent(QHideEvent* event)
{
    if (Document* current = currentDocument())
        current->textEditClosed(0);
    event->accept();
}

void SharedWhiteBoard::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // A language change may arrive before the form is built, so m_ui is used only once m_uiBuilt
    // is set.
    if (event->type() == QEvent::LanguageChange && m_uiBuilt) {
        m_ui->retranslateUi(this);
        // What the window built beside its form follows too.
        setToolBarTitle(m_colorsToolBar, tr("Colors"));
        setToolBarTitle(m_propertiesToolBar, tr("Properties"));
        if (m_undoView)
            m_undoView->setEmptyLabel(tr("New Slide"));
    }
}

} // namespace KX
