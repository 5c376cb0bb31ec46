#pragma once

#include "qml/kxhostedproxy.h"

namespace KX {

// The action-bar buttons of the main window, one element each. The window drives them (texts,
// enabled state, visibility); the proxies only place them.
class KxActionButtonProxy : public KxHostedProxy
{
    Q_OBJECT

protected:
    KxActionButtonProxy(QmlWidget which, int steps, QQuickItem* parent);
};

#define KX_ACTION_BUTTON(Name)                                                                                   \
    class Name : public KxActionButtonProxy                                                                      \
    {                                                                                                            \
        Q_OBJECT                                                                                                 \
    public:                                                                                                      \
        explicit Name(QQuickItem* parent = nullptr);                                                             \
    };

KX_ACTION_BUTTON(KxJoinSessionButton)
KX_ACTION_BUTTON(KxAddSessionButton)
KX_ACTION_BUTTON(KxDisconnectButton)
KX_ACTION_BUTTON(KxDisconnectAllButton)
KX_ACTION_BUTTON(KxShareStartButton)
KX_ACTION_BUTTON(KxShareResumeButton)
KX_ACTION_BUTTON(KxSharePauseButton)
KX_ACTION_BUTTON(KxLockButton)
KX_ACTION_BUTTON(KxInviteButton)
#undef KX_ACTION_BUTTON

// "KxAudioTuningButton": the window builds a new tuning button with every action-bar update and
// announces it; the proxy takes the new one and embeds it in the old one's place.
class KxAudioTuningButton : public KxActionButtonProxy
{
    Q_OBJECT

public:
    explicit KxAudioTuningButton(QQuickItem* parent = nullptr);

public slots:
    void SlotTakeAudioButton();
};

} // namespace KX
