/*
 * Keeps a list of sent requests, each with its own single-shot timer. Track appends, and Answer,
 * TimedOut or Clear takes the entry out together with its timer, so a request cannot both be
 * answered and time out.
 */
#include "sessions/recorderrequests.h"

#include <QTimer>

using namespace KX;

RecorderRequests::RecorderRequests(QObject* parent)
    : QObject(parent)
{
}

RecorderRequests::~RecorderRequests()
{
    Clear();
}

HRESULT RecorderRequests::Track(Kind kind, HRESULT sent)
{
    if (Failed(sent))
        return sent;
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [this, timer] { TimedOut(timer); });
    timer->start(m_timeoutMs);
    m_waiting.append({kind, timer});
    return sent;
}

bool RecorderRequests::Answer(Kind kind)
{
    // Entries are appended in sending order, so the first match is the oldest.
    for (int i = 0; i < m_waiting.size(); ++i) {
        if (m_waiting.at(i).kind != kind)
            continue;
        delete m_waiting.takeAt(i).timer;
        return true;
    }
    return false;
}

bool RecorderRequests::IsWaiting(Kind kind) const
{
    for (const Waiting& w : m_waiting)
        if (w.kind == kind)
            return true;
    return false;
}

void RecorderRequests::Clear()
{
    for (const Waiting& w : qAsConst(m_waiting))
        delete w.timer;
    m_waiting.clear();
}

void RecorderRequests::TimedOut(QTimer* timer)
{
    for (int i = 0; i < m_waiting.size(); ++i) {
        if (m_waiting.at(i).timer != timer)
            continue;
        const Kind kind = m_waiting.takeAt(i).kind;
        // Deleting the timer inside its own timeout handler is not allowed.
        timer->deleteLater();
        // Emitted after the entry is gone, so a listener already finds this request no longer
        // waiting and may track a new one of the same kind.
        emit SignalTimedOut(kind);
        return;
    }
}
