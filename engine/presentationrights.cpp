// Presenter, control and media rights.
#include "engine/presentation.h"

#include "engine/inputmgr.h"
#include "engine/vieweradapter.h"
#include "engine/viewer/kxviewer.h"
#include "engine/net/packetheader.h"

namespace KX {

HRESULT CPresentation::WithModeration(const std::function<HRESULT(INetworkModeration*)>& step)
{
    ComPtr<INetworkCall> call;
    HRESULT hr = m_network->GetCall(call.Out());
    if (Failed(hr) || !call)
        return Failed(hr) ? hr : E_FAIL;
    ComPtr<INetworkModeration> moderation;
    hr = call.QueryTo(Iid::NetworkModeration, &moderation);
    if (Failed(hr))
        return hr;
    return step(moderation.Get());
}

HRESULT CPresentation::RequestPresentation(bool request)
{
    return WithModeration([&](INetworkModeration* m) { return m->RequestPresentation(request); });
}

HRESULT CPresentation::GrantPresentation(const QUuid& call, bool grant)
{
    return WithModeration([&](INetworkModeration* m) { return m->GrantPresentation(call, grant); });
}

HRESULT CPresentation::RequestControl(bool request)
{
    return WithModeration([&](INetworkModeration* m) { return m->RequestControl(request); });
}

HRESULT CPresentation::GrantControl(const QUuid& call, bool grant)
{
    // Taking control back holds here at once, before the moderating end has heard of it.
    if (!grant) {
        const bool could = m_gate.MayInject(m_gate.Controller());
        m_gate.OnControlGranted(call, false);
        ReleaseIfControlEnded(could);
    }
    return WithModeration([&](INetworkModeration* m) { return m->GrantControl(call, grant); });
}

HRESULT CPresentation::RequestMedia(std::uint32_t medium, bool request)
{
    return WithModeration([&](INetworkModeration* m) { return m->RequestMedia(medium, request); });
}

HRESULT CPresentation::GrantMedia(const QUuid& call, std::uint32_t medium, bool grant)
{
    return WithModeration([&](INetworkModeration* m) { return m->GrantMedia(call, medium, grant); });
}

HRESULT CPresentation::IsPresenter(bool* out) { return out ? (*out = m_presenter, S_OK) : E_POINTER; }
HRESULT CPresentation::IsControlGranted(bool* out) { return out ? (*out = m_controlGranted, S_OK) : E_POINTER; }

HRESULT CPresentation::OnMediaRequested(const QUuid& call, std::uint32_t medium, bool requested)
{
    LearnOwnCall();
    if (medium == MediaTag::Presentation) {
        Raise(&IPanoptixEvents::PresentationRequested, call, requested);
    } else if (medium == MediaTag::RemoteInput) {
        Raise(&IPanoptixEvents::ControlRequested, call, requested);
        // Accepting without asking is still this end granting, through its own moderation.
        if (requested && m_gate.AutoAccept() && m_gate.OwnPresenter() && call != m_ownCall)
            QMetaObject::invokeMethod(
                this, [this, call] { GrantControl(call, true); }, Qt::QueuedConnection);
    } else {
        Raise(&IPanoptixEvents::MediaRequested, call, medium, requested);
    }
    return S_OK;
}

HRESULT CPresentation::OnMediaGranted(const QUuid& call, std::uint32_t medium, bool granted)
{
    LearnOwnCall();
    const bool own = !m_ownCall.isNull() && call == m_ownCall;
    if (medium == MediaTag::Presentation) {
        if (own) {
            m_presenter = granted;
            if (granted && m_whiteboardPending)
                emit startWBSignal();
        }
        if (!granted) {
            m_whiteboardPending = false;
            m_whiteboardStarted = false;
            StopSharing();
            DisableRemoteControl();
        }
        const bool could = m_gate.MayInject(m_gate.Controller());
        m_gate.OnPresentationGranted(call, granted);
        ReleaseIfControlEnded(could);
        Raise(&IPanoptixEvents::PresentationGranted, call, granted);
        m_whiteboardPending = false;
    } else if (medium == MediaTag::RemoteInput) {
        const bool wasGranted = m_controlGranted;
        m_controlGranted = own && granted;
        if (wasGranted && !m_controlGranted)
            DisableRemoteControl();
        const bool could = m_gate.MayInject(m_gate.Controller());
        m_gate.OnControlGranted(call, granted);
        ReleaseIfControlEnded(could);
        Raise(&IPanoptixEvents::ControlGranted, call, granted);
    } else {
        Raise(&IPanoptixEvents::MediaGranted, call, medium, granted);
    }
    return S_OK;
}

HRESULT CPresentation::EnableRemoteControl()
{
    if (!m_controlGranted)
        return E_UNEXPECTED;
    if (m_viewer)
        m_viewer->SetRemoteControlEnabled(true);
    m_inputMgr->SetRemoteControlActive(true);
    return S_OK;
}

HRESULT CPresentation::DisableRemoteControl()
{
    if (m_viewer)
        m_viewer->SetRemoteControlEnabled(false);
    m_inputMgr->SetRemoteControlActive(false);
    return S_OK;
}

void CPresentation::ReleaseIfControlEnded(bool couldInject)
{
    if (couldInject && !m_gate.MayInject(m_gate.Controller()))
        m_inputMgr->ReleaseHeld();
}

HRESULT CPresentation::SetAutoRemote(bool on)
{
    m_gate.SetAutoAccept(on);
    return S_OK;
}

} // namespace KX
