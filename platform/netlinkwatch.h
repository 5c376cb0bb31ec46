#pragma once

#include "platform/networkwatch.h"

namespace Platform {

// The network watch on rtnetlink: link, IPv4 address and route events on one socket, link and
// address dumps on another, an eventfd to end a wait.
class NetlinkWatch : public NetworkWatch
{
public:
    explicit NetlinkWatch(const QString& netnsPath);
    ~NetlinkWatch() override;

    bool open(QString* error) override;
    bool available() override;
    bool waitForChange(int timeoutMs) override;
    void interrupt() override;

private:
    bool openSockets(QString* error);
    bool dump(int type, class NetlinkParser* parser);

    QString m_netnsPath;
    int m_events = -1;
    int m_query = -1;
    int m_wake = -1;
    unsigned m_sequence = 0;
};

} // namespace Platform
