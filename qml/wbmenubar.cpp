/*
 * Borrows the whiteboard's menu bar for the lifetime of the item. The constructor has the board
 * build its interface, takes the bar, puts it in a private main window and embeds that window; the
 * destructor undoes this in reverse.
 */
#include "qml/wbmenubar.h"

#include "qml/kxhostedproxy.h"
#include "qml/kxwbqmlhost.h"

#include <QMainWindow>
#include <QMenuBar>

namespace KX {

WbMenuBar::WbMenuBar(QQuickItem* parent)
    : KxProxyItem(parent)
    , m_holder(std::make_unique<QMainWindow>())
{
    KxQmlHost* host = KxQmlHost::Instance();
    if (KxWbQmlHost* board = host ? host->SharedWhiteBoard() : nullptr) {
        board->ensureUiBuilt();
        m_menuBar = board->takeMenuBarForQml();
    }
    if (m_menuBar) {
        m_menuBar->setParent(m_holder.get());
        m_menuBar->setNativeMenuBar(false);
        m_menuBar->show();
        m_holder->setMenuBar(m_menuBar);
    }
    setWidget(m_holder.get());
    m_holder->setVisible(true);
}

WbMenuBar::~WbMenuBar()
{
    // m_holder is destroyed before the base class part, so the proxy lets go of the window while
    // it still exists.
    setWidget(nullptr);
    // Not setMenuWidget(nullptr): the main window would delete the bar.
    if (m_menuBar)
        m_menuBar->setParent(nullptr);
}

std::optional<QPointF> WbMenuBar::pin(const QPointF& pos) const
{
    return pinWithin(pos, 5, 44);
}

} // namespace KX
