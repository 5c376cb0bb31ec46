#pragma once

#include <QList>
#include <QObject>
#include <QThread>

#include <functional>

class QTimer;

// The thread the SIP library lives on. Its objects are created, driven (the library's iterate
// call) and destroyed only here; other threads hand work over with Call, which runs it on this
// thread and waits for it. Nothing run here ever waits for another thread, so Call cannot
// deadlock. The thread sleeps while the library has nothing to do: it wakes for work handed over,
// for what arrives on the library's sockets and for the timers the ticker asks for.
class StackThread : public QObject
{
    Q_OBJECT

public:
    explicit StackThread(const QString& name);
    ~StackThread() override;

    // Runs fn on the stack thread and returns when it has run; runs it at once when called there.
    void Call(const std::function<void()>& fn);
    bool IsCurrent() const;

    // The library's work while set: tick runs every busyMs after work was handed over, and then
    // again after as many milliseconds as it answers; a negative answer lets the thread sleep
    // until work or a socket wakes it. An empty function stops it.
    void SetTicker(std::function<int()> tick, int busyMs);
    // The library's sockets, found by their port on the stack thread without holding the
    // caller: data on one runs the tick at once.
    void WatchPort(int port);
    // Runs of the tick so far: how often the thread woke for the library.
    int Ticks() const;
    // For this long after work the tick runs at least every kSettleMs.
    static constexpr int kLingerMs = 3000;
    static constexpr int kSettleMs = 100;
    // The sockets are looked for this long after WatchPort, within the while after work.
    static constexpr int kWatchAfterMs = 1500;

private:
    void Watch(int port);
    class Worker;
    QThread m_thread;
    Worker* m_worker = nullptr;
};

// The sockets of this process bound to `port` (UDP, or TCP listening), IPv4 and IPv6: the SIP
// library opens them and names only the port.
QList<int> SocketsOnPort(int port);
