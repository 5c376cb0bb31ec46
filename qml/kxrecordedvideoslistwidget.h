#pragma once

#include "qml/kxhostedproxy.h"

namespace KX {

// "KxRecordedVideosList", the service's how-to videos: a list squeezed below kMinimumHeight hides
// itself and comes back when it has room again.
class KxRecordedVideosListWidget : public KxHostedProxy
{
    Q_OBJECT

public:
    static constexpr qreal kMinimumHeight = 20;

    explicit KxRecordedVideosListWidget(QQuickItem* parent = nullptr);

protected:
    std::optional<QPointF> pin(const QPointF& pos) const override;
    void itemResized(const QSizeF& size) override;
};

} // namespace KX
