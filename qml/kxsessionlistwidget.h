#pragma once

#include "qml/kxhostedproxy.h"

namespace KX {

// "KxSessionListWidget": the planned-session table. Its `visible` is the item's own.
class KxSessionListWidget : public KxHostedProxy
{
    Q_OBJECT
    Q_PROPERTY(QString accessCode READ accessCode)

public:
    explicit KxSessionListWidget(QQuickItem* parent = nullptr);

    // The access code of the session current in the table; empty until a row became current.
    QString accessCode() const;

protected:
    std::optional<QPointF> pin(const QPointF& pos) const override;
};

} // namespace KX
