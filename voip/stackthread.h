#pragma once

#include <QObject>
#include <QThread>

#include <functional>

class QTimer;

// The thread the SIP library lives on. Its objects are created, driven (the periodic iterate
// call) and destroyed only here; other threads hand work over with Call, which runs it on this
// thread and waits for it. Nothing run here ever waits for another thread, so Call cannot
// deadlock.
class StackThread : public QObject
{
    Q_OBJECT

public:
    explicit StackThread(const QString& name);
    ~StackThread() override;

    // Runs fn on the stack thread and returns when it has run; runs it at once when called there.
    void Call(const std::function<void()>& fn);
    bool IsCurrent() const;

    // The periodic work (the library's iterate) while set: every busyMs while it returns true or
    // work was handed over since its last run, every idleMs while it returns false; an empty
    // function stops it.
    void SetTicker(std::function<bool()> tick, int busyMs, int idleMs);

private:
    class Worker;
    QThread m_thread;
    Worker* m_worker = nullptr;
};
