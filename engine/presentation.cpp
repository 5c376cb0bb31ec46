#include "engine/presentation.h"

#include "core/services/settingsstore.h"
#include "engine/viewer/renderthread.h"
#include "engine/inputmgr.h"
#include "engine/net/callpassword.h"
#include "engine/share/desktopoverlay.h"
#include "engine/share/screenregionwidget.h"
#include "engine/share/sharelister.h"
#include "engine/vieweradapter.h"
#include "engine/viewer/kxviewer.h"

#include <QSettings>
#include <QSslConfiguration>

namespace KX {

namespace {
const QString kInitialDisplayName = QStringLiteral("kestrix client!!!");

// The engine's own store, where the sharing configuration lives between runs.
QSettings EngineSettings() { return QSettings(QStringLiteral("Kestrix"), QStringLiteral("Panoptix")); }
} // namespace

CPresentation::CPresentation(QWidget* parent, const QString& name)
    : QWidget(parent), RefCountObject(name),
      m_password(settingsGetString(QLatin1String(CallPassword::kSettingKey), CallPassword::Default(), false)),
      m_chat(new ChatMgr(QStringLiteral("ChatMgr"))),
      m_whiteboard(new WhiteboardMgr(QStringLiteral("WhiteboardMgr"))),
      m_network(new NetworkThread(QStringLiteral("KX PX Network Thread"))),
      m_capture(new CaptureThread),
      m_render(std::make_unique<RenderThread>(QStringLiteral("KX PX Rendering Thread")))
{
    setAttribute(Qt::WA_DontShowOnScreen);
    hide();
    // What the user chose last time (and the coding that follows from it) before anything is shared.
    LoadCaptureSettings();
    connect(this, &CPresentation::startWBSignal, this, &CPresentation::startWBSlot);
    m_inputMgr = std::make_unique<InputMgr>(m_capture.Get(), &m_gate);
    m_inputHandler = m_inputMgr.get();
    m_viewer = std::make_unique<ViewerAdapter>(m_inputMgr.get(), this);
    m_inputMgr->SetInputSink(m_viewer->Viewer());
    m_viewer->Widget()->hide();
    m_viewer->SetWasRecorded(m_wasRecorded);
    m_outline = std::make_unique<DesktopOverlay>();
    m_outline->hide();
    m_outline->setPrimary(true);
    connect(m_outline.get(), &DesktopOverlay::SignalScreenLayoutChanged, this, &CPresentation::SlotScreenLayoutChanged);
    m_lister = std::make_unique<ShareLister>(m_capture.Get());
}

CPresentation::~CPresentation()
{
    HideViewer();
    Stop();
    // The chooser is the region overlay's child and goes with it.
    delete m_regionOverlay.data();
    m_outline.reset();
    m_inputMgr->SetInputSink(nullptr);
    m_viewer.reset();
    m_context = nullptr;
}

HRESULT CPresentation::QueryInterface(const IID& iid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (iid == Iid::NetworkNotification)
        return AnswerInterface(static_cast<INetworkNotification*>(this), out);
    if (iid == Iid::ChatEvents)
        return AnswerInterface(static_cast<IChatEvents*>(this), out);
    if (iid == Iid::WhiteboardEvents)
        return AnswerInterface(static_cast<IWhiteboardEvents*>(this), out);
    return BaseQueryInterface(iid, out);
}

HRESULT CPresentation::Start()
{
    const HRESULT hr = m_network->Start();
    if (Failed(hr))
        return hr;
    SetUp();
    m_inputMgr->SetEngine(m_context);
    m_capture->SetNetwork(m_context);
    m_render->SetPresentation(this, this);
    m_render->Start();
    HideViewer();
    SetKeepAliveInterval(kKeepAliveIntervalMs);
    return AdviseAll();
}

HRESULT CPresentation::SetUp()
{
    m_context = m_network->GetNetworkContext();
    HRESULT hr = m_chat->SetContext(m_context);
    if (Succeeded(hr))
        hr = m_whiteboard->SetContext(m_context);
    if (Failed(hr))
        return hr;
    if (NetworkMgr* manager = m_network->Manager()) {
        manager->SetCallPassword(m_password);
        // The accepting end presents the process's TLS identity when it has one.
        const QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        if (!tls.localCertificate().isNull() && !tls.privateKey().isNull())
            m_context->SetServerTls(tls);
    }
    SetClientId(QUuid());
    return SetDisplayName(kInitialDisplayName);
}

HRESULT CPresentation::SetEventSink(IPanoptixEvents* sink)
{
    m_sink.store(sink, std::memory_order_release);
    if (m_viewer)
        m_viewer->SetEventSink(sink);
    if (sink)
        m_inputMgr->SetEventSink(sink);
    m_capture->Initialize(static_cast<ICaptureEvent*>(this));
    return S_OK;
}

HRESULT CPresentation::Stop()
{
    SetKeepAliveInterval(0);
    HangUp();
    HideViewer();
    SaveCaptureSettings();
    m_capture->Uninitialize();
    m_render->Stop();
    m_chat->Detach();
    m_whiteboard->Detach();
    UnadviseAll();
    m_network->Stop();
    m_context = nullptr;
    return S_OK;
}

HRESULT CPresentation::SetKeepAliveInterval(int milliseconds)
{
    if (milliseconds == m_keepAliveMs)
        return S_FALSE;
    m_keepAliveMs = milliseconds;
    m_callKeepAlive.Stop();
    if (milliseconds != 0) {
        if (NetworkMgr* manager = m_network->Manager())
            m_callKeepAlive.Start(manager, milliseconds);
        if (!m_keepAlive) {
            m_keepAlive = new QTimer;
            connect(m_keepAlive, &QTimer::timeout, this, &CPresentation::SlotTimeOut, Qt::QueuedConnection);
        }
        m_keepAlive->start(milliseconds);
    } else if (m_keepAlive) {
        m_keepAlive->disconnect();
        m_keepAlive->stop();
        delete std::exchange(m_keepAlive, nullptr);
    }
    return S_OK;
}

HRESULT CPresentation::SlotTimeOut()
{
    ComPtr<INetworkCall> call;
    const HRESULT hr = m_network->GetCall(call.Out());
    if (Failed(hr) || !call)
        return Failed(hr) ? hr : E_FAIL;
    return m_chat->SendControlKeepAlive();
}

HRESULT CPresentation::AdviseAll()
{
    UnadviseAll();
    HRESULT hr = AdviseTo(m_chat->BaseObject(), static_cast<IChatEvents*>(this), Iid::ChatEvents, &m_chatCookie);
    if (Succeeded(hr))
        hr = AdviseTo(m_whiteboard->BaseObject(), static_cast<IWhiteboardEvents*>(this), Iid::WhiteboardEvents,
                      &m_whiteboardCookie);
    if (Succeeded(hr)) {
        NetworkMgr* manager = m_network->Manager();
        hr = manager ? AdviseTo(manager->BaseObject(), static_cast<INetworkNotification*>(this),
                                Iid::NetworkNotification, &m_networkCookie)
                     : E_FAIL;
    }
    return hr;
}

HRESULT CPresentation::UnadviseAll()
{
    const bool any = m_chatCookie || m_whiteboardCookie || m_networkCookie;
    if (m_chatCookie)
        UnadviseFrom(m_chat->BaseObject(), Iid::ChatEvents, &m_chatCookie);
    if (m_whiteboardCookie)
        UnadviseFrom(m_whiteboard->BaseObject(), Iid::WhiteboardEvents, &m_whiteboardCookie);
    if (m_networkCookie) {
        NetworkMgr* manager = m_network->Manager();
        if (manager)
            UnadviseFrom(manager->BaseObject(), Iid::NetworkNotification, &m_networkCookie);
        m_networkCookie = 0;
    }
    return any ? S_OK : S_FALSE;
}

void CPresentation::LoadCaptureSettings()
{
    QSettings settings = EngineSettings();
    m_capture->LoadSettings(settings);
}

void CPresentation::SaveCaptureSettings()
{
    QSettings settings = EngineSettings();
    m_capture->SaveSettings(settings);
}

IEngineViewer* CPresentation::Viewer() const { return m_viewer.get(); }

HRESULT CPresentation::HideViewer()
{
    if (!m_viewer)
        return S_FALSE;
    m_viewer->Widget()->hide();
    return S_OK;
}

} // namespace KX
