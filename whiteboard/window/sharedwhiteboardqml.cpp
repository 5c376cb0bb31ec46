/*
 * Forwards the calls of the KxWbQmlHost interface to one SharedWhiteBoard and passes a set of that
 * window's signals back out through the same interface. Beyond the window pointer it holds no
 * state, so answers about presenting, workbooks and histories are read from the window at the
 * moment of the call. Some methods do a little more than forward: they build the UI first, convert
 * an id to text, or turn a missing bar, view or picker into a harmless result.
 */
#include "whiteboard/window/sharedwhiteboardqml.h"

#include "whiteboard/document/hiddenundoitemslistmodel.h"
#include "whiteboard/panels/colorpicker.h"
#include "whiteboard/panels/documenttoolbar.h"
#include "whiteboard/panels/workbook.h"
#include "whiteboard/panels/workbookbar.h"
#include "whiteboard/window/sharedwhiteboard.h"
#include "whiteboard/window/ui_whiteboardwindow.h"

#include <QListView>
#include <QMenuBar>
#include <QToolBar>
#include <QUuid>

namespace KX {

SharedWhiteBoardQml::SharedWhiteBoardQml(SharedWhiteBoard* window)
    : KxWbQmlHost(window), m_window(window)
{
    // These connections join signal to signal, so a listener on the host interface hears the
    // window without knowing its class. Having this object as the receiver ends them when it is
    // destroyed.
    connect(window, &SharedWhiteBoard::SignalHistoryIsVisibleChanged, this, &KxWbQmlHost::SignalHistoryIsVisibleChanged);
    connect(window, &SharedWhiteBoard::SignalUseCustomHistoryView, this, &KxWbQmlHost::SignalUseCustomHistoryView);
    // The session options and the window manager hear of presenting through this face only; the
    // slide and workbook changes reach the window manager from the window itself.
    connect(window, &SharedWhiteBoard::SignalPresenterChanged, this, &KxWbQmlHost::SignalPresenterChanged);
    connect(window, &SharedWhiteBoard::SignalWhiteboardPresentationStarted, this,
            &KxWbQmlHost::SignalWhiteboardPresentationStarted);
    connect(window, &SharedWhiteBoard::SignalPresentationPausedChanged, this,
            &KxWbQmlHost::SignalPresentationPausedChanged);
    connect(window, &SharedWhiteBoard::SignalStartPresentationMenuAboutToShow, this,
            &KxWbQmlHost::SignalStartPresentationMenuAboutToShow);
}

void SharedWhiteBoardQml::ensureUiBuilt()
{
    m_window->ensureUiBuilt();
}

QWidget* SharedWhiteBoardQml::takeToolBarForQml(WbToolBar which)
{
    // The switch has no default, so a compiler that checks enum switches can point out a newly
    // added tool bar. A value outside the listed ones falls through to the null return.
    switch (which) {
    case WbToolBar::Main:
        return m_window->takeMainToolBarForQml();
    case WbToolBar::Edit:
        return m_window->takeEditToolbarForQml();
    case WbToolBar::View:
        return m_window->takeViewToolBarForQml();
    case WbToolBar::Shape:
        return m_window->takeShapeToolbarForQml();
    case WbToolBar::Color:
        return m_window->takeColorsToolbarForQml();
    case WbToolBar::Properties:
        return m_window->takePropertiesToolbarForQml();
    case WbToolBar::Session:
        return m_window->takeSessionToolBarForQml();
    case WbToolBar::Paint:
        return m_window->takeDocumentToolBar();
    }
    return nullptr;
}

QMenuBar* SharedWhiteBoardQml::takeMenuBarForQml()
{
    return m_window->takeMenuBarForQml();
}

QWidget* SharedWhiteBoardQml::createWorkbookBarForQml()
{
    return m_window->createWorkbookBarForQml();
}

QWidget* SharedWhiteBoardQml::takeHistoryViewForQml(QQuickItem* proxy)
{
    Q_UNUSED(proxy)
    return m_window->takeHistoryViewForQml();
}

QWidget* SharedWhiteBoardQml::customHistoryView()
{
    // The list view is asked for only after the UI has been built, so a first call made before the
    // window was shown takes the same path as later ones.
    m_window->ensureUiBuilt();
    return m_window->customHistoryListView();
}

// The custom history shows the current slide's stack past its hidden index: its rows are made
// again when the history panel switches to it.
void SharedWhiteBoardQml::rebuildCustomHistory()
{
    // With no view yet, or a view on some other model class, the cast yields null and nothing is
    // rebuilt. Unlike customHistoryView(), this does not build the UI.
    QListView* view = m_window->customHistoryListView();
    if (auto* model = view ? qobject_cast<HiddenUndoItemsListModel*>(view->model()) : nullptr)
        model->rebuild();
}

void SharedWhiteBoardQml::setHistoryVisibility(bool visible)
{
    m_window->setHistoryVisibility(visible);
}

bool SharedWhiteBoardQml::isPresentationPaused() const
{
    return m_window->isPresentationPaused();
}

void SharedWhiteBoardQml::pausePresentation()
{
    m_window->pausePresentation();
}

// Braced and upper-cased, as the session options compare it with the local participant's call.
QString SharedWhiteBoardQml::presenterCallGuid() const
{
    // QUuid prints a null id as a full braced string of zeros, which would look like a real call.
    // An empty string therefore stands for an unset presenter call.
    const QUuid call(m_window->presenterCall());
    return call.isNull() ? QString() : call.toString().toUpper();
}

void SharedWhiteBoardQml::setReceivedSlideCopy(bool received)
{
    // The window's setter takes no argument and can only set the state, so false is ignored here
    // and does not undo an earlier true.
    if (received)
        m_window->setReceivedSlideCopy();
}

void SharedWhiteBoardQml::sendControlMap(const QVariantMap& map)
{
    m_window->sendControlMap(map);
}

QString SharedWhiteBoardQml::currentWorkbookName() const
{
    return m_window->currentWorkbookName();
}

bool SharedWhiteBoardQml::isSharedWorkbookCurrent() const
{
    // False covers three cases: there is no workbook bar, no workbook is current, or the current
    // one is not a viewer.
    WorkbookBar* bar = m_window->workbookBar();
    Workbook* current = bar ? bar->currentWorkbook() : nullptr;
    return current && current->isViewer();
}

void SharedWhiteBoardQml::updateColorPicker()
{
    if (ColorPicker* picker = m_window->colorPicker())
        picker->update();
}

} // namespace KX
