#pragma once

#include "qml/kxproxyitem.h"

#include <QMenuBar>
#include <QPointer>

#include <memory>

class QMainWindow;

namespace KX {

// "WbMenuBar": the whiteboard window's menu bar at the top of the QML whiteboard view, held in a
// window of its own that the proxy embeds. The menu bar goes back to the whiteboard with the proxy.
class WbMenuBar : public KxProxyItem
{
    Q_OBJECT

public:
    explicit WbMenuBar(QQuickItem* parent = nullptr);
    ~WbMenuBar() override;

    QMenuBar* menuBar() const { return m_menuBar; }

protected:
    std::optional<QPointF> pin(const QPointF& pos) const override;

private:
    std::unique_ptr<QMainWindow> m_holder;
    QPointer<QMenuBar> m_menuBar;
};

} // namespace KX
