#include "engine/net/baseconnection.h"

namespace KX {

BaseConnection::BaseConnection(const QString& name) : EventContainer(name)
{
    CreateEventSource(Iid::ConnectionEvents, &m_connectionSinks, QStringLiteral("BaseConnection.m_pConnectionMap"));
    CreateEventSource(Iid::ServerConnectionNotification, &m_serverSinks,
                      QStringLiteral("BaseConnection.m_pServerConnectionMap"));
}

BaseConnection::~BaseConnection()
{
    CloseStream();
    RemoveEventSource(Iid::ConnectionEvents, &m_connectionSinks);
    RemoveEventSource(Iid::ServerConnectionNotification, &m_serverSinks);
}

HRESULT BaseConnection::QueryInterface(const IID& iid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (iid == Iid::Connection)
        return AnswerInterface(static_cast<IConnection*>(this), out);
    if (iid == Iid::NetworkStreamNotification)
        return AnswerInterface(static_cast<INetworkStreamNotification*>(this), out);
    if (iid == Iid::NetworkStreamStatistics)
        return AnswerInterface(static_cast<INetworkStreamStatistics*>(this), out);
    return ContainerQueryInterface(iid, out);
}

HRESULT BaseConnection::SetContext(NetworkContext* context)
{
    if (context == m_context)
        return S_FALSE;
    m_context = context;
    return S_OK;
}

HRESULT BaseConnection::GetAddress(INetworkAddress** out)
{
    *out = nullptr;
    if (!m_address)
        return E_FAIL;
    *out = m_address.Get();
    (*out)->AddRef();
    return S_OK;
}

HRESULT BaseConnection::GetState(int* state, int* code)
{
    CAutoLock lock(this);
    *state = m_state;
    *code = m_code;
    return S_OK;
}

HRESULT BaseConnection::SetType(bool control)
{
    if (control == m_control)
        return S_FALSE;
    m_control = control;
    return S_OK;
}

HRESULT BaseConnection::SetState(int state, int code)
{
    {
        CAutoLock lock(this);
        if (state == m_state)
            return S_FALSE;
        m_state = state;
        m_code = code;
    }
    ComPtr<IConnection> self(this);
    return Fire(m_connectionSinks, Iid::ConnectionEvents, &IConnectionEvents::OnConnectionState, state, code);
}

void BaseConnection::CloseStream()
{
    ComPtr<INetworkStream> stream;
    {
        CAutoLock lock(this);
        stream = std::move(m_stream);
        m_statistics.Reset();
    }
    if (!stream)
        return;
    m_sendStream.Set(nullptr);
    UnadviseFrom(stream.Get(), Iid::NetworkStreamNotification, &m_streamCookie);
    stream->Close();
}

HRESULT BaseConnection::Close()
{
    const bool had = m_stream || m_statistics;
    CloseStream();
    return had ? S_OK : S_FALSE;
}

HRESULT BaseConnection::OpenStream()
{
    CloseStream();
    if (!m_initiator)
        return E_UNEXPECTED;
    ComPtr<INetworkStream> stream;
    HRESULT hr = m_initiator->CreateStream(stream.Out(), m_control);
    if (Succeeded(hr))
        hr = stream.QueryTo(Iid::NetworkStreamStatistics, &m_statistics);
    if (Succeeded(hr))
        hr = AdviseTo(stream.Get(), static_cast<INetworkStreamNotification*>(this), Iid::NetworkStreamNotification,
                      &m_streamCookie);
    if (Succeeded(hr)) {
        CAutoLock lock(this);
        m_stream = stream;
    }
    if (Succeeded(hr))
        m_sendStream.Set(stream.Get());
    if (Succeeded(hr))
        hr = stream->Open();
    if (Failed(hr)) {
        if (stream && !m_stream)
            stream->Close();
        Close();
    }
    return hr;
}

HRESULT BaseConnection::SetReadSuspended(bool suspended)
{
    CAutoLock lock(this);
    return m_stream ? m_stream->SetReadSuspended(suspended) : E_UNEXPECTED;
}

HRESULT BaseConnection::Send(IPacket* packet)
{
    // Sent outside the lock: a TLS stream's flush can read, and what it reads goes up the layers
    // on this thread while another thread may hold an upper layer's lock and wait for this one.
    const SendTarget<INetworkStream>::Use stream(&m_sendStream);
    return stream.Get() ? stream.Get()->Send(packet) : E_UNEXPECTED;
}

HRESULT BaseConnection::StartEncryption(int version)
{
    Q_UNUSED(version);
    CAutoLock lock(this);
    return m_stream ? m_stream->StartClientEncryption() : E_UNEXPECTED;
}

HRESULT BaseConnection::StartServerEncryption()
{
    CAutoLock lock(this);
    return m_stream ? m_stream->StartServerEncryption() : E_UNEXPECTED;
}

bool BaseConnection::IsEncrypted()
{
    CAutoLock lock(this);
    return m_encrypted;
}

template <typename F>
HRESULT BaseConnection::WithStatistics(int* out, F query)
{
    *out = 0;
    CAutoLock lock(this);
    return m_statistics ? query(m_statistics.Get()) : E_UNEXPECTED;
}

HRESULT BaseConnection::GetQueuedPackets(int* out)
{
    return WithStatistics(out, [out](INetworkStreamStatistics* s) { return s->GetQueuedPackets(out); });
}

HRESULT BaseConnection::GetPendingBytes(int* out)
{
    return WithStatistics(out, [out](INetworkStreamStatistics* s) { return s->GetPendingBytes(out); });
}

HRESULT BaseConnection::GetSendRate(int* out)
{
    return WithStatistics(out, [out](INetworkStreamStatistics* s) { return s->GetSendRate(out); });
}

HRESULT BaseConnection::GetReceiveRate(int* out)
{
    return WithStatistics(out, [out](INetworkStreamStatistics* s) { return s->GetReceiveRate(out); });
}

HRESULT BaseConnection::OnStreamState(int state)
{
    switch (state) {
    case StreamState::Disconnected:
        return SetState(ConnectionState::Disconnected);
    case StreamState::Encrypted: {
        CAutoLock lock(this);
        m_encrypted = true;
    }
        return SetState(ConnectionState::Encrypted);
    case StreamState::NoEncryption:
        return SetState(ConnectionState::NoEncryption);
    default:
        return SetState(ConnectionState::Failed);
    }
}

HRESULT BaseConnection::FirePacket(IPacket* packet)
{
    // Called only by the stream's firing, which holds this connection as its listener.
    return FireHeld(m_connectionSinks, Iid::ConnectionEvents, &IConnectionEvents::OnConnectionPacket, packet);
}

HRESULT BaseConnection::OnStreamPacket(IPacket* packet)
{
    return FirePacket(packet);
}

} // namespace KX
