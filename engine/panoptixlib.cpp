#include "engine/panoptixlib.h"

#include "engine/iengineviewer.h"
#include "engine/presentation.h"

#include <QCoreApplication>

#include <new>

namespace KX {

HRESULT CreatePanoptix(QWidget* parent, IPanoptix** out, IPanoptixEvents* sink)
{
    if (!out || !sink)
        return E_POINTER;
    *out = nullptr;
    PanoptixLib* lib = new (std::nothrow) PanoptixLib(parent);
    if (!lib)
        return E_OUTOFMEMORY;
    ComPtr<PanoptixLib> hold(lib);
    if (!lib->CreateEngine())
        return E_OUTOFMEMORY;
    const HRESULT hr = lib->QueryInterface(Iid::Panoptix, reinterpret_cast<void**>(out));
    sink->ViewerInitialized(lib->ViewerWidget());
    return hr;
}

HRESULT ReleasePanoptix(IPanoptix** p)
{
    if (!p || !*p)
        return E_FAIL;
    std::exchange(*p, nullptr)->Release();
    return S_OK;
}

PanoptixLib::PanoptixLib(QWidget* parent) : RefCountObject(QStringLiteral("KX PX")), m_parent(parent)
{
    SetDebugClass(QStringLiteral("PanoptixLib"));
}

bool PanoptixLib::CreateEngine()
{
    CPresentation* engine = new (std::nothrow) CPresentation(m_parent, QStringLiteral("CPresentation"));
    if (!engine)
        return false;
    engine->AddRef();
    m_engine = engine;
    m_face = engine;
    m_engine->Start();
    m_engine->SetEventSink(this);
    return true;
}

PanoptixLib::~PanoptixLib()
{
    // Nothing reaches the host from here on, and no event is in flight to it.
    ReplaceSink(nullptr);
    if (CPresentation* engine = m_engine) {
        ComPtr<CPresentation> hold(engine);
        engine->SetEventSink(nullptr);
        engine->Stop();
        m_face = nullptr;
        m_engine = nullptr;
        engine->Release();
    }
}

std::int32_t PanoptixLib::Release()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (RefCount() == 1 && app && DeliveringOnThisThread()) {
        // The host lets go of the engine from inside one of its events. The engine object that
        // raised the event is still on this thread's stack, so it is taken down from the event
        // loop; the host hears nothing more from now on.
        ReplaceSink(nullptr);
        QMetaObject::invokeMethod(app, [this] { delete this; }, Qt::QueuedConnection);
        return 0;
    }
    return RefCountObject::Release();
}

QWidget* PanoptixLib::ViewerWidget() const
{
    return m_engine && m_engine->Viewer() ? m_engine->Viewer()->Widget() : nullptr;
}

HRESULT PanoptixLib::QueryInterface(const IID& iid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (iid == Iid::Panoptix)
        return AnswerInterface(static_cast<IPanoptix*>(this), out);
    return BaseQueryInterface(iid, out);
}

HRESULT PanoptixLib::Stop()
{
    Pass(&IPanoptix::Stop);
    return S_FALSE;
}

HRESULT PanoptixLib::RestartCapture()
{
    return m_engine ? m_engine->RestartCaptureThread() : E_UNEXPECTED;
}

HRESULT PanoptixLib::SetEventSink(IPanoptixEvents* sink)
{
    ReplaceSink(sink);
    return sink ? S_OK : S_FALSE;
}

HRESULT PanoptixLib::GetHost(QString* out)
{
    if (out)
        *out = m_host;
    return Pass(&IPanoptix::GetHost, out);
}

HRESULT PanoptixLib::SetHost(const QString& host)
{
    m_host = host;
    return Pass(&IPanoptix::SetHost, host);
}

HRESULT PanoptixLib::GetPort(quint16* out)
{
    if (out)
        *out = m_port;
    return Pass(&IPanoptix::GetPort, out);
}

HRESULT PanoptixLib::SetPort(quint16 port)
{
    m_port = port;
    return Pass(&IPanoptix::SetPort, port);
}

HRESULT PanoptixLib::GetUseSsl(bool* out)
{
    if (out)
        *out = m_useSsl;
    return Pass(&IPanoptix::GetUseSsl, out);
}

HRESULT PanoptixLib::SetUseSsl(bool on)
{
    m_useSsl = on;
    return Pass(&IPanoptix::SetUseSsl, on);
}

HRESULT PanoptixLib::HangUp()
{
    m_connected = false;
    return m_face ? m_face->HangUp() : E_FAIL;
}

HRESULT PanoptixLib::GetSessionId(QUuid* out)
{
    if (out)
        *out = QUuid();
    return m_face ? m_face->GetSessionId(out) : S_OK;
}

HRESULT PanoptixLib::IsConnected(bool* out)
{
    if (!out)
        return E_POINTER;
    *out = m_connected;
    return S_OK;
}

HRESULT PanoptixLib::ResizeViewer(int width, int height)
{
    if (width == 0 || height == 0)
        return E_UNEXPECTED;
    return Pass(&IPanoptix::ResizeViewer, width, height);
}

HRESULT PanoptixLib::SendChat(const QUuid& call, const QString& text)
{
    return m_connected ? Pass(&IPanoptix::SendChat, call, text) : E_UNEXPECTED;
}

HRESULT PanoptixLib::SendData(const QUuid& call, const QByteArray& data, bool hello)
{
    return m_connected ? Pass(&IPanoptix::SendData, call, data, hello) : E_UNEXPECTED;
}

HRESULT PanoptixLib::SendCommand(const QUuid& call, const QString& text)
{
    return m_connected ? Pass(&IPanoptix::SendCommand, call, text) : E_UNEXPECTED;
}

HRESULT PanoptixLib::GetCaptureStatus()
{
    return m_face ? m_face->GetCaptureStatus() : E_FAIL;
}

HRESULT PanoptixLib::IsWhiteboardShared(bool* out)
{
    Zero(out, false);
    return m_face ? m_face->IsWhiteboardShared(out) : S_OK;
}

HRESULT PanoptixLib::GetWasRecorded(bool* out)
{
    Zero(out, false);
    return m_face ? m_face->GetWasRecorded(out) : S_OK;
}

HRESULT PanoptixLib::UpdateHostOption(bool on)
{
    return Pass(&IPanoptix::UpdateHostOption, on);
}

} // namespace KX
