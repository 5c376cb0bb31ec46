/*
 * Sits as a sink on a stream and appends what it is told to lists that a test reads afterwards.
 * States and packets are kept apart, each list in order of arrival, so the order between a state
 * and a packet is not recorded.
 */
#pragma once

#include "core/refcountobject.h"
#include "engine/net/inetworkstream.h"

#include <QByteArray>
#include <QList>

#include <functional>

// Listens to a stream and keeps a copy of every packet and state it reports.
class StreamRecorder : public KX::RefCountObject, public KX::INetworkStreamNotification
{
public:
    StreamRecorder() : RefCountObject(QStringLiteral("StreamRecorder")) {}

    KX::HRESULT QueryInterface(const KX::IID& iid, void** out) override
    {
        if (!out)
            return KX::E_POINTER;
        *out = nullptr;
        if (iid == KX::Iid::NetworkStreamNotification)
            return KX::AnswerInterface(static_cast<INetworkStreamNotification*>(this), out);
        return BaseQueryInterface(iid, out);
    }
    // Counting through either base ends in the one count of RefCountObject.
    std::int32_t AddRef() override { return RefCountObject::AddRef(); }
    std::int32_t Release() override { return RefCountObject::Release(); }

    KX::HRESULT OnStreamState(int state) override
    {
        states.append(state);
        return KX::S_OK;
    }
    KX::HRESULT OnStreamPacket(KX::IPacket* packet) override
    {
        std::uint8_t* data = nullptr;
        std::uint32_t length = 0;
        packet->GetData(&data, &length);
        // The bytes are copied with their length, so the record does not depend on the packet's
        // own buffer once this returns.
        packets.append(QByteArray(reinterpret_cast<const char*>(data), int(length)));
        if (onPacket)
            onPacket();
        return KX::S_OK;
    }

    QList<int> states;
    QList<QByteArray> packets;
    std::function<void()> onPacket; // runs after each packet is kept
};
