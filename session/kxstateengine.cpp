#include "session/kxstateengine.h"

#include "session/kxevent.h"

#include "core/services/dialoghelpers.h"
#include "core/services/logwindow.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace {

constexpr int kVoice = 0;
constexpr int kData = 1;

std::atomic<KxStateEngine*> g_store{nullptr};
// One box at a time: every operation checks, and one setter runs several checks.
std::atomic<bool> g_hubBoxPending{false};

} // namespace

KxStateEngine::KxStateEngine()
{
    setObjectName(QStringLiteral("KX PZ4 State Engine"));
}

KxStateEngine::~KxStateEngine()
{
    quit();
    wait();
    delete pEvent.exchange(nullptr);
    KxStateEngine* self = this;
    g_store.compare_exchange_strong(self, nullptr);
}

KxStateEngine* KxStateEngine::Instance()
{
    return g_store.load();
}

void KxStateEngine::SetInstance(KxStateEngine* store)
{
    g_store.store(store);
}

bool KxStateEngine::StartHub(std::chrono::milliseconds timeout)
{
    if (pEvent.load())
        return true;
    if (!isRunning())
        start(QThread::InheritPriority);
    if (!m_hubReady.tryAcquire(1, int(timeout.count())))
        return false;
    m_hubReady.release(); // later callers pass at once too
    return true;
}

void KxStateEngine::run()
{
    pEvent.store(new KxEvent);
    QThread::setTerminationEnabled(false);
    m_hubReady.release();
    exec();
}

QString KxStateEngine::NotInitializedText()
{
    return QStringLiteral("E3010706: ") + tr("KxStateEngine not initialized properly");
}

// The box is always posted to the GUI thread: callers may be engine threads, and a modal box run
// from inside a setter would spin an event loop while the caller still counts on the store.
void KxStateEngine::HubCheck()
{
    if (pEvent.load())
        return;
    const QString text = NotInitializedText();
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) {
        LogWindow::Log(text, 0);
        return;
    }
    if (g_hubBoxPending.exchange(true))
        return;
    QMetaObject::invokeMethod(
        app,
        [text] {
            openErrorDialog(text, nullptr, Qt::PlainText, [] { g_hubBoxPending.store(false); });
        },
        Qt::QueuedConnection);
}

void KxStateEngine::Queue(Emission emission)
{
    if (!pEvent.load())
        return;
    std::lock_guard<std::mutex> lock(m_queueMutex);
    m_queue.append(std::move(emission));
}

void KxStateEngine::Deliver()
{
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        if (m_delivering || m_queue.isEmpty())
            return;
        m_delivering = true;
    }
    for (;;) {
        Emission next;
        {
            std::lock_guard<std::mutex> lock(m_queueMutex);
            if (m_queue.isEmpty()) {
                m_delivering = false;
                return;
            }
            next = m_queue.takeFirst();
        }
        if (KxEvent* hub = pEvent.load())
            next(hub);
    }
}

QString KxStateEngine::NotAvailable(const QString& text) const
{
    return text.isEmpty() ? tr("N/A") : text;
}

void KxStateEngine::SetConnecting(int channel, bool)
{
    HubCheck();
    Scope scope(this);
    if (channel == kVoice)
        bVoipConnecting = true;
    else if (channel == kData)
        bDataConnecting = true;
}

void KxStateEngine::ClearConnecting(int channel)
{
    HubCheck();
    Scope scope(this);
    if (channel == kVoice)
        bVoipConnecting = false;
    else if (channel == kData)
        bDataConnecting = false;
}

