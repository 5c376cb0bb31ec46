#pragma once

#include "qml/kxhostedproxy.h"

namespace KX {

// "KxParticipantList": the participant list view of the session panel. The main window keeps the
// first one as its registered proxy (the main view's sidebar); an undocked panel's view holds a
// second one while the panel is undocked.
class KxParticipantListWidget : public KxHostedProxy
{
    Q_OBJECT

public:
    static constexpr int kMinimumListWidth = 40;
    static constexpr int kResizeDelayMs = 20;

    explicit KxParticipantListWidget(QQuickItem* parent = nullptr);

    bool isRegistered() const { return m_registered; }
    // Recorded by the main window before it gives the list back.
    void setPreferredSize(int width, int height);
    int preferredWidth() const { return m_preferredWidth; }
    int preferredHeight() const { return m_preferredHeight; }

    Q_INVOKABLE int participantCount();

signals:
    void participantCountChanged();

private slots:
    void SlotParticipantCountChanged();
    void SlotConnectedCall(bool connected);
    void SlotResizeNow();

protected:
    std::optional<QPointF> pin(const QPointF& pos) const override;

private:
    int m_preferredWidth = -1;
    int m_preferredHeight = -1;
    bool m_registered = false;
};

} // namespace KX
