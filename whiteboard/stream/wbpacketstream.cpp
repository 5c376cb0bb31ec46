#include "whiteboard/stream/wbpacketstream.h"

#include <QStringList>

#include <algorithm>
#include <cstring>

WbPacketStream::WbPacketStream()
{
    m_blocks.emplace_back();
}

void WbPacketStream::addBlock()
{
    m_blocks.emplace_back();
}

WbPacketStream& WbPacketStream::putInt(quint64 v, int width)
{
    if (kBlockBytes - m_blocks.back().fill < width)
        addBlock();
    Block& block = m_blocks.back();
    for (int i = 0; i < width; ++i)
        block.data[size_t(block.fill + i)] = char(v >> (8 * (width - 1 - i)));
    block.fill = quint16(block.fill + width);
    return *this;
}

void WbPacketStream::putRaw(const char* bytes, int size)
{
    while (size > 0) {
        if (m_blocks.back().fill == kBlockBytes)
            addBlock();
        Block& block = m_blocks.back();
        const int piece = std::min(size, kBlockBytes - block.fill);
        std::memcpy(block.data.data() + block.fill, bytes, size_t(piece));
        block.fill = quint16(block.fill + piece);
        bytes += piece;
        size -= piece;
    }
}

WbPacketStream& WbPacketStream::operator<<(bool v)
{
    return putInt(v ? 1 : 0, 1);
}

WbPacketStream& WbPacketStream::operator<<(double v)
{
    quint64 bits;
    std::memcpy(&bits, &v, sizeof bits);
    // Little-endian on the wire, unlike every integer.
    quint64 swapped = 0;
    for (int i = 0; i < 8; ++i)
        swapped |= ((bits >> (8 * i)) & 0xFF) << (8 * (7 - i));
    return putInt(swapped, 8);
}

WbPacketStream& WbPacketStream::operator<<(const QPointF& v)
{
    return *this << v.x() << v.y();
}

WbPacketStream& WbPacketStream::operator<<(const QLineF& v)
{
    return *this << v.x1() << v.y1() << v.x2() << v.y2();
}

WbPacketStream& WbPacketStream::operator<<(const QRectF& v)
{
    return *this << v.x() << v.y() << v.width() << v.height();
}

WbPacketStream& WbPacketStream::operator<<(const QColor& v)
{
    int r = 0, g = 0, b = 0, a = 0;
    v.getRgb(&r, &g, &b, &a);
    return *this << quint16(r) << quint16(g) << quint16(b) << quint16(a);
}

WbPacketStream& WbPacketStream::operator<<(const QByteArray& v)
{
    *this << quint64(v.size());
    putRaw(v.constData(), v.size());
    return *this;
}

WbPacketStream& WbPacketStream::operator<<(const QString& v)
{
    return *this << v.toUtf8();
}

WbPacketStream& WbPacketStream::operator<<(const QVariant& v)
{
    switch (v.userType()) {
    case QMetaType::Int:
        return *this << quint8(IntTag) << qint64(v.toInt());
    case QMetaType::Double:
        return *this << quint8(DoubleTag) << v.toDouble();
    case QMetaType::Bool:
        return *this << quint8(BoolTag) << v.toBool();
    case QMetaType::QColor:
        return *this << quint8(ColorTag) << v.value<QColor>();
    case QMetaType::QString:
        return *this << quint8(StringTag) << v.toString();
    case QMetaType::QRectF:
        return *this << quint8(RectTag) << v.toRectF();
    case QMetaType::QLineF:
        return *this << quint8(LineTag) << v.toLineF();
    case QMetaType::QByteArray:
        return *this << quint8(ByteArrayTag) << v.toByteArray();
    case QMetaType::QPointF:
        return *this << quint8(PointTag) << v.toPointF();
    case QMetaType::QVariantList:
        return *this << quint8(ListTag) << v.toList();
    // Other integer types and string lists have a faithful form among the ten tags; they read back
    // as a 64-bit integer and a list of strings.
    case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong: case QMetaType::Short:
    case QMetaType::UShort: case QMetaType::Char: case QMetaType::SChar: case QMetaType::UChar:
        return *this << quint8(IntTag) << qint64(v.toLongLong());
    case QMetaType::Float:
        return *this << quint8(DoubleTag) << v.toDouble();
    case QMetaType::QStringList: {
        QVariantList list;
        for (const QString& s : v.toStringList())
            list.append(s);
        return *this << quint8(ListTag) << list;
    }
    default:
        // Tag 0 reads back as a null string and is followed by nothing, so the stream stays whole.
        return *this << quint8(0);
    }
}

WbPacketStream& WbPacketStream::operator<<(const QVariantList& v)
{
    m_tooLarge |= v.size() > kMaxEntries;
    const int count = std::min(v.size(), kMaxEntries);
    *this << quint16(count);
    for (int i = 0; i < count; ++i)
        *this << v.at(i);
    return *this;
}

WbPacketStream& WbPacketStream::operator<<(const QVariantMap& v)
{
    m_tooLarge |= v.size() > kMaxEntries;
    const int count = std::min(v.size(), kMaxEntries);
    *this << quint16(count);
    int written = 0;
    for (auto it = v.constBegin(); it != v.constEnd() && written < count; ++it, ++written)
        *this << it.key() << it.value();
    return *this;
}

quint64 WbPacketStream::bodySize() const
{
    quint64 size = 0;
    for (const Block& block : m_blocks)
        size += block.fill;
    return size;
}

