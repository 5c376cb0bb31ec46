/*
 * Embeds a workbook bar that the shared whiteboard creates during construction; without a host or
 * whiteboard the item stays empty and does not try again.
 */
#include "qml/wbworkbooktabwidget.h"

#include "qml/kxhostedproxy.h"
#include "qml/kxwbqmlhost.h"

namespace KX {

WbWorkbookTabWidget::WbWorkbookTabWidget(QQuickItem* parent)
    : KxProxyItem(parent)
{
    KxQmlHost* host = KxQmlHost::Instance();
    if (KxWbQmlHost* board = host ? host->SharedWhiteBoard() : nullptr)
        setWidget(board->createWorkbookBarForQml());
}

std::optional<QPointF> WbWorkbookTabWidget::pin(const QPointF& pos) const
{
    return pinWithin(pos, 5, 44);
}

} // namespace KX
