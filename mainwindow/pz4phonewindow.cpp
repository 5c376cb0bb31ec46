// The phone panel in the QML interface: no view places the phone, so when the window's central
// widget gives way to the main view the panel becomes a window of its own, which the Call action
// and the call handlers show and hide as they always did.
#include "mainwindow/pz4.h"

#include "voip/ui/phonedockwidget.h"

#include <QCloseEvent>
#include <QScreen>
#include <QTimer>

namespace {

constexpr int kPhoneMargin = 8;

// Where the phone window first shows: beside the main window when the screen has room, else in
// the main window's lower right corner; never over the side bar's lists at the left.
QPoint PhoneWindowPlace(const QWidget* mainWindow, const QSize& phone)
{
    const QRect main = mainWindow->frameGeometry();
    const QScreen* screen = mainWindow->screen();
    const QRect room = screen ? screen->availableGeometry() : main;
    if (main.right() + 1 + phone.width() <= room.right() + 1)
        return {main.right() + 1, mainWindow->geometry().top()};
    const QRect inside = mainWindow->geometry();
    return {inside.right() + 1 - phone.width() - kPhoneMargin, inside.bottom() + 1 - phone.height() - kPhoneMargin};
}

// Closing the phone window puts it away: the panel's own close would dock it back into a main
// window that has no room for it. Its first showing places it; later ones keep where the user
// moved it.
class PhoneWindowKeeper : public QObject
{
public:
    explicit PhoneWindowKeeper(KxDockWidget* panel)
        : QObject(panel)
        , m_panel(panel)
    {
        panel->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only these two: others arrive while the panel is being destroyed.
        const bool show = event->type() == QEvent::Show;
        if (watched != m_panel || (!show && event->type() != QEvent::Close) || !m_panel->isFloating())
            return false;
        if (show) {
            // After the show: the floating panel is put at its old place as it maps.
            if (!m_placed && m_panel->parentWidget()) {
                m_placed = true;
                QTimer::singleShot(0, m_panel, [panel = m_panel] {
                    panel->move(PhoneWindowPlace(panel->parentWidget(), panel->frameGeometry().size()));
                });
            }
            return false;
        }
        m_panel->SetTemporarilyHidden(true);
        event->ignore();
        return true;
    }

private:
    KxDockWidget* m_panel;
    bool m_placed = false;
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
    new PhoneWindowKeeper(ui.dockPhone);
}
