// Recording a meeting and playing recordings back on the data server.
#include "localservice/dataserver.h"

// Only a meeting with members and no recorder yet can be recorded; a playback session is refused.
// The file is opened before the recorder joins, because the share so far may arrive as soon as it
// does.
bool DataServer::StartRecording(const QUuid& session, const QString& path)
{
    const auto room = m_rooms.value(session);
    if (!room || room->Size() == 0 || room->Recording() || IsPlayback(session))
        return false;
    auto writer = std::make_shared<RecordingWriter>();
    if (!writer->Open(path))
        return false;
    // The callback holds the writer weakly, which leaves m_writers as its lasting owner: after
    // StopRecording lets go, a late packet finds nothing to lock and is dropped.
    std::weak_ptr<RecordingWriter> weak = writer;
    if (!room->StartRecorder(QUuid::createUuid(), [weak](const QByteArray& packet, bool atStart) {
            if (const auto open = weak.lock())
                open->Append(packet, atStart);
        }))
        return false;
    m_writers.insert(session, writer);
    return true;
}

qint64 DataServer::StopRecording(const QUuid& session)
{
    // Taken out of the map but kept alive by this local, so a packet handed over while the
    // recorder leaves still reaches the open file.
    const auto writer = m_writers.take(session);
    if (const auto room = m_rooms.value(session))
        room->StopRecorder();
    if (!writer)
        return -1;
    const qint64 ms = writer->ElapsedMs();
    writer->Close();
    return ms;
}

QUuid DataServer::OpenPlayback(const QVector<RecordingFile::Record>& records)
{
    const QUuid session = QUuid::createUuid();
    m_playbacks.insert(session, records);
    m_playbackOrder.append(session);
    // Looked up but never joined: the oldest such go first, so lookups cannot fill memory.
    int waiting = 0;
    // The session just added has no room yet, so it counts as waiting too.
    for (const QUuid& open : qAsConst(m_playbackOrder))
        waiting += m_rooms.contains(open) ? 0 : 1;
    // With nine waiting, one goes: the first in order that has no room. After removeAt the next
    // entry slides into place, so `i` moves only past sessions somebody joined.
    for (int i = 0; waiting > kMaxWaitingPlaybacks && i < m_playbackOrder.size();) {
        const QUuid oldest = m_playbackOrder.at(i);
        if (m_rooms.contains(oldest)) {
            ++i;
            continue;
        }
        m_playbackOrder.removeAt(i);
        m_playbacks.remove(oldest);
        --waiting;
    }
    return session;
}

bool DataServer::PlayInto(const QUuid& session, const QVector<RecordingFile::Record>& records)
{
    const auto room = m_rooms.value(session);
    if (!room || room->Size() == 0 || room->Player())
        return false;
    room->AttachPlayer(QUuid::createUuid(), records);
    return true;
}
