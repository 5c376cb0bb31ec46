#pragma once

#include "engine/net/networkcontext.h"
#include "engine/net/whiteboardmgr.h"
#include "tests/engine-net/callpeer.h"
#include "tests/whiteboard/wbwindowsupport.h"

#include <memory>
#include <vector>

namespace KxTest {

using namespace KX;

// Hands what the engine's whiteboard relay delivers to the window's host, with its sender.
class RelayToHost : public RefCountObject, public IWhiteboardEvents
{
public:
    KxTest::WindowHost* host = nullptr;
    QList<QPair<QUuid, QByteArray>> received;
    RelayToHost() : RefCountObject(QStringLiteral("RelayToHost")) {}
    HRESULT QueryInterface(const IID& iid, void** out) override
    {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        if (iid == Iid::WhiteboardEvents)
            return AnswerInterface(static_cast<IWhiteboardEvents*>(this), out);
        return BaseQueryInterface(iid, out);
    }
    std::int32_t AddRef() override { return RefCountObject::AddRef(); }
    std::int32_t Release() override { return RefCountObject::Release(); }
    HRESULT OnWhiteboardData(const QUuid& call, std::uint32_t channel, const QByteArray& data, bool) override
    {
        received.append({call, data});
        host->deliver(call, data, channel);
        return S_OK;
    }
    QStringList messagesFrom(const QUuid& sender) const
    {
        QByteArray all;
        for (const auto& r : received)
            if (r.first == sender)
                all += r.second;
        return KxTest::WindowHost::decode(all);
    }
};

// One participant: the engine end with its whiteboard relay, and a set-up window whose host
// hands its packets to the relay.
struct CallLink
{
    CallPeer& end;
    ComPtr<WhiteboardMgr> relay{new WhiteboardMgr(QStringLiteral("WhiteboardMgr"))};
    ComPtr<RelayToHost> toHost{new RelayToHost};
    std::unique_ptr<ScopedAdvice> advice;

    CallLink(CallPeer& peer, WindowHost* host) : end(peer)
    {
        relay->SetContext(end.manager->GetNetworkContext());
        relay->Attach(end.Call().Get());
        advice = std::make_unique<ScopedAdvice>(relay->BaseObject(), toHost.Get(), Iid::WhiteboardEvents);
        toHost->host = host;
        end.facade->onPacket = [this](int channel, IPacket* packet) {
            std::uint8_t* data = nullptr;
            std::uint32_t length = 0;
            packet->GetData(&data, &length);
            const int type = data[2];
            const std::uint32_t at = std::uint32_t(PacketHeader::PayloadOffset(data[3]));
            const std::uint32_t tag = length >= at + 4 ? PacketHeader::GetU32(data + at) : 0;
            if ((type == PacketType::MediaData || type == PacketType::WhiteboardLong || type == PacketType::WhiteboardMarked)
                && tag == MediaTag::Whiteboard)
                relay->OnPacket(std::uint32_t(channel), packet);
        };
    }
    ~CallLink() { relay->Detach(); }
};

// One participant: a set-up window whose host hands its packets to the whiteboard relay of each
// of its calls (one, or one per other participant for a window in the middle of a star).
struct Participant
{
    HostedWindow hosted;
    std::vector<std::unique_ptr<CallLink>> links;
    CallPeer& end;
    WhiteboardMgr* relay;
    RelayToHost* toHost;

    explicit Participant(CallPeer& peer) : end(peer)
    {
        link(peer);
        relay = links.front()->relay.Get();
        toHost = links.front()->toHost.Get();
        hosted.host.onSend = [this](const QByteArray& bytes, bool hello) {
            for (const auto& each : links)
                each->relay->SendData(QUuid(), bytes, hello);
        };
    }
    void link(CallPeer& peer) { links.push_back(std::make_unique<CallLink>(peer, &hosted.host)); }
    SharedWhiteBoard& window() { return hosted.window; }
};

// Two windows in one call, the caller presenting (a moderator granted the role), the callee viewing.
struct PresentingPair
{
    CallPair pair;
    std::unique_ptr<Participant> presenter;
    std::unique_ptr<Participant> viewer;

    bool Stand()
    {
        if (!pair.Stand())
            return false;
        presenter = std::make_unique<Participant>(pair.a);
        viewer = std::make_unique<Participant>(pair.b);
        for (Participant* p : {presenter.get(), viewer.get()})
            p->hosted.host.presenter = pair.a.CallId();
        presenter->hosted.host.callState(true, true, true, true);
        viewer->hosted.host.callState(true, false, true, false);
        return true;
    }
};

} // namespace KxTest

