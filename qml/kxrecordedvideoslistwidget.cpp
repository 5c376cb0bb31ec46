#include "qml/kxrecordedvideoslistwidget.h"

namespace KX {

KxRecordedVideosListWidget::KxRecordedVideosListWidget(QQuickItem* parent)
    : KxRecordedVideosListWidget(QmlWidget::VideoList, parent)
{
}

KxRecordedVideosListWidget::KxRecordedVideosListWidget(QmlWidget which, QQuickItem* parent)
    : KxHostedProxy(parent)
{
    adopt(which, NoBackground);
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

KxMyRecordedVideosListWidget::KxMyRecordedVideosListWidget(QQuickItem* parent)
    : KxRecordedVideosListWidget(QmlWidget::RecordingList, parent)
{
}

} // namespace KX
