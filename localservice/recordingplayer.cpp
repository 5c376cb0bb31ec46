/*
 * Replays stored frames against a clock that can be paused, sped up and moved. SendDue sends what
 * the current position has reached, and Schedule arms the timer for the next frame, which leads
 * back to SendDue. Commands change the base position, the speed or the flags and then go through
 * the same pair. The records must be in rising time order, since m_next alone marks how far
 * sending has come.
 */
#include "localservice/recordingplayer.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcPlayer, "panoptix.localservice.player")
const QString kPrefix = QStringLiteral("recorder:");
} // namespace

RecordingPlayer::RecordingPlayer(QVector<RecordingFile::Record> records, SendFrame send, Answer answer, QObject* parent)
    : QObject(parent), m_records(std::move(records)), m_send(std::move(send)), m_answer(std::move(answer))
{
    // Single shot, because Schedule works out a new wait for each next frame.
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &RecordingPlayer::SendDue);
}

qint64 RecordingPlayer::DurationSecs() const
{
    if (m_records.isEmpty())
        return 0;
    // Adding 999 rounds up: a last frame at 12001 ms gives 13 seconds, one at 12000 gives 12.
    return (qint64(m_records.constLast().atMs) + 999) / 1000;
}

qint64 RecordingPlayer::PositionMs() const
{
    if (!m_running || m_paused || !m_clock.isValid())
        return m_baseMs;
    return m_baseMs + m_clock.elapsed() * m_speed;
}

bool RecordingPlayer::OnCommand(const QString& text)
{
    if (!text.startsWith(kPrefix))
        return false;
    const QString command = text.mid(kPrefix.size());
    qCDebug(lcPlayer) << "command" << command;
    if (command == QLatin1String("playfromstart")) {
        Play(true);
    } else if (command == QLatin1String("stop")) {
        m_timer.stop();
        m_running = false;
        m_baseMs = 0;
        m_next = 0;
    } else if (command == QLatin1String("pause") || command == QLatin1String("unpause")) {
        // Read before the flag changes: pausing keeps the time played so far, and unpausing
        // restarts the clock so the pause itself does not count.
        const qint64 at = PositionMs();
        m_paused = command == QLatin1String("pause");
        m_baseMs = at;
        m_clock.start();
        Schedule();
    } else if (command == QLatin1String("playfast") || command == QLatin1String("playnormal")) {
        // Taken at the old speed, or the time already played would be rescaled. Ten seconds at
        // normal speed stay 10000; one second of fast play then gives 14000.
        const qint64 at = PositionMs();
        m_speed = command == QLatin1String("playfast") ? kFastFactor : 1;
        m_baseMs = at;
        m_clock.start();
        Schedule();
    } else if (command.startsWith(QLatin1String("jumpto:"))) {
        bool ok = false;
        const qint64 secs = command.mid(7).toLongLong(&ok);
        if (!ok)
            return false;
        SeekTo(secs * 1000);
    } else if (command == QLatin1String("jumpforward") || command == QLatin1String("jumpback")) {
        const qint64 step = (command == QLatin1String("jumpforward") ? kStepSecs : -kStepSecs) * 1000LL;
        SeekTo(PositionMs() + step);
    } else if (command == QLatin1String("getduration")) {
        m_answer(QStringLiteral("recorder:duration:%1").arg(DurationSecs()));
    } else if (command.startsWith(QLatin1String("playchat:")) || command == QLatin1String("dedicated")) {
        // A recording of the screen alone: no chat to replay, nothing to dedicate.
    } else {
        return false;
    }
    return true;
}

void RecordingPlayer::Play(bool fromStart)
{
    if (fromStart) {
        m_next = 0;
        m_baseMs = 0;
    }
    m_running = true;
    m_paused = false;
    m_clock.start();
    SendDue();
}

void RecordingPlayer::SeekTo(qint64 ms)
{
    const qint64 end = m_records.isEmpty() ? 0 : m_records.constLast().atMs;
    ms = qBound<qint64>(0, ms, end);
    // The picture at a position is every frame up to it: a jump back starts over.
    if (m_next > 0 && ms < m_records.at(m_next - 1).atMs)
        m_next = 0;
    while (m_next < m_records.size() && m_records.at(m_next).atMs <= ms)
        m_send(m_records.at(m_next++).packet);
    m_baseMs = ms;
    // A jump starts a stopped player but leaves a pause in place: the frames go out and Schedule
    // arms nothing.
    m_running = true;
    m_clock.start();
    Schedule();
}

void RecordingPlayer::SendDue()
{
    if (!m_running || m_paused)
        return;
    const qint64 now = PositionMs();
    while (m_next < m_records.size() && m_records.at(m_next).atMs <= now)
        m_send(m_records.at(m_next++).packet);
    Schedule();
}

void RecordingPlayer::Schedule()
{
    m_timer.stop();
    if (!m_running || m_paused || m_next >= m_records.size())
        return;
    // Recording time divided by speed: a frame 1000 ms ahead comes after 250 ms at factor 4.
    const qint64 wait = (m_records.at(m_next).atMs - PositionMs()) / m_speed;
    // An overdue frame waits 0. After a gap cut to 60000, SendDue finds nothing due and schedules
    // again.
    m_timer.start(int(qBound<qint64>(0, wait, 60000)));
}
