#include "whiteboard/stream/wbnetworkimpl.h"

#include "whiteboard/stream/wbpacketstream.h"

#include "core/services/logwindow.h"

namespace KX {

namespace {

WbPacketStream start(WbMessageKind kind)
{
    WbPacketStream out;
    out << quint8(kind);
    return out;
}

} // namespace

WbNetworkImpl::WbNetworkImpl(WhiteboardStreamHost* window) : m_window(window) {}

WbNetworkImpl::~WbNetworkImpl() = default;

bool WbNetworkImpl::startSending(IKX_WhiteboardNetworkCallback* receiver)
{
    m_receiver = receiver;
    return openForSending();
}

bool WbNetworkImpl::startReading(IKX_WhiteboardNetworkCallback* receiver)
{
    m_receiver = receiver;
    return openForReading();
}

QString WbNetworkImpl::batchKey(int workbookId, int slideId)
{
    if (qint16(slideId) < 0)
        return QString::number(workbookId);
    return QStringLiteral("%1:%2").arg(workbookId).arg(slideId);
}

void WbNetworkImpl::sendOrBuffer(int workbookId, int slideId, const QByteArray& packet)
{
    auto it = m_batches.find(batchKey(workbookId, slideId));
    if (it != m_batches.end())
        it->append(packet);
    else
        send(packet);
}

bool WbNetworkImpl::writable(const WbPacketStream& out, WbMessageKind kind)
{
    if (!out.tooLarge())
        return true;
    ++m_refusedWrites;
    LogWindow::Log(QStringLiteral("WB: a message of kind %1 holds a list or map of more than %2 entries, which the "
                                  "format cannot carry; not sent")
                       .arg(int(kind))
                       .arg(WbPacketStream::kMaxEntries),
                   0);
    return false;
}

void WbNetworkImpl::logOncePerSender(QSet<QUuid>& logged, const QUuid& sender, const QString& what)
{
    if (logged.contains(sender))
        return;
    logged.insert(sender);
    const QString from = sender.isNull() ? QStringLiteral("a document or the clipboard") : sender.toString();
    LogWindow::Log(QStringLiteral("WB: a whiteboard message from %1 %2").arg(from, what), 3);
}

void WbNetworkImpl::feedAndDispatch(WbPacketStream& reader, const QByteArray& bytes, const QUuid& sender)
{
    const int skipped = reader.skippedBodies();
    const int cut = reader.cutBodies();
    if (reader.feed(bytes) && (!dispatchWhiteboardMessage(reader, sender) || reader.bodyMisread()))
        ++m_misreadBodies;
    if (reader.skippedBodies() != skipped) {
        ++m_misreadBodies;
        logOncePerSender(m_loggedSkipped, sender,
                         QStringLiteral("is larger than %1 bytes; skipped").arg(WbPacketStream::kMaxBodyBytes));
    }
    if (reader.cutBodies() != cut)
        logOncePerSender(m_loggedCut, sender,
                         QStringLiteral("nests lists deeper than %1; read only that far").arg(WbPacketStream::kMaxListDepth));
}

qint8 WbNetworkImpl::wirePointerNumber(int number)
{
    if (number == 0 || number == -1)
        return qint8(number);
    // 1..127 stay, 128..254 become -128..-2; larger and negative numbers wrap into that range.
    constexpr qint64 kValues = 254;
    const int slot = int(((qint64(number) - 1) % kValues + kValues) % kValues); // 0..253
    return qint8(quint8(slot + 1));
}

bool WbNetworkImpl::sendCommand(int workbookId, int slideId, int itemId, int stackPosition, const QVariantMap& command)
{
    WbPacketStream out = start(WbCommand);
    out << qint16(workbookId) << qint16(slideId) << qint32(itemId) << qint32(stackPosition) << command;
    if (!writable(out, WbCommand))
        return false;
    sendOrBuffer(workbookId, slideId, out.packet());
    return true;
}

bool WbNetworkImpl::sendParticipantMap(int workbookId, int slideId, int pointerNumber, bool visible, const QVariantMap& map)
{
    WbPacketStream out = start(WbParticipantMap);
    out << qint16(workbookId) << qint16(slideId) << wirePointerNumber(pointerNumber) << visible << map;
    if (!writable(out, WbParticipantMap))
        return false;
    send(out.packet());
    return true;
}

bool WbNetworkImpl::sendPointerMap(int workbookId, int slideId, int pointerNumber, bool visible, const QVariantMap& map)
{
    WbPacketStream out = start(WbPointerMap);
    out << qint16(workbookId) << qint16(slideId) << wirePointerNumber(pointerNumber) << visible << map;
    if (!writable(out, WbPointerMap))
        return false;
    send(out.packet());
    return true;
}

bool WbNetworkImpl::sendCurrentSlide(int workbookId, int slideId, bool flag)
{
    WbPacketStream out = start(WbCurrentSlide);
    out << qint16(workbookId) << qint16(slideId) << flag;
    sendOrBuffer(workbookId, slideId, out.packet());
    return true;
}

bool WbNetworkImpl::sendRemove(int workbookId, int slideId)
{
    WbPacketStream out = start(WbRemove);
    out << qint16(workbookId) << qint16(slideId);
    sendOrBuffer(workbookId, slideId, out.packet());
    return true;
}

bool WbNetworkImpl::sendUndoIndex(int workbookId, int slideId, int index, bool clear)
{
    WbPacketStream out = start(WbUndoIndex);
    out << qint16(workbookId) << qint16(slideId) << qint32(index) << clear;
    sendOrBuffer(workbookId, slideId, out.packet());
    return true;
}

bool WbNetworkImpl::sendImageData(int workbookId, int imageId, const QString& format, const QByteArray& data)
{
    WbPacketStream out = start(WbImageData);
    out << qint16(workbookId) << qint16(imageId) << format << data;
    sendOrBuffer(workbookId, -1, out.packet());
    return true;
}

bool WbNetworkImpl::sendImageLink(int workbookId, int slideId, int imageId, bool linked)
{
    WbPacketStream out = start(WbImageLink);
    out << qint16(workbookId) << qint16(slideId) << qint16(imageId) << linked;
    sendOrBuffer(workbookId, slideId, out.packet());
    return true;
}

bool WbNetworkImpl::sendSlideMap(int workbookId, int slideId, const QVariantMap& map)
{
    WbPacketStream out = start(WbSlideMap);
    out << qint16(workbookId) << qint16(slideId) << map;
    if (!writable(out, WbSlideMap))
        return false;
    sendOrBuffer(workbookId, slideId, out.packet());
    return true;
}

bool WbNetworkImpl::sendControlMap(const QVariantMap& map)
{
    WbPacketStream out = start(WbControlMap);
    out << map;
    if (!writable(out, WbControlMap))
        return false;
    send(out.packet());
    return true;
}

bool WbNetworkImpl::sendBatchMarker(int workbookId, int slideId, bool begin)
{
    const QString key = batchKey(workbookId, slideId);
    if (begin && !m_batches.contains(key))
        m_batches.insert(key, QByteArray());
    WbPacketStream out = start(WbBatchMarker);
    out << qint16(workbookId) << qint16(slideId) << begin;
    sendOrBuffer(workbookId, slideId, out.packet());
    if (!begin) {
        auto it = m_batches.find(key);
        if (it != m_batches.end()) {
            const QByteArray batch = it.value();
            m_batches.erase(it);
            if (!batch.isEmpty())
                send(batch);
        }
    }
    return true;
}

bool WbNetworkImpl::dispatchWhiteboardMessage(WbPacketStream& in, const QUuid& sender)
{
    qint8 kind = 0;
    in >> kind;
    if (quint8(kind) > WbLastKind || !m_receiver)
        return false;
    m_receiver->setMessageSender(sender);
    qint16 wb = 0, slide = 0;
    bool flag = false;
    QVariantMap map;
    switch (WbMessageKind(kind)) {
    case WbHello:
        in >> map;
        m_receiver->capabilityMapReceived(map);
        break;
    case WbCommand: {
        qint32 item = 0, position = 0;
        in >> wb >> slide >> item >> position >> map;
        m_receiver->commandReceived(wb, slide, item, position, map);
        break;
    }
    case WbParticipantMap:
    case WbPointerMap: {
        qint8 number = 0;
        in >> wb >> slide >> number >> flag >> map;
        if (kind == WbParticipantMap)
            m_receiver->participantMapReceived(wb, slide, number, flag, map);
        else
            m_receiver->pointerMapReceived(wb, slide, number, flag, map);
        break;
    }
    case WbCurrentSlide:
        in >> wb >> slide >> flag;
        m_receiver->currentSlideReceived(wb, slide, flag);
        break;
    case WbUndoIndex: {
        qint32 index = 0;
        in >> wb >> slide >> index >> flag;
        m_receiver->undoIndexReceived(wb, slide, index, flag);
        break;
    }
    case WbImageData: {
        qint16 image = 0;
        QString format;
        QByteArray data;
        in >> wb >> image >> format >> data;
        m_receiver->imageDataReceived(wb, image, format, data);
        break;
    }
    case WbSlideMap:
        in >> wb >> slide >> map;
        m_receiver->slideMapReceived(wb, slide, map);
        break;
    case WbControlMap:
        in >> map;
        m_receiver->controlMapReceived(map);
        break;
    case WbImageLink: {
        qint16 image = 0;
        in >> wb >> slide >> image >> flag;
        m_receiver->imageLinkReceived(wb, slide, image, flag);
        break;
    }
    case WbRemove:
        in >> wb >> slide;
        m_receiver->removeReceived(wb, slide);
        break;
    case WbBatchMarker:
        in >> wb >> slide >> flag;
        m_receiver->batchMarkerReceived(wb, slide, flag);
        break;
    }
    return true;
}

} // namespace KX
