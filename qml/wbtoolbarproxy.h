#pragma once

#include "qml/kxproxyitem.h"
#include "qml/kxwbqmlhost.h"

#include <QPointer>

namespace KX {

class KxWbQmlHost;

// A whiteboard tool bar taken out of the whiteboard window. `orientation` is the tool bar's
// ("hor" or "ver"); `width` and `height` stand for the item's own: QML writes them to fix the tool
// bar's size, and the item follows.
class WbToolBarProxy : public KxProxyItem
{
    Q_OBJECT
    Q_PROPERTY(QString orientation READ orientation WRITE setOrientation)
    Q_PROPERTY(qreal width READ barWidth WRITE setBarWidth)
    Q_PROPERTY(qreal height READ barHeight WRITE setBarHeight)

public:
    QString orientation() const { return m_orientation; }
    void setOrientation(const QString& text);
    qreal barWidth() const;
    void setBarWidth(qreal width);
    qreal barHeight() const;
    void setBarHeight(qreal height);

    QWidget* toolBar() const { return m_widget; }

protected:
    WbToolBarProxy(WbToolBar which, const char* orientation, QQuickItem* parent);
    static KxWbQmlHost* whiteboard();

    QPointer<QWidget> m_widget;
    QString m_orientation;
};

} // namespace KX
