/*
 * Shows one of two whiteboard history widgets in a QML item. The constructor fetches both from the
 * shared whiteboard and embeds the undo view; later the board's signals swap the widget or are
 * passed on as show and hide requests. Without a whiteboard at construction nothing is connected,
 * and the item stays empty.
 */
#include "qml/wbhistorywidget.h"

#include "qml/kxqmlhost.h"
#include "qml/kxwbqmlhost.h"

#include <QWidget>

namespace KX {

namespace {

KxWbQmlHost* whiteboard()
{
    KxQmlHost* host = KxQmlHost::Instance();
    return host ? host->SharedWhiteBoard() : nullptr;
}

} // namespace

WbHistoryWidget::WbHistoryWidget(QQuickItem* parent)
    : KxProxyItem(parent)
{
    KxWbQmlHost* board = whiteboard();
    if (!board)
        return;
    connect(board, &KxWbQmlHost::SignalHistoryIsVisibleChanged, this, &WbHistoryWidget::SlotIsHistoryVisibleChanged);
    m_customHistoryView = board->customHistoryView();
    if (m_customHistoryView)
        m_customHistoryView->setAttribute(Qt::WA_NoSystemBackground);
    m_historyView = board->takeHistoryViewForQml(this);
    if (m_historyView) {
        m_historyView->setAttribute(Qt::WA_NoSystemBackground);
        setWidget(m_historyView);
        // Taken out of the whiteboard window the view comes hidden, and the item would keep that:
        // the panel around it decides whether the history shows.
        setVisible(true);
    }
    connect(board, &KxWbQmlHost::SignalUseCustomHistoryView, this, &WbHistoryWidget::SlotUseCustomHistoryView);
}

void WbHistoryWidget::closeHistory()
{
    // Only the board is told; the panel hears of it through the board's visibility signal.
    if (KxWbQmlHost* board = whiteboard())
        board->setHistoryVisibility(false);
}

void WbHistoryWidget::SlotIsHistoryVisibleChanged(bool visible)
{
    if (visible)
        emit showHistory();
    else
        emit hideHistory();
}

void WbHistoryWidget::SlotUseCustomHistoryView(bool useCustom)
{
    // Both pointers are QPointers, so a view destroyed meanwhile reads as null and the item is
    // then given no widget.
    QWidget* shown = useCustom ? m_customHistoryView : m_historyView;
    setWidget(shown);
    if (shown)
        shown->setVisible(true);
    // The custom list is rebuilt on each switch to it, after it has been embedded.
    if (useCustom) {
        if (KxWbQmlHost* board = whiteboard())
            board->rebuildCustomHistory();
    }
}

} // namespace KX
