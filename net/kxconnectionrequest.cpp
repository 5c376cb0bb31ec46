#include "net/kxconnection.h"

#include "net/kxhttprequest.h"
#include "net/kxproxylist.h"
#include "net/kxsocket.h"

#include "net/cprogressinfo.h"
#include "net/iconnectionnotify.h"

#include <QDateTime>

using namespace KX;

HRESULT KxConnection::SetPath(const QString& path)
{
    bool ok = false;
    const QString wire = KxHttpRequest::WirePath(path, &ok);
    if (!ok)
        return E_INVALIDARG;
    m_path = wire;
    return S_OK;
}

HRESULT KxConnection::Send(const QString& path, int requestId, QObject* requester, const QVariant& context)
{
    const HRESULT hr = SetPath(path);
    if (Failed(hr))
        return hr;
    m_requestId = requestId;
    m_requester = requester;
    m_context = context;
    return MarkReady();
}

KxConnection* KxConnection::StartRaw()
{
    MarkReady();
    return this;
}

HRESULT KxConnection::MarkReady()
{
    m_ready = true;
    if (m_state != Connected)
        return S_FALSE;
    return Succeeded(WriteRequest()) ? S_OK : E_FAIL;
}

HRESULT KxConnection::Write(const QString& text)
{
    return WriteBytes(text.toUtf8());
}

HRESULT KxConnection::WriteBytes(const QByteArray& bytes)
{
    if (!m_socket)
        return E_UNEXPECTED;
    return m_socket->Write(bytes.constData(), bytes.size());
}

HRESULT KxConnection::Read(char* buffer, int offset, int size, int* count)
{
    if (!buffer || size <= 0)
        return E_INVALIDARG;
    if (!m_socket)
        return E_UNEXPECTED;
    return m_socket->Read(buffer, offset, size, count);
}

KxProxyInfo KxConnection::CurrentProxyRecord() const
{
    // The live record carries credentials given since this connection was made.
    KxProxyInfo* live = nullptr;
    if (Succeeded(KxProxyList::FindProxy(m_proxyKey, &live)) && live)
        return *live;
    return m_proxyRecord;
}

QByteArray KxConnection::BuildHead(const QString& proxyUser, const QString& proxyPassword) const
{
    KxHttpRequest::Head head;
    head.requestId = m_requestId;
    // Inside a tunnel the server sees an ordinary request; only a plain proxy gets the absolute form.
    const bool proxyForm = m_viaProxy && !m_tunnel;
    head.uri = proxyForm ? KxHttpRequest::ProxyUri(m_host, m_port, m_path) : KxHttpRequest::OriginUri(m_path);
    head.host = m_host;
    head.userAgent = UserAgent();
    if (proxyForm) {
        head.proxyUser = proxyUser;
        head.proxyPassword = proxyPassword;
    }
    head.email = m_email;
    head.password = m_password;
    if (m_requestId == KxHttpRequest::kJsonPostId)
        head.jsonBody = m_context.toString().toUtf8();
    head.uploadSize = m_uploadSize;
    return KxHttpRequest::Build(head);
}

HRESULT KxConnection::WriteRequest()
{
    m_ioTimer.stop();
    if (!m_ready || m_requestWritten)
        return S_FALSE;
    m_requestWritten = true;
    m_state = RequestWritten;
    // A download goes to its file; every other reply is held in memory.
    m_parser.SetBodyLimit(m_requestId == KxHttpRequest::kDownloadId && m_file ? 0 : kMaxBodyBytes);
    StampTransfer(true);
    if (m_raw) {
        if (m_notify)
            m_notify->OnConnected(this, &m_context);
        return S_OK;
    }
    const KxProxyInfo proxy = CurrentProxyRecord();
    const QByteArray request = BuildHead(proxy.GetUserName(), proxy.GetPassword());
    if (request.isEmpty()) {
        // A value that would have split a header line: nothing goes out.
        Fail(false);
        return E_INVALIDARG;
    }
    return WriteBytes(request);
}

void KxConnection::WriteConnect()
{
    if (m_tunnelRequested)
        return;
    const KxProxyInfo proxy = CurrentProxyRecord();
    const QByteArray request = KxHttpRequest::Connect(m_host, m_port, proxy.GetUserName(), proxy.GetPassword());
    if (request.isEmpty()) {
        Fail(false);
        return;
    }
    m_ioTimer.start(StartTimeoutMs());
    m_tunnelRequested = true;
    if (Failed(WriteBytes(request)))
        Fail(true);
}

void KxConnection::ReadTunnelReply()
{
    if (!m_tunnelRequested)
        return;
    // Byte by byte: whatever follows the proxy's answer belongs to the tunnel.
    while (!m_tunnelHead.endsWith("\r\n\r\n")) {
        const QByteArray byte = m_socket->ReadSome(1);
        if (byte.isEmpty())
            return;
        m_tunnelHead += byte;
        if (m_tunnelHead.size() > KxHttpReplyParser::kMaxHeadBytes) {
            Fail(true);
            return;
        }
    }
    KxHttpReplyParser answer;
    answer.Feed(m_tunnelHead, nullptr);
    if (answer.Status() != 200) {
        TunnelFailed(answer.Status());
        return;
    }
    m_tunnelUp = true;
    if (m_ssl) {
        // The handshake's end comes back through SlotConnected.
        if (Failed(m_socket->StartEncryption(m_host)))
            Fail(true);
        return;
    }
    BeginExchange();
}

void KxConnection::TunnelFailed(int status)
{
    // The proxy's own answer; nothing reached the server.
    m_status = status;
    m_ioTimer.stop();
    m_socket->Close();
    m_state = Closing;
    if (m_raw) {
        if (status != 407 || !WaitForCredentials())
            HandleDisconnect();
        return;
    }
    if (status != 407) {
        Fail(true);
        return;
    }
    m_state = Idle;
    SlotSendHttpResponse();
}

void KxConnection::StampTransfer(bool start)
{
    if (m_context.userType() != qMetaTypeId<CProgressInfo>())
        return;
    auto info = m_context.value<CProgressInfo>();
    (start ? info.startTime : info.endTime) = QDateTime::currentSecsSinceEpoch();
    m_context = QVariant::fromValue(info);
}
