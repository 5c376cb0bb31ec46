#pragma once

#include <QUuid>

namespace KX {

// The one rule for received remote input: who may move this desktop's pointer and press its keys.
// It follows the grants this end's moderation reports. Mouse and key input is taken only while
// this end presents and a participant holds the control that this end granted while presenting;
// a grant that merely arrives from the network never opens the gate.
class RemoteControlGate
{
public:
    // A call came up (own id) or ended (null id); either forgets every grant.
    void Reset(const QUuid& ownCall = QUuid());
    void OnPresentationGranted(const QUuid& call, bool granted);
    void OnControlGranted(const QUuid& call, bool granted);
    // With auto-accept on, a control request reaching the presenter is granted without asking;
    // the grant is still this end's own.
    void SetAutoAccept(bool on) { m_autoAccept = on; }
    bool AutoAccept() const { return m_autoAccept; }

    // Mouse and key records from `sender` may be performed on this desktop.
    bool MayInject(const QUuid& sender) const;
    // Pointer records (the presenter's cursor) are taken only from the current presenter.
    bool MayMovePointer(const QUuid& sender) const;
    // This end holds the presentation right.
    bool OwnPresenter() const { return !m_own.isNull() && m_presenter == m_own; }
    const QUuid& Controller() const { return m_controller; }
    const QUuid& Presenter() const { return m_presenter; }
    const QUuid& Own() const { return m_own; }

private:
    QUuid m_own;
    QUuid m_presenter;
    QUuid m_controller;
    bool m_grantedHere = false;
    bool m_autoAccept = false;
};

} // namespace KX
