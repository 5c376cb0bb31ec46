#pragma once

#include "qml/kxproxyitem.h"

namespace KX {

// "WbWorkbookTabWidget": the workbook tab bar, made for the view by the whiteboard window, which
// keeps it as its own; the proxy gives it back when it goes.
class WbWorkbookTabWidget : public KxProxyItem
{
    Q_OBJECT

public:
    explicit WbWorkbookTabWidget(QQuickItem* parent = nullptr);

protected:
    std::optional<QPointF> pin(const QPointF& pos) const override;
};

} // namespace KX
