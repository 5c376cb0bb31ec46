#include "voip/cringerthread.h"

#include <QtMath>

namespace {

ToneBuffer twoTone(double f1, double f2, double volume, int onMs, int offMs)
{
    const int rate = 8000;
    ToneBuffer b;
    const int on = rate * onMs / 1000;
    b.samples.resize(on + rate * offMs / 1000);
    for (int i = 0; i < on; ++i) {
        const double t = double(i) / rate;
        double v = std::sin(2.0 * M_PI * f1 * t);
        if (f2 > 0)
            v = (v + std::sin(2.0 * M_PI * f2 * t)) / 2.0;
        b.samples[i] = qint16(qBound(-32767.0, v * volume * 32767.0, 32767.0));
    }
    return b;
}

} // namespace

const ToneBuffer* CRinger::GetToneBuffer(ETone tone)
{
    if (m_dtmf.isEmpty()) {
        static const double rows[] = {697, 770, 852, 941};
        static const double cols[] = {1209, 1336, 1477, 1633};
        for (int i = 0; i < 16; ++i)
            m_dtmf.append(twoTone(rows[i / 4], cols[i % 4], 0.5, 200, 50));
        m_ringBack = twoTone(440, 480, 0.3, 2000, 4000);
        m_busy = twoTone(480, 620, 0.3, 500, 500);
        m_fastBusy = twoTone(480, 620, 0.3, 250, 250);
    }
    switch (tone) {
    case ToneRingBack:
        return &m_ringBack;
    case ToneBusy:
        return &m_busy;
    case ToneFastBusy:
        return &m_fastBusy;
    default:
        if (tone >= ToneDtmf1 && tone <= ToneDtmfD)
            return &m_dtmf[tone - ToneDtmf1];
        return nullptr; // the ring melody comes with the ringer proper
    }
}

CRingerThread::CRingerThread(QObject* agent)
    : m_agent(agent)
{
    setObjectName(QStringLiteral("ringer"));
}

CRingerThread::~CRingerThread()
{
    StopRinger();
}

void CRingerThread::run()
{
    CRinger ringer;
    m_ringer.storeRelease(&ringer);
    exec();
    m_ringer.storeRelease(nullptr);
}

void CRingerThread::StartRinger()
{
    if (isRunning())
        return;
    start(QThread::InheritPriority);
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
