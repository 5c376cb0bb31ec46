#include "engine/net/moderationslave.h"

#include "engine/net/call.h"
#include "engine/net/packetheader.h"

#include <algorithm>

namespace KX {

bool ModerationSlave::PeerHasAuthority(const Call& call)
{
    if (call.IsOutgoing())
        return call.RemoteDescriptor().ClientType() != kMasterTerminalType;
    return call.LocalDescriptor().ClientType() == kMasterTerminalType;
}

ModerationSlave::ModerationSlave(Call* call)
    : Moderation(QStringLiteral("ModerationSlave"), call), m_peerHasAuthority(PeerHasAuthority(*call))
{
}

HRESULT ModerationSlave::Stop()
{
    Moderation::Stop();
    ClearQueue();
    return S_OK;
}

void ModerationSlave::ClearQueue()
{
    CAutoLock lock(&m_queueLock);
    m_requests.clear();
}

bool ModerationSlave::Dequeue(const QUuid& call)
{
    CAutoLock lock(&m_queueLock);
    auto it = std::find(m_requests.begin(), m_requests.end(), call);
    if (it == m_requests.end())
        return false;
    m_requests.erase(it);
    return true;
}

HRESULT ModerationSlave::RequestPresentation(bool on)
{
    if (on == IsPresenter(m_own))
        return S_FALSE;
    return Moderation::RequestMedia(MediaTag::Presentation, on);
}

HRESULT ModerationSlave::GrantPresentation(const QUuid& call, bool grant)
{
    return SendMediaGrant(call, MediaTag::Presentation, !grant, kBroadcast);
}

HRESULT ModerationSlave::RequestControl(bool on)
{
    if (m_presenter.isNull())
        return S_FALSE;
    if (on) {
        if (IsController(m_own))
            return S_FALSE;
        if (!IsPresenter(m_own))
            return SendMediaRequest(m_presenter, MediaTag::RemoteInput, true);
        return MoveControl(m_own);
    }
    if (IsPresenter(m_own))
        return S_FALSE;
    return SendMediaRequest(m_presenter, MediaTag::RemoteInput, false);
}

HRESULT ModerationSlave::GrantControl(const QUuid& call, bool grant)
{
    if (!IsPresenter(m_own))
        return E_FAIL;
    HRESULT hr = S_OK;
    if (grant) {
        if (IsController(call))
            return S_OK;
        hr = MoveControl(call);
        if (Failed(hr))
            return hr;
    } else if (IsController(call)) {
        hr = SendMediaGrant(call, MediaTag::RemoteInput, kRevoke, kDirected);
        if (Succeeded(hr) && call != m_own)
            hr = SendMediaGrant(m_own, MediaTag::RemoteInput, kGrant, kDirected);
        if (Succeeded(hr) && call != m_own)
            SetController(m_own);
        return hr;
    } else {
        hr = SendMediaGrant(call, MediaTag::RemoteInput, kRevoke, kDirected);
        if (Failed(hr))
            return hr;
    }
    if (!Dequeue(call))
        return E_FAIL;
    m_call->FireMediaRequested(call, MediaTag::RemoteInput, false);
    return S_OK;
}

HRESULT ModerationSlave::RequestMedia(std::uint32_t medium, bool on)
{
    if (medium == MediaTag::RemoteInput)
        return RequestControl(on);
    if (medium == MediaTag::Presentation)
        return RequestPresentation(on);
    return Moderation::RequestMedia(medium, on);
}

HRESULT ModerationSlave::GrantMedia(const QUuid& call, std::uint32_t medium, bool grant)
{
    if (medium == MediaTag::RemoteInput)
        return GrantControl(call, grant);
    if (medium == MediaTag::Presentation)
        return GrantPresentation(call, grant);
    return SendMediaGrant(call, medium, !grant, kBroadcast);
}

HRESULT ModerationSlave::OnMediaRequest(const QUuid& call, std::uint32_t medium, std::uint16_t value)
{
    if (!m_call)
        return E_UNEXPECTED;
    if (medium != MediaTag::RemoteInput)
        return m_call->FireMediaRequested(call, medium, value == 0), S_OK;
    if (!IsPresenter(m_own))
        return S_OK;
    if (value == 0) {
        {
            CAutoLock lock(&m_queueLock);
            if (std::find(m_requests.begin(), m_requests.end(), call) != m_requests.end())
                return S_OK;
            m_requests.push_back(call);
        }
        m_call->FireMediaRequested(call, MediaTag::RemoteInput, true);
    } else if (Dequeue(call)) {
        m_call->FireMediaRequested(call, MediaTag::RemoteInput, false);
    }
    return S_OK;
}

HRESULT ModerationSlave::OnMediaGrant(const QUuid& call, std::uint32_t medium, std::uint16_t value)
{
    if (!m_call)
        return E_UNEXPECTED;
    if (medium == MediaTag::RemoteInput) {
        // Control comes from the authority, or from a presenting peer for its own screen.
        if (IsPresenter(m_own) || (!m_peerHasAuthority && !IsPresenter(m_peer)))
            return E_FAIL;
        if (value == 0)
            return SetController(call);
        if (IsController(call))
            return SetController(QUuid());
        return m_call->FireMediaGranted(m_own, MediaTag::RemoteInput, false), S_OK;
    }
    // A grant the sender writes about itself grants nothing unless the sender holds authority.
    if (!m_peerHasAuthority)
        return E_FAIL;
    if (medium != MediaTag::Presentation)
        return m_call->FireMediaGranted(call, medium, value == 0), S_OK;
    // A revoke about nobody in particular (the master ends a presentation that way) ends whoever's.
    if (value == 0)
        SetPresenter(call);
    else if (IsPresenter(call) || call.isNull())
        SetPresenter(QUuid());
    else
        m_call->FireMediaGranted(m_own, MediaTag::Presentation, false);
    ClearQueue();
    return S_OK;
}

} // namespace KX
