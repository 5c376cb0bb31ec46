/*
 * Runs an event loop that owns a fresh CRinger per start, and lends its tones to other threads
 * through an atomic pointer.
 */
#include "voip/cringerthread.h"

CRingerThread::CRingerThread(QObject* voiceAgent)
    : m_agent(voiceAgent)
{
    setObjectName(QStringLiteral("QThread: CRingerThread"));
}

CRingerThread::~CRingerThread()
{
    // The thread must be joined before the ringers go, since run() still uses its own until the
    // loop has ended.
    StopRinger();
    delete m_ringer.fetchAndStoreOrdered(nullptr);
    for (CRinger* r : m_retired)
        delete r;
}

void CRingerThread::run()
{
    QThread::currentThread()->setPriority(QThread::HighPriority);
    auto* ringer = new CRinger;
    if (CRinger* old = m_ringer.fetchAndStoreOrdered(ringer))
        m_retired.push_back(old);
    // The agent is a plain QObject, so the signal is looked up by name; an agent without it is
    // simply not connected.
    if (m_agent && m_agent->metaObject()->indexOfSignal("SignalRingThreadStart()") >= 0)
        connect(m_agent, SIGNAL(SignalRingThreadStart()), ringer, SLOT(SlotRingThreadStart()), Qt::QueuedConnection);
    // Published only once connected: the starter may signal the ringer as soon as it returns.
    m_published.release();
    setTerminationEnabled(false);
    exec();
    if (m_agent)
        disconnect(m_agent, nullptr, ringer, nullptr);
}

void CRingerThread::StartRinger()
{
    if (isRunning())
        return;
    start(QThread::InheritPriority);
    // Takes the one permit each run releases; left over, it would let the next start return too
    // early.
    m_published.acquire();
}

void CRingerThread::StopRinger()
{
    quit();
    wait();
}

const ToneBuffer* CRingerThread::GetToneBuffer(ETone tone)
{
    CRinger* r = m_ringer.loadAcquire();
    return r ? r->GetToneBuffer(tone) : nullptr;
}

void CRingerThread::Stop()
{
    if (CRinger* r = m_ringer.loadAcquire())
        r->Stop();
}
