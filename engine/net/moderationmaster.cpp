#include "engine/net/moderationmaster.h"

#include "engine/net/call.h"
#include "engine/net/callmessages.h"
#include "engine/net/packetheader.h"

namespace KX {

ModerationMaster::ModerationMaster(Call* call) : Moderation(QStringLiteral("ModerationMaster"), call) {}

HRESULT ModerationMaster::SendParticipantEnter()
{
    return SendBuilt([this](std::uint8_t* buffer, std::uint32_t) {
        CallMessages::WriteParticipantEnter(buffer, m_call->LocalDescriptor());
    });
}

HRESULT ModerationMaster::Start()
{
    HRESULT hr = Moderation::Start();
    if (Succeeded(hr))
        hr = SendParticipantEnter();
    if (Succeeded(hr)) {
        const EndpointDescriptor& remote = m_call->RemoteDescriptor();
        m_call->FireParticipantEnter(m_peer, remote.ClientGuid(), remote.ClientType(), remote.Name());
        hr = SendMediaGrant(m_own, MediaTag::Presentation, kGrant, kBroadcast);
    }
    if (Succeeded(hr))
        hr = SendMediaGrant(m_own, MediaTag::RemoteInput, kGrant, kDirected);
    if (Succeeded(hr))
        SetPresenter(m_own);
    return hr;
}

HRESULT ModerationMaster::Stop()
{
    Moderation::Stop();
    m_controlRequested = false;
    return S_OK;
}

HRESULT ModerationMaster::RequestPresentation(bool on)
{
    if (on) {
        if (IsPresenter(m_own))
            return S_OK;
        HRESULT hr = S_OK;
        if (IsPresenter(m_peer))
            hr = SendMediaGrant(m_peer, MediaTag::Presentation, kRevoke, kBroadcast);
        if (Succeeded(hr))
            hr = SendMediaGrant(m_own, MediaTag::Presentation, kGrant, kBroadcast);
        if (Succeeded(hr)) {
            SetPresenter(m_own);
            SetController(m_own);
        }
        return hr;
    }
    if (!IsPresenter(m_own))
        return E_FAIL;
    const HRESULT hr = SendMediaGrant(m_peer, MediaTag::Presentation, kRevoke, kBroadcast);
    if (Failed(hr))
        return hr;
    SetPresenter(QUuid());
    SetController(QUuid());
    return hr;
}

HRESULT ModerationMaster::GrantPresentation(const QUuid& call, bool grant)
{
    if (grant) {
        if (IsPresenter(call))
            return S_OK;
        if (!IsPartOfCall(call))
            return E_FAIL;
        const QUuid oldPresenter = m_presenter;
        const QUuid oldController = m_controller;
        HRESULT hr = S_OK;
        if (!oldPresenter.isNull()) {
            hr = SendMediaGrant(oldPresenter, MediaTag::Presentation, kRevoke, kBroadcast);
            if (Succeeded(hr) && !oldController.isNull())
                hr = SendMediaGrant(oldController, MediaTag::RemoteInput, kRevoke, kDirected);
        }
        if (Succeeded(hr))
            hr = SendMediaGrant(call, MediaTag::Presentation, kGrant, kBroadcast);
        if (Succeeded(hr))
            hr = SendMediaGrant(call, MediaTag::RemoteInput, kGrant, kDirected);
        if (Succeeded(hr)) {
            SetPresenter(call);
            SetController(call);
        }
        return hr;
    }
    if (!IsPresenter(call))
        return SendMediaGrant(call, MediaTag::Presentation, kRevoke, kBroadcast);
    const QUuid oldController = m_controller;
    HRESULT hr = SendMediaGrant(QUuid(), MediaTag::Presentation, kRevoke, kBroadcast);
    if (Succeeded(hr) && !oldController.isNull())
        hr = SendMediaGrant(oldController, MediaTag::RemoteInput, kRevoke, kDirected);
    if (Succeeded(hr)) {
        SetPresenter(QUuid());
        SetController(QUuid());
    }
    return hr;
}

HRESULT ModerationMaster::RequestControl(bool on)
{
    if (on) {
        if (IsController(m_own))
            return S_OK;
        if (!IsPresenter(m_own))
            return Moderation::RequestMedia(MediaTag::RemoteInput, true);
        HRESULT hr = S_OK;
        if (IsController(m_peer))
            hr = SendMediaGrant(m_peer, MediaTag::RemoteInput, kRevoke, kDirected);
        if (Succeeded(hr))
            SetController(m_own);
        return hr;
    }
    if (!IsController(m_own))
        return S_OK;
    if (IsPresenter(m_own))
        return SetController(QUuid());
    return Moderation::RequestMedia(MediaTag::RemoteInput, false);
}

HRESULT ModerationMaster::GrantControl(const QUuid& call, bool grant)
{
    if (!IsPresenter(m_own) || !IsPartOfCall(call))
        return E_FAIL;
    if (grant) {
        if (IsController(call))
            return S_FALSE;
        const HRESULT hr = MoveControl(call);
        if (Failed(hr))
            return hr;
        if (m_controlRequested && call == m_peer) {
            m_controlRequested = false;
            m_call->FireMediaRequested(m_peer, MediaTag::RemoteInput, false);
        }
        return hr;
    }
    if (!IsController(call))
        return SendMediaGrant(call, MediaTag::RemoteInput, kRevoke, kDirected);
    HRESULT hr = SendMediaGrant(call, MediaTag::RemoteInput, kRevoke, kDirected);
    if (Succeeded(hr))
        hr = SendMediaGrant(m_own, MediaTag::RemoteInput, kGrant, kDirected);
    if (Succeeded(hr))
        SetController(m_own);
    return hr;
}

HRESULT ModerationMaster::RequestMedia(std::uint32_t medium, bool on)
{
    Q_UNUSED(medium);
    Q_UNUSED(on);
    return S_OK;
}

HRESULT ModerationMaster::GrantMedia(const QUuid& call, std::uint32_t medium, bool grant)
{
    Q_UNUSED(call);
    Q_UNUSED(medium);
    Q_UNUSED(grant);
    return S_OK;
}

HRESULT ModerationMaster::OnMediaRequest(const QUuid& call, std::uint32_t medium, std::uint16_t value)
{
    Q_UNUSED(call);  // written by the sender; the only requester on this link is the peer
    if (!m_call)
        return E_UNEXPECTED;
    const bool requested = value == 0;
    if (medium == MediaTag::Presentation && m_presentationRequested != requested) {
        m_presentationRequested = requested;
        m_call->FireMediaRequested(m_peer, MediaTag::Presentation, requested);
    } else if (medium == MediaTag::RemoteInput && IsPresenter(m_own) && m_controlRequested != requested) {
        m_controlRequested = requested;
        m_call->FireMediaRequested(m_peer, MediaTag::RemoteInput, requested);
    }
    return S_OK;
}

HRESULT ModerationMaster::OnMediaGrant(const QUuid& call, std::uint32_t medium, std::uint16_t value)
{
    if (!m_call)
        return E_UNEXPECTED;
    // Only the presenting peer hands out control of its own screen; nothing else comes from it.
    if (medium != MediaTag::RemoteInput || IsPresenter(m_own) || !IsPresenter(m_peer) || !IsPartOfCall(call))
        return E_FAIL;
    if (value == 0)
        return SetController(call);
    if (IsController(call))
        return SetController(QUuid());
    return S_OK;
}

} // namespace KX
