/*
 * Binds each action-bar element to one widget of the window, named by its QmlWidget value. The
 * shared constructor adopts the widget, and the macro generates the constructors that differ only
 * in widget and steps. The tuning button also listens for its replacement and embeds that one
 * again.
 */
#include "qml/kxactionbuttons.h"

namespace KX {

KxActionButtonProxy::KxActionButtonProxy(QmlWidget which, int steps, QQuickItem* parent)
    : KxHostedProxy(parent)
{
    adopt(which, NoBackground | steps);
}

#define KX_ACTION_BUTTON(Name, which, steps)                                                                     \
    Name::Name(QQuickItem* parent)                                                                               \
        : KxActionButtonProxy(QmlWidget::which, steps, parent)                                                   \
    {                                                                                                            \
    }

// A class declared through the header's macro of the same name needs a line here too, or its
// constructor stays undefined.
KX_ACTION_BUTTON(KxJoinSessionButton, JoinSessionButton, NoStep)
KX_ACTION_BUTTON(KxAddSessionButton, AddSessionButton, NoStep)
KX_ACTION_BUTTON(KxDisconnectButton, DisconnectButton, Show)
KX_ACTION_BUTTON(KxDisconnectAllButton, DisconnectAllButton, Show)
KX_ACTION_BUTTON(KxShareStartButton, ShareStartButton, NoStep)
KX_ACTION_BUTTON(KxShareResumeButton, ShareResumeButton, NoStep)
KX_ACTION_BUTTON(KxSharePauseButton, SharePauseButton, NoStep)
KX_ACTION_BUTTON(KxLockButton, LockButton, NoStep)
KX_ACTION_BUTTON(KxInviteButton, InviteButton, NoStep)
#undef KX_ACTION_BUTTON

KxAudioTuningButton::KxAudioTuningButton(QQuickItem* parent)
    : KxActionButtonProxy(QmlWidget::AudioTuningButton, NoStep, parent)
{
    if (KxQmlHost* h = host())
        connect(h, &KxQmlHost::SignalAddedAudioTuningButton, this, &KxAudioTuningButton::SlotTakeAudioButton);
}

void KxAudioTuningButton::SlotTakeAudioButton()
{
    KxQmlHost* h = host();
    if (!h)
        return;
    // The new button has to be in m_widget before embedAgain, which is not passed a widget.
    m_widget = h->TakeWidget(QmlWidget::AudioTuningButton);
    embedAgain(NoBackground);
}

} // namespace KX