QByteArray WbPacketStream::packet() const
{
    const quint64 size = bodySize();
    QByteArray out;
    out.reserve(int(size + 8));
    for (int i = 7; i >= 0; --i)
        out.append(char(size >> (8 * i)));
    for (const Block& block : m_blocks)
        out.append(block.data.data(), block.fill);
    return out;
}

quint64 WbPacketStream::need() const
{
    if (m_skip)
        return std::min(m_skip, kSkipChunk);
    return m_pending ? m_pending : 8;
}

bool WbPacketStream::feed(const QByteArray& bytes)
{
    m_body = bytes;
    m_end = quint64(bytes.size());
    m_pos = 0;
    m_depth = 0;
    m_misread = false;
    if (m_skip) {
        m_skip -= std::min(m_skip, m_end);
        exhaust();
        return false;
    }
    if (m_pending) {
        m_pending = 0;
        return true;
    }
    const quint64 length = getInt(8);
    if (length > kMaxBodyBytes) {
        // Never buffered: the body's bytes are taken and dropped as they come.
        m_skip = length;
        ++m_skipped;
    } else {
        m_pending = length;
    }
    return false;
}

quint64 WbPacketStream::getInt(int width)
{
    quint64 v = 0;
    for (int i = 0; i < width; ++i) {
        v <<= 8;
        if (m_pos < m_end)
            v |= quint8(m_body.at(int(m_pos++)));
        else
            m_misread = true;
    }
    return v;
}

WbPacketStream& WbPacketStream::operator>>(bool& v)
{
    v = getInt(1) != 0;
    return *this;
}

WbPacketStream& WbPacketStream::operator>>(double& v)
{
    const quint64 swapped = getInt(8);
    quint64 bits = 0;
    for (int i = 0; i < 8; ++i)
        bits |= ((swapped >> (8 * i)) & 0xFF) << (8 * (7 - i));
    std::memcpy(&v, &bits, sizeof v);
    return *this;
}

WbPacketStream& WbPacketStream::operator>>(QPointF& v)
{
    double x = 0, y = 0;
    *this >> x >> y;
    v = QPointF(x, y);
    return *this;
}

WbPacketStream& WbPacketStream::operator>>(QLineF& v)
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    *this >> x1 >> y1 >> x2 >> y2;
    v = QLineF(x1, y1, x2, y2);
    return *this;
}

WbPacketStream& WbPacketStream::operator>>(QRectF& v)
{
    double x = 0, y = 0, w = 0, h = 0;
    *this >> x >> y >> w >> h;
    v = QRectF(x, y, w, h);
    return *this;
}

WbPacketStream& WbPacketStream::operator>>(QColor& v)
{
    quint16 r = 0, g = 0, b = 0, a = 0;
    *this >> r >> g >> b >> a;
    // Out-of-range fields would make setRgb warn and leave an invalid colour; keep the low byte.
    v.setRgb(r & 0xFF, g & 0xFF, b & 0xFF, a & 0xFF);
    return *this;
}

WbPacketStream& WbPacketStream::operator>>(QByteArray& v)
{
    const quint64 length = getInt(8);
    v.clear();
    if (length > kMaxArrayBytes) {
        m_misread = true;
        exhaust();
        return *this;
    }
    if (m_end - m_pos < length) {
        m_misread = true;
        return *this;
    }
    v = m_body.mid(int(m_pos), int(length));
    m_pos += length;
    return *this;
}

WbPacketStream& WbPacketStream::operator>>(QString& v)
{
    QByteArray bytes;
    *this >> bytes;
    v = QString::fromUtf8(bytes.constData(), -1);
    return *this;
}

WbPacketStream& WbPacketStream::operator>>(QVariant& v)
{
    switch (quint8(getInt(1))) {
    case IntTag: { qint64 i = 0; *this >> i; v = QVariant(qlonglong(i)); break; }
    case DoubleTag: { double d = 0; *this >> d; v = d; break; }
    case BoolTag: { bool b = false; *this >> b; v = b; break; }
    case ColorTag: { QColor c; *this >> c; v = c; break; }
    case StringTag: { QString s; *this >> s; v = s; break; }
    case RectTag: { QRectF r; *this >> r; v = r; break; }
    case LineTag: { QLineF l; *this >> l; v = l; break; }
    case ByteArrayTag: { QByteArray b; *this >> b; v = b; break; }
    case PointTag: { QPointF p; *this >> p; v = p; break; }
    case ListTag: { QVariantList l; *this >> l; v = l; break; }
    default: v = QVariant(QString()); m_misread = true; break;
    }
    return *this;
}

WbPacketStream& WbPacketStream::operator>>(QVariantList& v)
{
    v.clear();
    const quint16 count = quint16(getInt(2));
    if (++m_depth > kMaxListDepth) {
        if (m_end != 0)
            ++m_cut;
        m_misread = true;
        exhaust();
        --m_depth;
        return *this;
    }
    // Entries past the body's end would all be null strings; stop there, so a two-byte count
    // never turns into 65 535 values per nesting level.
    quint16 read = 0;
    for (; read < count && m_pos < m_end; ++read) {
        QVariant entry;
        *this >> entry;
        v.append(entry);
    }
    if (read < count)
        m_misread = true;
    --m_depth;
    return *this;
}

WbPacketStream& WbPacketStream::operator>>(QVariantMap& v)
{
    v.clear();
    const quint16 count = quint16(getInt(2));
    quint16 read = 0;
    for (; read < count && m_pos < m_end; ++read) {
        QString key;
        QVariant value;
        *this >> key >> value;
        v.insert(key, value);
    }
    if (read < count)
        m_misread = true;
    return *this;
}
