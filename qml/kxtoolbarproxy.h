#pragma once

#include "qml/kxhostedproxy.h"

namespace KX {

// "KxToolBar": the main window's tool bar, which it does not have: the proxy then stays empty and
// keeps its orientation word.
class KxToolBarProxy : public KxHostedProxy
{
    Q_OBJECT
    Q_PROPERTY(QString orientation READ orientation WRITE setOrientation)

public:
    static constexpr int kIconSide = 24;

    explicit KxToolBarProxy(QQuickItem* parent = nullptr);

    QString orientation() const { return m_orientation; }
    void setOrientation(const QString& text);

private:
    QString m_orientation = QStringLiteral("ver");
};

} // namespace KX
