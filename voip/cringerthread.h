#pragma once

#include "voip/voiptypes.h"

#include <QAtomicPointer>
#include <QThread>
#include <QVector>

// One synthesized tone: a single period of its cadence (sound, then silence), 8000 samples/s.
struct ToneBuffer
{
    QVector<qint16> samples;
    int count() const { return samples.size(); }
};

// Synthesizes the local tones. Buffers are built on the thread that asks for them.
class CRinger : public QObject
{
    Q_OBJECT

public:
    const ToneBuffer* GetToneBuffer(ETone tone);
    void Stop() { m_stop = true; }
    bool StopRequested() const { return m_stop; }

public slots:
    void SlotRingThreadStart() { m_stop = false; }

private:
    QVector<ToneBuffer> m_dtmf;
    ToneBuffer m_ringBack, m_busy, m_fastBusy;
    bool m_stop = false;
};

// The ringer's own thread: it only runs an event loop; the ringer is published once it exists.
class CRingerThread : public QThread
{
    Q_OBJECT

public:
    explicit CRingerThread(QObject* agent);
    ~CRingerThread() override;

    const ToneBuffer* GetToneBuffer(ETone tone);
    void Stop();
    void StartRinger();
    void StopRinger();

protected:
    void run() override;

private:
    QObject* m_agent;
    QAtomicPointer<CRinger> m_ringer;
};
