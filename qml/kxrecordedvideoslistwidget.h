#pragma once

#include "qml/kxhostedproxy.h"

namespace KX {

// "KxRecordedVideosList" (the how-to videos) and "KxMyRecordedVideosList" (the user's recordings):
// a list squeezed below kMinimumHeight hides itself and comes back when it has room again.
class KxRecordedVideosListWidget : public KxHostedProxy
{
    Q_OBJECT

public:
    static constexpr qreal kMinimumHeight = 20;

    explicit KxRecordedVideosListWidget(QQuickItem* parent = nullptr);

protected:
    KxRecordedVideosListWidget(QmlWidget which, QQuickItem* parent);
    std::optional<QPointF> pin(const QPointF& pos) const override;
    void itemResized(const QSizeF& size) override;
};

class KxMyRecordedVideosListWidget : public KxRecordedVideosListWidget
{
    Q_OBJECT

public:
    explicit KxMyRecordedVideosListWidget(QQuickItem* parent = nullptr);
};

} // namespace KX
