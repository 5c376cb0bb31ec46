#pragma once

#include "qml/kxproxyitem.h"

namespace KX {

// The shared-screen viewer's playback slider in the recordings control panel, with the viewer's
// position and duration texts. Disabled and empty until the viewer exists; enabled while a
// recording plays. The slider goes back to the viewer with the item.
class KxRecordedVideoSlider : public KxProxyItem
{
    Q_OBJECT
    Q_PROPERTY(QString playPosition READ playPosition NOTIFY playPositionChanged)
    Q_PROPERTY(QString playDuration READ playDuration NOTIFY playDurationChanged)

public:
    explicit KxRecordedVideoSlider(QQuickItem* parent = nullptr);

    QString playPosition() const { return m_position; }
    QString playDuration() const { return m_duration; }

signals:
    void playPositionChanged();
    void playDurationChanged();

private slots:
    void SlotPlaybackStarted(bool started);
    void initialize();
    void SlotShowSliderToolTip(QPoint pos, QString text);
    void SlotPlayPositionChanged(QString text);
    void SlotPlayDurationChanged(QString text);

protected:
    std::optional<QPointF> pin(const QPointF& pos) const override;

private:
    QPointer<QWidget> m_slider;
    QString m_position;
    QString m_duration;
};

} // namespace KX
