#include "session/panoptixclient.h"

#include "session/connectionfailure.h"
#include "session/kxstateengine.h"
#include "session/pantrapresenter.h"

#include "net/kxproxyinfo.h"
#include "net/kxproxylist.h"
#include "server/xps.h"
#include "server/xpslinks.h"

#include <QGuiApplication>
#include <QScreen>
#include <QMetaMethod>
#include <QWidget>

#include <atomic>

using KX::E_FAIL;
using KX::HRESULT;
using KX::S_OK;

const QString PanoptixClient::kTestClientGuid = QStringLiteral("{22000000-0000-0000-0000-000000000002}");

namespace {

std::atomic<PanoptixClient*> g_client{nullptr};

PanoptixClient::EngineFactory& engineFactory()
{
    static PanoptixClient::EngineFactory factory;
    return factory;
}

} // namespace

PanoptixClient::PanoptixClient(QWidget* parent)
    : pParentWidget(parent)
    , pXps(Xps::Instance())
    , rAccountInfo(pXps ? pXps->GetAccount() : CAccountInfo())
    , pStateEngine(KxStateEngine::Instance())
    , callTimer(this)
{
    registerSessionMetaTypes();
    g_client.store(this);
    InstallServerLinks();
    InstallScreensChangedHandler();
    m_initResult = Init();
}

PanoptixClient::~PanoptixClient()
{
    if (pEngine)
        pEngine->SetEventSink(nullptr);
    ShutdownEngine();
    DeletePresenterPanels();
    PanoptixClient* self = this;
    if (g_client.compare_exchange_strong(self, nullptr))
        updateXpsLinks([](XpsLinks& links) {
            links.currentSessionGuid = nullptr;
            links.currentAccessCode = nullptr;
        });
}

PanoptixClient* PanoptixClient::Instance()
{
    return g_client.load();
}

void PanoptixClient::SetEngineFactory(EngineFactory factory)
{
    engineFactory() = std::move(factory);
}

QString PanoptixClient::CallIdText(const QUuid& id)
{
    return id.toString(QUuid::WithBraces).toUpper();
}

QUuid PanoptixClient::CallIdFromText(const QString& text)
{
    return QUuid::fromString(text);
}

// The moderation commands of the server client ask for the session this client holds.
void PanoptixClient::InstallServerLinks()
{
    QPointer<PanoptixClient> self(this);
    updateXpsLinks([self](XpsLinks& links) {
        links.currentSessionGuid = [self] { return self ? self->strSessionGuid : QString(); };
        links.currentAccessCode = [self] { return self ? self->strAccessCode : QString(); };
    });
}

