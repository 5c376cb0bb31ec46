#pragma once

#include <QByteArray>
#include <QColor>
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVariant>

#include <array>
#include <cstdint>
#include <vector>

// The one codec of whiteboard packets: an 8-byte big-endian body length, then the body. As a
// writer the values of one message are streamed in and `packet` takes the result; as a reader
// `need`/`feed` frame packets out of incoming bytes and the values of a loaded body stream out.
// Integers are big-endian, doubles little-endian. Reads past the body's end give zeros and empty
// values; nothing a peer sends makes the reader allocate more than the bytes it actually sent.
class WbPacketStream
{
public:
    static constexpr int kBlockBytes = 4096;
    // The largest byte array or string a body may carry.
    static constexpr quint64 kMaxArrayBytes = 0x0C7FFFFF;
    // The largest body framed; a larger announced body is skipped without being kept.
    static constexpr quint64 kMaxBodyBytes = kMaxArrayBytes + 0x10000;
    // Deeper lists end the body (the rest reads as zeros), so no input recurses without bound.
    static constexpr int kMaxListDepth = 32;
    // A list or map counts its entries in 16 bits.
    static constexpr int kMaxEntries = 0xFFFF;
    // Bytes of a skipped body taken per `need` at most.
    static constexpr quint64 kSkipChunk = 0x10000;

    enum Tag : quint8 { IntTag = 1, DoubleTag, BoolTag, ColorTag, StringTag, RectTag, LineTag, ByteArrayTag, PointTag, ListTag };

    WbPacketStream();

    WbPacketStream& operator<<(bool v);
    WbPacketStream& operator<<(qint8 v) { return putInt(quint64(quint8(v)), 1); }
    WbPacketStream& operator<<(quint8 v) { return putInt(v, 1); }
    WbPacketStream& operator<<(qint16 v) { return putInt(quint64(quint16(v)), 2); }
    WbPacketStream& operator<<(quint16 v) { return putInt(v, 2); }
    WbPacketStream& operator<<(qint32 v) { return putInt(quint64(quint32(v)), 4); }
    WbPacketStream& operator<<(quint32 v) { return putInt(v, 4); }
    WbPacketStream& operator<<(qint64 v) { return putInt(quint64(v), 8); }
    WbPacketStream& operator<<(quint64 v) { return putInt(v, 8); }
    WbPacketStream& operator<<(double v);
    WbPacketStream& operator<<(const QPointF& v);
    WbPacketStream& operator<<(const QLineF& v);
    WbPacketStream& operator<<(const QRectF& v);
    WbPacketStream& operator<<(const QColor& v);
    WbPacketStream& operator<<(const QByteArray& v);
    WbPacketStream& operator<<(const QString& v);
    WbPacketStream& operator<<(const QVariant& v);
    WbPacketStream& operator<<(const QVariantList& v);
    WbPacketStream& operator<<(const QVariantMap& v);

    quint64 bodySize() const;
    QByteArray packet() const;
    void addBlock();
    // A list or map above kMaxEntries was written: its count cannot say how many entries follow,
    // so the packet misstates its content and must not leave.
    bool tooLarge() const { return m_tooLarge; }

    // Reader side.
    quint64 need() const;
    // True when `bytes` completed a body, which is then loaded for reading.
    bool feed(const QByteArray& bytes);
    // True while a body is announced but not yet loaded, or an oversized one is being skipped.
    bool isMidPacket() const { return m_pending != 0 || m_skip != 0; }
    quint64 position() const { return m_pos; }
    quint64 end() const { return m_end; }
    // Bodies announced above the limit and skipped so far.
    int skippedBodies() const { return m_skipped; }
    // Bodies whose lists nested deeper than kMaxListDepth, so their rest was not read.
    int cutBodies() const { return m_cut; }
    // The loaded body did not read as a writer writes one: a value ran past its end, a length or
    // count claimed more than it holds, a value's tag is unknown, or bytes were left over. Only
    // meaningful once the message's values have all been read.
    bool bodyMisread() const { return m_misread || m_pos != m_end; }

    WbPacketStream& operator>>(bool& v);
    WbPacketStream& operator>>(qint8& v) { v = qint8(getInt(1)); return *this; }
    WbPacketStream& operator>>(quint8& v) { v = quint8(getInt(1)); return *this; }
    WbPacketStream& operator>>(qint16& v) { v = qint16(getInt(2)); return *this; }
    WbPacketStream& operator>>(quint16& v) { v = quint16(getInt(2)); return *this; }
    WbPacketStream& operator>>(qint32& v) { v = qint32(getInt(4)); return *this; }
    WbPacketStream& operator>>(quint32& v) { v = quint32(getInt(4)); return *this; }
    WbPacketStream& operator>>(qint64& v) { v = qint64(getInt(8)); return *this; }
    WbPacketStream& operator>>(quint64& v) { v = getInt(8); return *this; }
    WbPacketStream& operator>>(double& v);
    WbPacketStream& operator>>(QPointF& v);
    WbPacketStream& operator>>(QLineF& v);
    WbPacketStream& operator>>(QRectF& v);
    WbPacketStream& operator>>(QColor& v);
    WbPacketStream& operator>>(QByteArray& v);
    WbPacketStream& operator>>(QString& v);
    WbPacketStream& operator>>(QVariant& v);
    WbPacketStream& operator>>(QVariantList& v);
    WbPacketStream& operator>>(QVariantMap& v);

private:
    struct Block
    {
        std::array<char, kBlockBytes> data;
        quint16 fill = 0;
    };

    WbPacketStream& putInt(quint64 v, int width);
    void putRaw(const char* bytes, int size);
    quint64 getInt(int width);
    void exhaust() { m_end = m_pos = 0; }

    std::vector<Block> m_blocks;
    QByteArray m_body;
    quint64 m_end = 0;
    quint64 m_pos = 0;
    quint64 m_pending = 0;
    quint64 m_skip = 0;
    int m_depth = 0;
    int m_skipped = 0;
    int m_cut = 0;
    bool m_tooLarge = false;
    bool m_misread = false;
};
