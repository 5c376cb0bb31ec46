// The phone panel in the QML interface: no view places the phone, so when the window's central
// widget gives way to the main view the panel becomes a window of its own, which the Call action
// and the call handlers show and hide as they always did.
#include "mainwindow/pz4.h"

#include "voip/ui/phonedockwidget.h"

#include <QCloseEvent>

namespace {

// Closing the phone window puts it away: the panel's own close would dock it back into a main
// window that has no room for it.
class PhoneWindowCloser : public QObject
{
public:
    explicit PhoneWindowCloser(KxDockWidget* panel)
        : QObject(panel)
        , m_panel(panel)
    {
        panel->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_panel || event->type() != QEvent::Close || !m_panel->isFloating())
            return false;
        m_panel->SetTemporarilyHidden(true);
        event->ignore();
        return true;
    }

private:
    KxDockWidget* m_panel;
};

} // namespace

void pz4::FloatPhonePanel()
{
    if (!ui.dockPhone)
        return;
    // Only the window's own toggles move it: dragged or double-clicked back into the window, it
    // would lie over the main view.
    ui.dockPhone->setParent(this);
    ui.dockPhone->setFeatures(QDockWidget::DockWidgetClosable);
    ui.dockPhone->setFloating(true);
    ui.dockPhone->hide();
    new PhoneWindowCloser(ui.dockPhone);
}