HRESULT PanoptixClient::Init()
{
    const auto queued = Qt::QueuedConnection;
    connect(this, &PanoptixClient::SEventDisplayChanged, this, &PanoptixClient::QEventDisplayChanged, queued);
    connect(this, &PanoptixClient::SEventROIChanged, this, &PanoptixClient::QEventROIChanged, queued);
    connect(this, &PanoptixClient::SEventIncoming, this, &PanoptixClient::QEventIncoming, queued);
    connect(this, &PanoptixClient::SEventResolving, this, &PanoptixClient::QEventResolving, queued);
    connect(this, &PanoptixClient::SEventConnecting, this, &PanoptixClient::QEventConnecting, queued);
    connect(this, &PanoptixClient::SEventConnected, this, &PanoptixClient::QEventConnected, queued);
    connect(this, &PanoptixClient::SEventDisconnected, this, &PanoptixClient::QEventDisconnected, queued);
    connect(this, &PanoptixClient::SEventConnectionFailed, this, &PanoptixClient::QEventConnectionFailed, queued);
    connect(this, &PanoptixClient::SEventPresentationRequested, this, &PanoptixClient::QEventPresentationRequested,
            queued);
    connect(this, &PanoptixClient::SEventControlRequested, this, &PanoptixClient::QEventControlRequested, queued);
    connect(this, &PanoptixClient::SEventMediaRequested, this, &PanoptixClient::QEventMediaRequested, queued);
    connect(this, &PanoptixClient::SEventPresentationVisible, this, &PanoptixClient::QEventPresentationVisible, queued);
    connect(this, &PanoptixClient::SEventPresentationGranted, this, &PanoptixClient::QEventPresentationGranted, queued);
    connect(this, &PanoptixClient::SEventControlGranted, this, &PanoptixClient::QEventControlGranted, queued);
    connect(this, &PanoptixClient::SEventMediaGranted, this, &PanoptixClient::QEventMediaGranted, queued);
    connect(this, &PanoptixClient::SEventRateControl, this, &PanoptixClient::QEventRateControl, queued);
    connect(this, &PanoptixClient::SEventParticipantEnter, this, &PanoptixClient::QEventParticipantEnter, queued);
    connect(this, &PanoptixClient::SEventParticipantLeave, this, &PanoptixClient::QEventParticipantLeave, queued);
    connect(this, &PanoptixClient::SEventServerCommandReceived, this, &PanoptixClient::QEventServerCommandReceived,
            queued);
    connect(this, &PanoptixClient::SEventChatReceived, this, &PanoptixClient::QEventChatReceived, queued);
    connect(this, &PanoptixClient::SEventWhiteboardDataReceived, this, &PanoptixClient::QEventWhiteboardDataReceived,
            queued);
    connect(this, &PanoptixClient::SEventClientCommandReceived, this, &PanoptixClient::QEventClientCommandReceived,
            queued);
    connect(this, &PanoptixClient::SEventEndOfPresentation, this, &PanoptixClient::QEventEndOfPresentation, queued);
    connect(this, &PanoptixClient::SEventPausePresentation, this, &PanoptixClient::QEventPausePresentation, queued);
    connect(this, &PanoptixClient::SEventMyStatusPresenter, this, &PanoptixClient::QEventMyStatusPresenter, queued);
    connect(this, &PanoptixClient::SEventSharingSettingsClosed, this, &PanoptixClient::QEventSharingSettingsClosed,
            queued);

    // The desktop's resize, screen-count and work-area signals, as the screens report them.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        const auto watch = [this](QScreen* screen) {
            const auto changed = [this, screen] { SlotScreensChanged(QGuiApplication::screens().indexOf(screen)); };
            connect(screen, &QScreen::geometryChanged, this, changed);
            connect(screen, &QScreen::availableGeometryChanged, this, changed);
        };
        for (QScreen* screen : QGuiApplication::screens())
            watch(screen);
        connect(app, &QGuiApplication::screenAdded, this, [this, watch](QScreen* screen) {
            watch(screen);
            SlotScreensChanged(QGuiApplication::screens().size());
        });
        connect(app, &QGuiApplication::screenRemoved, this,
                [this] { SlotScreensChanged(QGuiApplication::screens().size()); });
    }

    ResetSession();

    IPanoptixEvents* sink = this;
    const EngineFactory& factory = engineFactory();
    const HRESULT hr = factory ? factory(pParentWidget, &pEngine, sink) : KX::CreatePanoptix(pParentWidget, &pEngine, sink);
    if (KX::Succeeded(hr) && pEngine) {
        if (PantraPresenter* check = PantraPresenter::Instance())
            connect(check, &PantraPresenter::SignalPantraPresenterInstallerCompleted, this,
                    &PanoptixClient::SlotPantraPresenterInstallerCompleted, Qt::QueuedConnection);
        connect(this, &PanoptixClient::SignalPXReady, this, &PanoptixClient::SlotPXReady, Qt::QueuedConnection);
        pEngine->SetEventSink(sink);
        pEngine->Start();
        KxProxyList::ConnectUpdated(this);
        emit SignalPXReady();
    } else {
        pEngine = nullptr;
    }
    connect(&callTimer, &QTimer::timeout, this, &PanoptixClient::SlotCallTimedOut, Qt::QueuedConnection);
    emit SignalViewerInit(nullptr);
    return hr;
}

// The viewer's playback slots; a viewer without them (the engine's minimal one) simply gets none.
void PanoptixClient::SlotSetViewerInitialized(QWidget* viewer)
{
    pViewer = viewer;
    if (!viewer)
        return;
    const struct
    {
        const char* signal;
        const char* slot;
    } links[] = {
        {SIGNAL(SignalPlayGo()), SLOT(SlotPlayGo())},
        {SIGNAL(SignalPauseGo()), SLOT(SlotPauseGo())},
        {SIGNAL(SignalBtnPlayGotoBegin()), SLOT(SlotBtnPlayGotoBegin())},
        {SIGNAL(SignalBtnPlayStepBack()), SLOT(SlotBtnPlayStepBack())},
        {SIGNAL(SignalBtnPlayStepForward()), SLOT(SlotBtnPlayStepForward())},
        {SIGNAL(SignalSetViewerConnected(bool, bool)), SLOT(SetConnected(bool, bool))},
        {SIGNAL(SignalSetViewerWasRecorded(bool, bool)), SLOT(SetWasRecorded(bool, bool))},
    };
    const QMetaObject* meta = viewer->metaObject();
    for (const auto& link : links) {
        // SIGNAL()/SLOT() put a code digit in front of the signature.
        if (meta->indexOfMethod(QMetaObject::normalizedSignature(link.slot + 1)) >= 0)
            connect(this, link.signal, viewer, link.slot);
    }
}

