/*
 * Sets up real call ends inside one test process: a network manager whose notifications land in a
 * recorder, and a pair of such ends joined over the loopback address. CallPair lets B listen and A
 * connect to B's port, but the accept is queued to the event loop, so the call does not stand yet
 * when the constructor returns. Stand runs that loop until both ends are connected, and should
 * succeed before a test uses Send or Moderation.
 */
#pragma once

#include "engine/net/callmessages.h"
#include "engine/net/networkmgr.h"
#include "engine/net/packetheader.h"
#include "tests/engine-net/notificationrecorder.h"
#include "tests/engine-net/scopedadvice.h"

#include <cstring>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <memory>

// One engine end for the tests: a started network manager with a recording facade.
struct CallPeer {
    KX::ComPtr<KX::NetworkMgr> manager{new KX::NetworkMgr(QStringLiteral("NetworkMgr"))};
    KX::ComPtr<NotificationRecorder> facade{new NotificationRecorder};
    std::unique_ptr<ScopedAdvice> advice;

    explicit CallPeer(const QString& name)
    {
        manager->Start();
        advice = std::make_unique<ScopedAdvice>(manager->BaseObject(), facade.Get(), KX::Iid::NetworkNotification);
        KX::EndpointDescriptor* own = manager->GetNetworkContext()->GetEndpointDescriptor();
        own->SetName(name);
        own->SetClientGuid(QUuid::createUuid());
        own->SetSessionGuid(QUuid::createUuid());
    }
    ~CallPeer()
    {
        // Ends the call, the listening and the manager in that order, and drops the advice last,
        // so the facade still hears what the shutdown reports.
        manager->HangUp();
        manager->StopListening();
        manager->Stop();
        advice.reset();
    }

    // Listens on 127.0.0.1 and accepts every announced caller, as a user clicking "accept" would.
    quint16 ListenAndAccept(bool accept = true)
    {
        manager->SetListenAddress(QHostAddress::LocalHost);
        // Port 0 lets the system choose a free port, so callers must use the returned number.
        manager->StartListening(0);
        facade->onIncoming = [this, accept] {
            // Queued, so that the answer runs after the notification has returned and not inside
            // it. The manager as context drops the queued call if the manager is destroyed first.
            QMetaObject::invokeMethod(
                manager.Get(), [this, accept] { manager->AcceptIncomingCall(accept); }, Qt::QueuedConnection);
        };
        return manager->ListeningPort();
    }

    KX::ComPtr<KX::INetworkCall> Call() const
    {
        KX::ComPtr<KX::INetworkCall> call;
        manager->GetCall(call.Out());
        return call;
    }
    QUuid CallId() const
    {
        // Stays a null id while there is no call.
        QUuid id;
        if (auto call = Call())
            call->GetId(&id);
        return id;
    }

    // Sends a packet of the given type and payload through the current call.
    KX::HRESULT Send(std::uint16_t channel, std::uint8_t type, const QByteArray& payload) const
    {
        auto call = Call();
        if (!call)
            return KX::E_UNEXPECTED;
        KX::ComPtr<KX::INetworkCallDelivery> delivery;
        call.QueryTo(KX::Iid::NetworkCallDelivery, &delivery);
        KX::ComPtr<KX::IPacketAllocator> pool;
        manager->GetNetworkContext()->GetPacketAllocator(pool.Out());
        KX::ComPtr<KX::IPacket> packet;
        KX::HRESULT hr = pool->GetPacket(packet.Out());
        if (KX::Failed(hr))
            return hr;
        std::uint8_t* buffer = nullptr;
        std::uint32_t size = 0;
        packet->GetSendBuffer(&buffer, &size);
        // The length field counts the header too: 10 bytes of payload are announced as kSize + 10.
        KX::PacketHeader::Write(buffer, type, KX::PacketHeader::kFlagSingle,
                                std::uint16_t(KX::PacketHeader::kSize + payload.size()));
        std::memcpy(buffer + KX::PacketHeader::kSize, payload.constData(), size_t(payload.size()));
        return delivery->Send(channel, packet.Get());
    }
    KX::HRESULT SendKeepAlive() const
    {
        auto call = Call();
        KX::ComPtr<KX::INetworkCallInternal> internal;
        if (!call || KX::Failed(call.QueryTo(KX::Iid::NetworkCallInternal, &internal)))
            return KX::E_UNEXPECTED;
        return internal->SendKeepAlive();
    }
};

constexpr int kStandTimeoutMs = 15000;

// Two ends in a call: A placed it to B (terminal type 1), so A is the master and B its slave.
struct CallPair {
    // Declared before A, so it is destroyed after it: A hangs up while B is still running.
    CallPeer b{QStringLiteral("Callee")};
    CallPeer a{QStringLiteral("Caller")};

    explicit CallPair(int calleeType = 1)
    {
        b.manager->GetNetworkContext()->GetEndpointDescriptor()->SetClientType(calleeType);
        const quint16 port = b.ListenAndAccept();
        a.manager->Connect(QStringLiteral("127.0.0.1"), port, false, QStringLiteral("bluefern"));
    }
    bool Stand()
    {
        QElapsedTimer waited;
        waited.start();
        // Two connected ends are not enough. B must also have recorded three moderation lines, so
        // that these opening messages do not turn up in the middle of a test.
        while (a.facade->LastState() != KX::CallState::Connected || b.facade->LastState() != KX::CallState::Connected
               || b.facade->moderation.size() < 3) {
            if (waited.elapsed() > kStandTimeoutMs)
                return false;
            // A local event loop for 10 ms lets queued work such as the accept run, which a plain
            // sleep would hold up.
            QEventLoop pause;
            QTimer::singleShot(10, &pause, &QEventLoop::quit);
            pause.exec();
        }
        // The ids are set crosswise, since the local call of one end is the peer of the other.
        // ModerationLines needs them to name both from its own end's view.
        a.facade->local = b.facade->peer = a.CallId();
        a.facade->peer = b.facade->local = b.CallId();
        return true;
    }
    static KX::ComPtr<KX::INetworkModeration> Moderation(const CallPeer& end)
    {
        KX::ComPtr<KX::INetworkModeration> moderation;
        end.Call().QueryTo(KX::Iid::NetworkModeration, &moderation);
        return moderation;
    }
};

