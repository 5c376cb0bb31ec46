#include "engine/remotecontrolgate.h"

namespace KX {

void RemoteControlGate::Reset(const QUuid& ownCall)
{
    m_own = ownCall;
    m_presenter = QUuid();
    m_controller = QUuid();
    m_grantedHere = false;
}

void RemoteControlGate::OnPresentationGranted(const QUuid& call, bool granted)
{
    if (granted) {
        m_presenter = call;
    } else if (call == m_presenter || call.isNull()) {
        m_presenter = QUuid();
    }
    // Control is over the presenter's screen: a new presenter, or none, ends it.
    m_controller = QUuid();
    m_grantedHere = false;
}

void RemoteControlGate::OnControlGranted(const QUuid& call, bool granted)
{
    if (granted) {
        m_controller = call;
        // Moderation takes no control grant from the network while this end presents, so a grant
        // reported now is one this end made.
        m_grantedHere = OwnPresenter();
    } else if (call == m_controller) {
        m_controller = QUuid();
        m_grantedHere = false;
    }
}

bool RemoteControlGate::MayInject(const QUuid& sender) const
{
    return OwnPresenter() && m_grantedHere && !sender.isNull() && sender != m_own && sender == m_controller;
}

bool RemoteControlGate::MayMovePointer(const QUuid& sender) const
{
    return !sender.isNull() && sender == m_presenter && sender != m_own;
}

} // namespace KX
