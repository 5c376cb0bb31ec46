#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QVector>

#include <cstdint>

// A recording on disk: the presenter's frame packets as the room relayed them, each with the
// milliseconds since the recording began. A file that ends mid-record (the service stopped while
// writing) keeps every whole record before the cut.
namespace RecordingFile {

struct Record
{
    std::uint32_t atMs = 0;
    QByteArray packet;
};

// Largest file the service writes or reads: a recording stops growing there.
constexpr qint64 kMaxBytes = 256 * 1024 * 1024;

// The whole records of `bytes`, in order; false when the bytes are no recording at all (wrong
// header) or a record breaks the rules (no frame packet, time running back).
bool Read(const QByteArray& bytes, QVector<Record>* out);
// One record as the writer stores it, for tests and seeds.
QByteArray Encode(std::uint32_t atMs, const QByteArray& packet);
QByteArray Header();

} // namespace RecordingFile

// Appends the frames of one running recording; the clock starts at Open.
class RecordingWriter
{
public:
    bool Open(const QString& path);
    // The packet at the recording's current time, or at its start when `atStart`.
    void Append(const QByteArray& packet, bool atStart = false);
    // Milliseconds recorded so far.
    qint64 ElapsedMs() const { return m_clock.isValid() ? m_clock.elapsed() : 0; }
    void Close();

private:
    QFile m_file;
    QElapsedTimer m_clock;
    std::uint32_t m_lastMs = 0;
    bool m_full = false;
};
