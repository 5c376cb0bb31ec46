#pragma once

#include <QString>

#include <memory>

namespace Platform {

// The system's network configuration, watched from a worker thread: whether the internet can be
// reachable at all, and a blocking wait for the next change.
class NetworkWatch
{
public:
    virtual ~NetworkWatch() = default;

    virtual bool open(QString* error) = 0;
    // An interface other than loopback is up, has its carrier and an IPv4 address of global scope.
    virtual bool available() = 0;
    // Up to `timeoutMs` (-1: no limit) for a change; false on time-out or interrupt. True also when
    // events were lost (the socket overflowed): the state must then be read again.
    virtual bool waitForChange(int timeoutMs) = 0;
    // Ends a wait from any thread.
    virtual void interrupt() = 0;

    // The Linux implementation (rtnetlink). `netnsPath`, when given, names the network namespace to
    // watch (tests); otherwise the process's own.
    static std::unique_ptr<NetworkWatch> create(const QString& netnsPath = QString());
};

} // namespace Platform
