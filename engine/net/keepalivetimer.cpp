/*
 * Sends a keep-alive on the manager's current call at each timer tick. The call is fetched anew
 * every time, so a replaced or ended call needs no notice here.
 */
#include "engine/net/keepalivetimer.h"

#include "engine/net/callmessages.h"

namespace KX {

KeepAliveTimer::KeepAliveTimer(QObject* parent) : QObject(parent)
{
    connect(&m_timer, &QTimer::timeout, this, [this] { SendKeepAlives(); });
}

KeepAliveTimer::~KeepAliveTimer()
{
    Stop();
}

HRESULT KeepAliveTimer::Start(INetworkMgr* manager, int intervalMs)
{
    // An interval of 0 would make QTimer fire on every pass of the event loop.
    if (!manager || intervalMs < 1)
        return E_INVALIDARG;
    m_manager = manager;
    m_timer.start(intervalMs);
    return S_OK;
}

void KeepAliveTimer::Stop()
{
    m_timer.stop();
    // Without a manager, a later SendKeepAlives returns S_FALSE.
    m_manager.Reset();
}

HRESULT KeepAliveTimer::SendKeepAlives()
{
    if (!m_manager)
        return S_FALSE;
    ComPtr<INetworkCall> call;
    if (Failed(m_manager->GetCall(call.Out())) || !call)
        return S_FALSE;
    int state = 0;
    int code = 0;
    call->GetState(&state, &code);
    // Only a standing call has the data link a keep-alive travels on.
    if (state != CallState::Connected && state != CallState::ConnectedEncrypted)
        return S_FALSE;
    ComPtr<INetworkCallInternal> internal;
    const HRESULT hr = call.QueryTo(Iid::NetworkCallInternal, &internal);
    if (Failed(hr) || !internal)
        return Failed(hr) ? hr : E_NOINTERFACE;
    const HRESULT sent = internal->SendKeepAlive();
    // S_FALSE is kept for ticks where nothing was tried, so other success codes become S_OK.
    return Failed(sent) ? sent : S_OK;
}

} // namespace KX
