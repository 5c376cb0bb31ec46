#include "localservice/recordingfile.h"

#include "engine/net/packetheader.h"
#include "localservice/relaypacket.h"

#include <algorithm>

using KX::PacketHeader;

namespace {

const QByteArray kMagic = QByteArrayLiteral("KXREC\x00\x01\n");
constexpr int kRecordHead = 6; // u32 milliseconds, u16 packet length

std::uint32_t U32(const char* p)
{
    return PacketHeader::GetU32(reinterpret_cast<const std::uint8_t*>(p));
}

std::uint16_t U16(const char* p)
{
    return PacketHeader::GetU16(reinterpret_cast<const std::uint8_t*>(p));
}

} // namespace

namespace RecordingFile {

QByteArray Header()
{
    return kMagic;
}

QByteArray Encode(std::uint32_t atMs, const QByteArray& packet)
{
    QByteArray record(kRecordHead, Qt::Uninitialized);
    auto* head = reinterpret_cast<std::uint8_t*>(record.data());
    PacketHeader::PutU32(head, atMs);
    PacketHeader::PutU16(head + 4, std::uint16_t(packet.size()));
    return record + packet;
}

bool Read(const QByteArray& bytes, QVector<Record>* out)
{
    out->clear();
    if (!bytes.startsWith(kMagic) || bytes.size() > kMaxBytes)
        return false;
    std::uint32_t last = 0;
    for (int at = kMagic.size(); bytes.size() - at >= kRecordHead;) {
        const std::uint32_t atMs = U32(bytes.constData() + at);
        const int length = U16(bytes.constData() + at + 4);
        if (bytes.size() - at - kRecordHead < length)
            break; // cut off while it was written
        const QByteArray packet = bytes.mid(at + kRecordHead, length);
        at += kRecordHead + length;
        // Only what the room recorded plays back: whole screen frame packets, in time order.
        const RelayPacket relay = RelayPacket::Read(reinterpret_cast<const std::uint8_t*>(packet.constData()),
                                                    std::uint32_t(packet.size()));
        if (relay.kind != RelayPacket::Frame || length > PacketHeader::kMaxBuilt || atMs < last) {
            out->clear();
            return false;
        }
        last = atMs;
        out->append({atMs, packet});
    }
    return true;
}

} // namespace RecordingFile

bool RecordingWriter::Open(const QString& path)
{
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    m_file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    m_full = m_file.write(RecordingFile::Header()) != RecordingFile::Header().size();
    m_clock.start();
    m_lastMs = 0;
    return !m_full;
}

void RecordingWriter::Append(const QByteArray& packet, bool atStart)
{
    if (!m_file.isOpen() || m_full)
        return;
    const std::uint32_t atMs = atStart ? m_lastMs : std::max<std::uint32_t>(m_lastMs, std::uint32_t(m_clock.elapsed()));
    const QByteArray record = RecordingFile::Encode(atMs, packet);
    if (m_file.size() + record.size() > RecordingFile::kMaxBytes) {
        m_full = true;
        return;
    }
    m_full = m_file.write(record) != record.size();
    m_lastMs = atMs;
}

void RecordingWriter::Close()
{
    if (m_file.isOpen())
        m_file.close();
}
