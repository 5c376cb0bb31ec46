#pragma once

#include "core/result.h"

#include <QList>
#include <QObject>

class QTimer;

// The recorder's requests to the web server that wait for their answer. Each ends exactly once:
// with its reply, with the server client's refusal to send it (then it never starts waiting), or
// with its time-out. A reply that finds no request of its kind waiting answers nobody here: it
// came after its request timed out, or answers a request another window made. GUI thread only.
class RecorderRequests : public QObject
{
    Q_OBJECT

public:
    enum Kind { Start, Stop, Play, List, Durations, Update, Delete };

    // Longer than the transport's own connect and read time-outs together, which end most silent
    // requests as failed replies first.
    static constexpr int kTimeoutMs = 75000;

    explicit RecorderRequests(QObject* parent = nullptr);
    ~RecorderRequests() override;

    void SetTimeout(int milliseconds) { m_timeoutMs = milliseconds; }

    // `sent` is the server client's status for the request: one that was refused does not wait.
    // Returns `sent`.
    KX::HRESULT Track(Kind kind, KX::HRESULT sent);
    // The oldest waiting request of the kind has its reply; false when none was waiting.
    bool Answer(Kind kind);
    bool IsWaiting(Kind kind) const;
    bool IsPending() const { return !m_waiting.isEmpty(); }
    // Forgets every waiting request (the meeting was left); their replies then answer nobody.
    void Clear();

signals:
    void SignalTimedOut(int kind);

private:
    struct Waiting
    {
        Kind kind;
        QTimer* timer;
    };

    void TimedOut(QTimer* timer);

    QList<Waiting> m_waiting;
    int m_timeoutMs = kTimeoutMs;
};
