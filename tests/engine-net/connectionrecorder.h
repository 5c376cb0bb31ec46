/*
 * Receives the events of four interfaces in one reference-counted object and appends each report
 * to a list for the test to read later. QueryInterface hands out the base that matches the id, so
 * the same recorder can serve connections, initiators and addresses at once. The two handshake
 * callbacks return handshakeAnswer, which a test sets beforehand to choose the outcome; the others
 * return S_OK. The lists keep the order of arrival and are not cleared here.
 */
#pragma once

#include "core/refcountobject.h"
#include "engine/net/iconnection.h"
#include "engine/net/iconnector.h"
#include "engine/net/inetworkaddress.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <functional>

// Listens to connections, initiators and addresses and keeps what they report.
class ConnectionRecorder : public KX::RefCountObject,
                           public KX::IConnectionEvents,
                           public KX::IServerConnectionNotification,
                           public KX::IConnectorEvents,
                           public KX::INetworkAddressNotification
{
public:
    ConnectionRecorder() : RefCountObject(QStringLiteral("ConnectionRecorder")) {}

    KX::HRESULT QueryInterface(const KX::IID& iid, void** out) override
    {
        if (!out)
            return KX::E_POINTER;
        *out = nullptr;
        // The cast picks the right base: each interface has its own address within the object, and
        // a void pointer to another base would lead calls to the wrong functions.
        if (iid == KX::Iid::ConnectionEvents)
            return KX::AnswerInterface(static_cast<IConnectionEvents*>(this), out);
        if (iid == KX::Iid::ServerConnectionNotification)
            return KX::AnswerInterface(static_cast<IServerConnectionNotification*>(this), out);
        if (iid == KX::Iid::ConnectorEvents)
            return KX::AnswerInterface(static_cast<IConnectorEvents*>(this), out);
        if (iid == KX::Iid::NetworkAddressNotification)
            return KX::AnswerInterface(static_cast<INetworkAddressNotification*>(this), out);
        return BaseQueryInterface(iid, out);
    }
    // One override serves all bases, so references taken through different interfaces share a
    // single count.
    std::int32_t AddRef() override { return RefCountObject::AddRef(); }
    std::int32_t Release() override { return RefCountObject::Release(); }

    KX::HRESULT OnConnectionState(int state, int code) override
    {
        states.append({state, code});
        return KX::S_OK;
    }
    KX::HRESULT OnConnectionPacket(KX::IPacket* packet) override
    {
        std::uint8_t* data = nullptr;
        std::uint32_t length = 0;
        packet->GetData(&data, &length);
        // Copies the bytes, so the record stays valid after the packet has been released or
        // reused.
        packets.append(QByteArray(reinterpret_cast<const char*>(data), int(length)));
        return KX::S_OK;
    }
    KX::HRESULT OnConnectRequest(const QUuid& call, const QUuid& client, const QUuid& session, int type,
                                 const QString& name, bool sslWanted, const QByteArray& password) override
    {
        // Stored before the answer is given, so a refused request appears in the list as well.
        requests.append({call, client, session, type, name, sslWanted, password});
        return handshakeAnswer;
    }
    KX::HRESULT OnChannelOpen(const QUuid& call, int channel) override
    {
        channels.append({call, channel});
        return handshakeAnswer;
    }
    KX::HRESULT OnConnectorState(int state, int code) override
    {
        // The entry goes in before the hook runs, so the hook already finds the new state in the
        // list.
        connectorStates.append({state, code});
        if (onConnectorState)
            onConnectorState(state);
        return KX::S_OK;
    }
    KX::HRESULT OnAddressState(int state, int code) override
    {
        // States, results and errors of an address share one text list, which lets a test check
        // their order against each other.
        events.append(QStringLiteral("state %1 %2").arg(state).arg(code));
        return KX::S_OK;
    }
    KX::HRESULT OnResolved(const QHostInfo& info) override
    {
        // An empty result gives a default address, whose text is empty, so the line is then just
        // "resolved " with nothing after the space.
        events.append(QStringLiteral("resolved %1").arg(info.addresses().value(0).toString()));
        return KX::S_OK;
    }
    KX::HRESULT OnAddressError(int code) override
    {
        events.append(QStringLiteral("error %1").arg(code));
        return KX::S_OK;
    }

    // Filled by a brace list in the parameter order of OnConnectRequest. The three ids share a
    // type, so swapping them here would compile and mix them up.
    struct Request {
        QUuid call, client, session;
        int type;
        QString name;
        bool ssl;
        QByteArray password;
    };
    QList<QPair<int, int>> states;
    QList<QPair<int, int>> connectorStates;
    QList<QByteArray> packets;
    QList<Request> requests;
    // What this recorder answers to a connect request or channel open.
    KX::HRESULT handshakeAnswer = KX::S_OK;
    QList<QPair<QUuid, int>> channels;
    QStringList events;
    std::function<void(int)> onConnectorState;
};
