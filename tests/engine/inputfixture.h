/*
 * Lets input tests run both ends of remote input in memory. Written builds a record with a given
 * writer and trims it to the size used, and FromSender then puts a chosen id into its header,
 * giving bytes that can be handed to the code under test. Effects come back in plain form:
 * InputRecorder turns each callback into one line in calls, and SentPackets stores the bytes of
 * each outgoing packet in sent. Both lists keep call order, so a test can compare them directly
 * with what it expects.
 */
#pragma once

#include "core/interfaceids.h"
#include "core/refcountobject.h"
#include "engine/inputrecord.h"
#include "engine/net/inetworkcall.h"
#include "engine/net/packetheader.h"
#include "engine/viewer/ipanoptixinternalevents.h"

#include <QList>
#include <QStringList>

// What the input manager hands to the desktop, one line a call.
class InputRecorder : public KX::IPanoptixInternalEvents
{
public:
    KX::HRESULT OnRemotePointer(int code, int x, int y) override
    {
        return Note(QStringLiteral("pointer %1 %2,%3").arg(code).arg(x).arg(y));
    }
    KX::HRESULT OnRemoteMouse(int event, int x, int y, int extra) override
    {
        return Note(QStringLiteral("mouse %1 %2,%3 %4").arg(event).arg(x).arg(y).arg(extra));
    }
    KX::HRESULT OnRemoteClipboard(const QString& text) override { return Note("clipboard " + text); }
    KX::HRESULT OnRemoteKey(int action, int character, int flags, int keyCode) override
    {
        // Only the flags are hexadecimal, padded to four digits: 2 prints as 0x0002, while action,
        // character and key code stay decimal.
        return Note(QStringLiteral("key %1 %2 0x%3 %4").arg(action).arg(character).arg(flags, 4, 16, QLatin1Char('0')).arg(keyCode));
    }
    KX::HRESULT ReleaseRemoteInput() override { return Note(QStringLiteral("release")); }

    QStringList calls;

private:
    KX::HRESULT Note(const QString& line)
    {
        calls << line;
        return KX::S_OK;
    }
};

// The call's sending face: keeps every packet's bytes, stamped with the sender id the way the
// call stamps them.
class SentPackets : public KX::RefCountObject, public KX::INetworkCallDelivery
{
public:
    explicit SentPackets(const QUuid& own) : RefCountObject(QStringLiteral("SentPackets")), m_own(own) {}

    KX::HRESULT QueryInterface(const KX::IID& iid, void** out) override
    {
        if (!out)
            return KX::E_POINTER;
        if (iid == KX::Iid::NetworkCallDelivery)
            return KX::AnswerInterface(static_cast<KX::INetworkCallDelivery*>(this), out);
        return BaseQueryInterface(iid, out);
    }
    std::int32_t AddRef() override { return RefCountObject::AddRef(); }
    std::int32_t Release() override { return RefCountObject::Release(); }
    KX::HRESULT Send(std::uint16_t, KX::IPacket* packet) override
    {
        std::uint8_t* data = nullptr;
        std::uint32_t length = 0;
        if (KX::Failed(packet->GetData(&data, &length)))
            return KX::E_FAIL;
        // The id goes into the buffer GetData returned, before the copy is taken, so the stored
        // bytes already carry it.
        KX::PacketHeader::PutGuid(data + KX::PacketHeader::kGuidOffset, m_own);
        sent << QByteArray(reinterpret_cast<const char*>(data), int(length));
        return KX::S_OK;
    }

    QList<QByteArray> sent;

private:
    QUuid m_own;
};

// A record as the call delivers it: `sender` in the header, whatever the writer put there.
inline QByteArray FromSender(QByteArray record, const QUuid& sender)
{
    // The record is taken by value and data() detaches it, so the caller's array keeps its old
    // sender.
    KX::PacketHeader::PutGuid(reinterpret_cast<std::uint8_t*>(record.data()) + KX::PacketHeader::kGuidOffset, sender);
    return record;
}

template <typename Write>
QByteArray Written(Write write)
{
    // The writer gets a zeroed buffer of kMaxBuilt bytes and returns the size it used; a return of
    // 0 leaves an empty array, which a caller can test for.
    QByteArray bytes(KX::PacketHeader::kMaxBuilt, 0);
    const std::uint32_t size = write(reinterpret_cast<std::uint8_t*>(bytes.data()), std::uint32_t(bytes.size()));
    bytes.resize(int(size));
    return bytes;
}
