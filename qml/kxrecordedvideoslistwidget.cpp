#include "qml/kxrecordedvideoslistwidget.h"

namespace KX {

KxRecordedVideosListWidget::KxRecordedVideosListWidget(QQuickItem* parent)
    : KxHostedProxy(parent)
{
    adopt(QmlWidget::VideoList, NoBackground);
}

std::optional<QPointF> KxRecordedVideosListWidget::pin(const QPointF& pos) const
{
    return pinAtRow(pos, 44, 2);
}

void KxRecordedVideosListWidget::itemResized(const QSizeF& size)
{
    const bool room = size.height() >= kMinimumHeight;
    if (room != isVisible())
        setVisible(room);
}

} // namespace KX
