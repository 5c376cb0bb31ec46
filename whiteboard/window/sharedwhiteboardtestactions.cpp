// The test build's actions: they set a call state without the server (the live sink is not
// told, so the next real call state overrides them) and bring back the "Connect" menu.
#include "whiteboard/window/sharedwhiteboard.h"

#include "whiteboard/stream/whiteboardnetworkcallback.h"
#include "whiteboard/window/ui_whiteboardwindow.h"

#include <QAction>
#include <QShortcut>

namespace KX {

bool SharedWhiteBoard::testActionsBuilt()
{
    return true;
}

void SharedWhiteBoard::installTestActions()
{
    Ui_WhiteBoardWindow* ui = form();
    const auto fake = [this](QAction* action, auto state) {
        connect(action, &QAction::triggered, this, [this, state] {
            bool connected = m_connected, moderator = m_moderator, hasPresenter = m_hasPresenter, presenter = m_presenter;
            state(connected, moderator, hasPresenter, presenter);
            m_callback->callStateChanged(connected, moderator, hasPresenter, presenter);
        });
    };
    const auto present = [](bool&, bool&, bool& hasPresenter, bool& presenter) { hasPresenter = presenter = true; };
    fake(ui->actionMake_Me_Presenter, present);
    fake(ui->actionTake_Presentation_2, present);
    fake(ui->actionMake_Me_Moderator, [](bool&, bool& moderator, bool&, bool&) { moderator = true; });
    fake(ui->actionLose_connection, [](bool& connected, bool&, bool&, bool&) { connected = false; });
    for (const QString& key : {tr("Ctrl+W"), tr("Meta+W")}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, &SharedWhiteBoard::showHideConnectMenu);
    }
}

} // namespace KX
