/*
 * Joins sender and viewer in one process: Send() passes each accepted packet to the decoder, which
 * is wired to the remote screen, so a test can examine the screen that results. Senders reach the
 * call interfaces through QueryInterface(), and the backlog they see is whatever the test puts in
 * queuedPackets and pendingBytes. Setting failSends turns the same path into a failing connection.
 */
#pragma once

#include "core/refcountobject.h"
#include "engine/capture/fullframezipdecoder.h"
#include "engine/net/inetworkcall.h"
#include "tests/engine-capture/remotescreen.h"

#include <QVector>

// A call that decodes what goes out on its data channel straight into a remote screen, and
// answers the queue statistics the test sets.
class FakeCall : public KX::RefCountObject,
                 public KX::INetworkCall,
                 public KX::INetworkCallDelivery,
                 public KX::INetworkCallStatistics
{
public:
    FakeCall() : KX::RefCountObject(QStringLiteral("FakeCall")), decoder(&remote, &remote, QStringLiteral("Decoder"))
    {
        decoder.Initialize();
    }
    ~FakeCall() override { decoder.Shutdown(); }

    // Each interface is a separate base with its own address inside the object, so the cast must
    // come before the pointer is stored as void*. Other ids go to the base class.
    KX::HRESULT QueryInterface(const KX::IID& iid, void** out) override
    {
        if (!out)
            return KX::E_POINTER;
        *out = nullptr;
        if (iid == KX::Iid::NetworkCall)
            return KX::AnswerInterface(static_cast<KX::INetworkCall*>(this), out);
        if (iid == KX::Iid::NetworkCallDelivery)
            return KX::AnswerInterface(static_cast<KX::INetworkCallDelivery*>(this), out);
        if (iid == KX::Iid::NetworkCallStatistics)
            return KX::AnswerInterface(static_cast<KX::INetworkCallStatistics*>(this), out);
        return KX::RefCountObject::QueryInterface(iid, out);
    }
    std::int32_t AddRef() override { return KX::RefCountObject::AddRef(); }
    std::int32_t Release() override { return KX::RefCountObject::Release(); }

    // The comma expression fills the out parameter first and then yields S_OK as the return value.
    KX::HRESULT GetName(QString* out) override { return *out = QStringLiteral("fake"), KX::S_OK; }
    KX::HRESULT GetNetworkAddress(KX::INetworkAddress**) override { return KX::E_NOTIMPL; }
    KX::HRESULT GetState(int* state, int* code) override { return *state = 7, *code = -2, KX::S_OK; }
    KX::HRESULT Connect() override { return KX::E_NOTIMPL; }
    KX::HRESULT HangUp() override { return KX::S_OK; }
    KX::HRESULT Disconnect() override { return KX::S_OK; }
    KX::HRESULT GetId(QUuid* out) override { return *out = QUuid(), KX::S_OK; }
    KX::HRESULT IsPeerType2(bool* out) override { return *out = false, KX::S_OK; }

    KX::HRESULT Send(std::uint16_t channel, KX::IPacket* packet) override
    {
        // A refused packet is only counted; it reaches neither the lists nor the decoder.
        if (failSends) {
            ++failedSends;
            return KX::E_FAIL;
        }
        // channels and flushes grow together, so the same index in both describes the same packet.
        channels.append(channel);
        std::uint8_t flush = 0;
        packet->GetFlush(&flush);
        flushes.append(flush);
        decoder.DecodePacket(packet);
        return KX::S_OK;
    }
    KX::HRESULT GetControlQueue(int* count, int* bytes) override { return *count = 0, *bytes = 0, KX::S_OK; }
    KX::HRESULT GetDataQueue(int* count, int* bytes) override
    {
        *count = queuedPackets;
        *bytes = pendingBytes;
        return KX::S_OK;
    }

    // Must stay declared before the decoder, which holds pointers to it: members are built in this
    // order and destroyed in reverse.
    RemoteScreen remote;
    KX::FullFrameZipDecoder decoder;
    QVector<int> channels;
    QVector<int> flushes;
    bool failSends = false;
    int failedSends = 0;
    int queuedPackets = 0;
    int pendingBytes = 0;
};