void KxStateEngine::SetConnected(const QString&, const QString&, int channel, bool connected, bool outGoing,
                                 bool encrypted)
{
    HubCheck();
    Scope scope(this);
    const bool d0 = bDataConnected;
    const bool v0 = bVoipConnected;
    const bool c0 = d0 || v0;
    if (channel == kVoice) {
        bVoipConnecting = false;
        bVoipConnected = connected;
        bVoipEncrypted = encrypted;
    } else if (channel == kData) {
        bDataConnecting = false;
        bDataConnected = connected;
        bDataEncrypted = encrypted;
        if (!connected)
            strAccessCode.clear();
    } else {
        return;
    }
    const bool d1 = bDataConnected;
    const bool v1 = bVoipConnected;
    const bool c1 = d1 || v1;
    if (d1 != d0) {
        const bool enc = bDataEncrypted;
        Queue([=](KxEvent* e) { emit e->SignalConnectedData(d1, outGoing, enc); });
    }
    if (v1 != v0) {
        const bool enc = bVoipEncrypted;
        Queue([=](KxEvent* e) { emit e->SignalConnectedVoip(v1, outGoing, enc); });
    }
    if (c1 != c0) {
        if (!c1)
            ClearCallTexts();
        Queue([=](KxEvent* e) { emit e->SignalConnectedCall(c1); });
    }
}

void KxStateEngine::ClearCallTexts()
{
    SetSessionAccessCode(QString());
    SetSessionTitle(QString());
    SetSessionDialInNumbers(QString(), QString());
}

bool KxStateEngine::IsConnected(int channel)
{
    HubCheck();
    Scope scope(this);
    if (channel == kVoice)
        return bVoipConnected;
    if (channel == kData)
        return bDataConnected;
    return bVoipConnected || bDataConnected;
}

bool KxStateEngine::IsDisconnected(int channel)
{
    return !IsConnected(channel);
}

bool KxStateEngine::IsConnecting(int channel)
{
    HubCheck();
    Scope scope(this);
    if (channel == kVoice)
        return bVoipConnecting;
    if (channel == kData)
        return bDataConnecting;
    return bVoipConnecting || bDataConnecting;
}

bool KxStateEngine::IsConnectedOrConnecting()
{
    HubCheck();
    Scope scope(this);
    return IsConnected(2) || IsConnecting(2);
}

bool KxStateEngine::GetConnectedDetail(int channel)
{
    HubCheck();
    Scope scope(this);
    if (channel == kVoice)
        return bVoipEncrypted;
    if (channel == kData)
        return bDataEncrypted;
    return bVoipEncrypted || bDataEncrypted;
}

void KxStateEngine::SetSessionAccessCode(const QString& code)
{
    HubCheck();
    Scope scope(this);
    strAccessCode = code;
    const QString shown = GetSessionAccessCode();
    Queue([=](KxEvent* e) { emit e->SignalSessionAccessCode(shown); });
}

void KxStateEngine::ClearSessionAccessCode()
{
    SetSessionAccessCode(QString());
}

QString KxStateEngine::GetSessionAccessCode()
{
    HubCheck();
    Scope scope(this);
    return NotAvailable(strAccessCode);
}

void KxStateEngine::SetSessionTitle(const QString& title)
{
    HubCheck();
    Scope scope(this);
    strTitle = title;
    const QString shown = GetSessionTitle();
    Queue([=](KxEvent* e) { emit e->SignalSessionTitle(shown); });
}

QString KxStateEngine::GetSessionTitle()
{
    HubCheck();
    Scope scope(this);
    return NotAvailable(strTitle);
}

void KxStateEngine::SetSessionDialInNumbers(const QString& number1, const QString& number2)
{
    HubCheck();
    Scope scope(this);
    strDialInNumber1 = number1;
    strDialInNumber2 = number2;
    const QString shown1 = GetSessionDialInNumber1();
    const QString shown2 = GetSessionDialInNumber2();
    Queue([=](KxEvent* e) { emit e->SignalSessionDialInNumbers(shown1, shown2); });
}

QString KxStateEngine::GetSessionDialInNumber1()
{
    HubCheck();
    Scope scope(this);
    return NotAvailable(strDialInNumber1);
}

QString KxStateEngine::GetSessionDialInNumber2()
{
    HubCheck();
    Scope scope(this);
    return NotAvailable(strDialInNumber2);
}
