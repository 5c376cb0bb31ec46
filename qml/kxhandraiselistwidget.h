#pragma once

#include "qml/kxhostedproxy.h"

namespace KX {

// "KxHandRaiseList": the hand-raise queue, with the local participant's hand for the sidebar.
class KxHandRaiseListWidget : public KxHostedProxy
{
    Q_OBJECT

public:
    explicit KxHandRaiseListWidget(QQuickItem* parent = nullptr);

    void setPreferredSize(int width, int height);
    int preferredWidth() const { return m_preferredWidth; }
    int preferredHeight() const { return m_preferredHeight; }

public slots:
    bool raiseHand();
    bool lowerHand();
    bool isHandRaised();

private slots:
    void SlotLocalParticipantHandGranted(bool granted);

protected:
    std::optional<QPointF> pin(const QPointF& pos) const override;

private:
    int m_preferredWidth = -1;
    int m_preferredHeight = -1;
};

// "KxHandRaiseCheckBox": the queue's auto-accept switch.
class KxHandRaiseCheckBox : public KxHostedProxy
{
    Q_OBJECT

public:
    explicit KxHandRaiseCheckBox(QQuickItem* parent = nullptr);

protected:
    std::optional<QPointF> pin(const QPointF& pos) const override;
};

} // namespace KX
