/*
 * Keeps what a network manager or a single call reports, as lists that tests compare afterwards.
 * Media requests, grants, rates and participant changes all become text lines in one list, which
 * preserves their order relative to each other. ModerationLines then puts fixed words in place of
 * the known call ids, so that expected lines can be written down ahead. The optional hooks run
 * inside the callback once the entry has been stored, and every callback answers S_OK.
 */
#pragma once

#include "core/refcountobject.h"
#include "engine/net/inetworkmgr.h"
#include "engine/net/packetheader.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QStringList>
#include <functional>

// Stands in for the engine facade: keeps every notification of a network manager.
// Also listens to a bare call: the state and packet operations are the same.
class NotificationRecorder : public KX::RefCountObject,
                             public KX::INetworkNotification,
                             public KX::INetworkCallNotification
{
public:
    NotificationRecorder() : RefCountObject(QStringLiteral("NotificationRecorder")) {}

    KX::HRESULT QueryInterface(const KX::IID& iid, void** out) override
    {
        if (!out)
            return KX::E_POINTER;
        *out = nullptr;
        if (iid == KX::Iid::NetworkNotification)
            return KX::AnswerInterface(static_cast<INetworkNotification*>(this), out);
        if (iid == KX::Iid::NetworkCallNotification)
            return KX::AnswerInterface(static_cast<INetworkCallNotification*>(this), out);
        return BaseQueryInterface(iid, out);
    }
    // Both interfaces and the base class share this one count.
    std::int32_t AddRef() override { return RefCountObject::AddRef(); }
    std::int32_t Release() override { return RefCountObject::Release(); }

    KX::HRESULT OnIncomingCall(const QUuid& call, const QString& name) override
    {
        incoming.append({call, name});
        if (onIncoming)
            onIncoming();
        return KX::S_OK;
    }
    KX::HRESULT OnCallState(int state, int code) override
    {
        states.append({state, code});
        if (onState)
            onState(state);
        return KX::S_OK;
    }
    KX::HRESULT OnPacket(std::uint16_t channel, KX::IPacket* packet) override
    {
        std::uint8_t* data = nullptr;
        std::uint32_t length = 0;
        packet->GetData(&data, &length);
        // Stores a copy of the bytes, as the packet may be reused later. With keepPackets off the
        // list stays empty, but the hook below still runs.
        if (keepPackets)
            packets.append({channel, QByteArray(reinterpret_cast<const char*>(data), int(length))});
        if (onPacket)
            onPacket(channel, packet);
        return KX::S_OK;
    }
    KX::HRESULT OnMediaRequested(const QUuid& call, std::uint32_t medium, bool requested) override
    {
        // The flag is printed as 1 or 0, so a request for a medium tagged "abcd" with a null call
        // id reads "requested nobody abcd 1".
        moderation.append(QStringLiteral("requested %1 %2 %3").arg(Who(call), Medium(medium)).arg(requested));
        return KX::S_OK;
    }
    KX::HRESULT OnMediaGranted(const QUuid& call, std::uint32_t medium, bool granted) override
    {
        moderation.append(QStringLiteral("granted %1 %2 %3").arg(Who(call), Medium(medium)).arg(granted));
        return KX::S_OK;
    }
    KX::HRESULT OnRateControl(std::uint32_t value) override
    {
        moderation.append(QStringLiteral("rate %1").arg(value));
        return KX::S_OK;
    }
    KX::HRESULT OnParticipantEnter(const QUuid& call, const QUuid& client, std::uint16_t terminalType,
                                   const QString& name) override
    {
        Q_UNUSED(client);
        // The name goes in last, so a "%1" inside it is not taken for a placeholder.
        moderation.append(QStringLiteral("enter %1 %2 %3").arg(Who(call)).arg(terminalType).arg(name));
        return KX::S_OK;
    }
    KX::HRESULT OnParticipantLeave(const QUuid& call) override
    {
        moderation.append(QStringLiteral("leave %1").arg(Who(call)));
        return KX::S_OK;
    }

    QList<int> StateList() const
    {
        QList<int> list;
        for (const auto& s : states)
            list.append(s.first);
        return list;
    }
    // Gives -1 before the first report, so a wait loop such as CallPair::Stand can ask at any
    // time.
    int LastState() const { return states.isEmpty() ? -1 : states.last().first; }
    int PacketsOfType(int type) const
    {
        int n = 0;
        // The type is the third byte of the header. The size check comes first, so shorter packets
        // count as 0 and are not read past their end.
        for (const auto& p : packets)
            n += p.second.size() > 2 && std::uint8_t(p.second[2]) == type;
        return n;
    }

    // The moderation lines with the ids the test knows named "local" and "peer".
    QStringList ModerationLines() const
    {
        // Works on a copy; the recorded lines keep their real ids.
        QStringList lines = moderation;
        for (QString& line : lines) {
            // An id that has not been set is skipped and its lines stay as they were.
            if (!local.isNull())
                line.replace(local.toString(), QStringLiteral("local"));
            if (!peer.isNull())
                line.replace(peer.toString(), QStringLiteral("peer"));
        }
        return lines;
    }
    QUuid local;
    QUuid peer;
    static QString Who(const QUuid& id) { return id.isNull() ? QStringLiteral("nobody") : id.toString(); }
    static QString Medium(std::uint32_t medium)
    {
        // Sized to four bytes beforehand, since PutU32 writes straight into it. The 32-bit value
        // then reads as a tag of four characters.
        QByteArray tag(4, '\0');
        KX::PacketHeader::PutU32(reinterpret_cast<std::uint8_t*>(tag.data()), medium);
        return QString::fromLatin1(tag);
    }

    QList<QPair<QUuid, QString>> incoming;
    QList<QPair<int, int>> states;
    QList<QPair<int, QByteArray>> packets;
    bool keepPackets = true;
    QStringList moderation;
    std::function<void()> onIncoming;
    std::function<void(int)> onState;
    std::function<void(int, KX::IPacket*)> onPacket;
};