QString PanoptixClient::ConnectionFailureText(EPz4Result code)
{
    if (code == Pz4ResultDnsFailed)
        bDnsFailed = true;
    return connectionFailureMessage(code);
}

HRESULT PanoptixClient::EmitPresentationInformation()
{
    const bool bInSession = bHasData && bConnected;
    if (pEngine) {
        bool sharing = bIAmPresenting;
        if (KX::Succeeded(pEngine->IsSharing(&sharing)))
            bIAmPresenting = sharing;
    }
    emit SignalPresentationInformation(bInSession, bHasPresenter, bIAmPresenter, bIAmPresenting);
    return S_OK;
}

HRESULT PanoptixClient::RequestPresentation()
{
    const HRESULT hr = pEngine ? pEngine->RequestPresentation(true) : E_FAIL;
    EmitPresentationInformation();
    return hr;
}

HRESULT PanoptixClient::ResizeViewer(quint32 width, quint32 height)
{
    if (width == 0 || height == 0 || !pEngine)
        return E_FAIL;
    return pEngine->ResizeViewer(int(width), int(height));
}

bool PanoptixClient::CanPresent()
{
    bool answer = false;
    return pEngine && KX::Succeeded(pEngine->CanPresent(&answer)) && answer;
}

bool PanoptixClient::IsDriverPermitted()
{
    bool answer = false;
    return pEngine && KX::Succeeded(pEngine->IsDriverPermitted(&answer)) && answer;
}

bool PanoptixClient::IsDriverAvailable()
{
    bool answer = false;
    return pEngine && KX::Succeeded(pEngine->IsDriverAvailable(&answer)) && answer;
}

HRESULT PanoptixClient::ResetSession()
{
    bPrefVoice = bHasData = bGuestParticipantList = bGuestPrivateChat = bGuestPublicChat = false;
    eSpeed = kDefaultSpeed;
    callTimer.stop();
    // bDnsFailed outlives the reset: the failure that set it resets the session, and the retry is
    // what must go by address.
    bSessionLookupPending = bConnected = bEncrypted = bConnecting = bLocked = bPointToPoint = false;
    bUseAudioIfPossible = true;
    for (QString* text : {&strVoipServer, &strAccessCode, &strOneTimeCode, &strMyCallGuid, &strMyClientGuid,
                          &strSessionGuid, &strPresenterCallGuid, &strControllerCallGuid, &strLastSentStatus})
        text->clear();
    eAccountType = EAccountType(0);
    bHost = bModerator = bIHaveControl = bIAmPresenter = bIAmPresenting = bIAmPresentingDesktop = false;
    bControlGranted = bHasPresenter = bPresentationVisible = bPresentationMinimized = false;
    ulDisplayWidth = ulDisplayHeight = ulDisplayBpp = 0;
    return S_OK;
}

HRESULT PanoptixClient::ShutdownEngine()
{
    if (!pEngine) {
        ResetSession();
        return KX::S_FALSE;
    }
    NoteHangUp();
    pEngine->Stop();
    pEngine->SetEventSink(nullptr);
    KX::ReleasePanoptix(&pEngine);
    pEngine = nullptr;
    ResetSession();
    return S_OK;
}

// Presenting needs no driver on this platform; the outcome is kept for the share dialog.
void PanoptixClient::SlotPantraPresenterInstallerCompleted(const bool bSuccess)
{
    bDriverInstalled = bSuccess;
}

void PanoptixClient::SlotCallTimedOut()
{
    RaiseFailure(Pz4ResultServerUnreachable);
}

HRESULT PanoptixClient::SlotNetworkProxyUpdated()
{
    KxProxyInfo* proxy = nullptr;
    HRESULT hr = KxProxyList::SelectProxy(true, &proxy);
    if (KX::Failed(hr))
        return hr;
    int type = 0;
    QString address;
    quint16 port = 0;
    QString user;
    QString password;
    hr = proxy ? proxy->Get(&type, &address, &port, &user, &password) : E_FAIL;
    if (KX::Failed(hr))
        return hr;
    return pEngine ? pEngine->SetProxy(type, address, port, user, password) : E_FAIL;
}
