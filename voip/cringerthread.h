#pragma once

#include "voip/cringer.h"

#include <QAtomicPointer>
#include <QSemaphore>
#include <QThread>

#include <vector>

// The ringer's own thread. It only runs an event loop; tones are built on the thread that asks for
// them. The ringer is published once run() has made it and is kept until the thread object goes,
// so a buffer lent to a playing sound stays valid across stop and restart.
class CRingerThread : public QThread
{
    Q_OBJECT

public:
    explicit CRingerThread(QObject* voiceAgent);
    ~CRingerThread() override;

    const ToneBuffer* GetToneBuffer(ETone tone);
    void Stop();
    // Starts the thread and returns once its ringer is published.
    void StartRinger();
    // Ends the event loop and joins; the loop has nothing long-running, so this is prompt.
    void StopRinger();
    CRinger* Ringer() const { return m_ringer.loadAcquire(); }

protected:
    void run() override;

private:
    QObject* m_agent;
    QAtomicPointer<CRinger> m_ringer;
    QSemaphore m_published;
    std::vector<CRinger*> m_retired; // earlier runs' ringers, freed with the thread object
};
