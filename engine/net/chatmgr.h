#pragma once

#include "engine/net/callpacketmgr.h"
#include "engine/net/irelayevents.h"

namespace KX {

// Chat texts over the current call, and the control channel's keep-alive.
class ChatMgr : public CallPacketMgr, public IChatEvents
{
public:
    // A chat packet is at most 4096 bytes: 28 bytes of framing, 16 more for a recipient.
    static constexpr int kMaxPublicTextBytes = 4068;
    static constexpr int kMaxPrivateTextBytes = 4052;

    explicit ChatMgr(const QString& name);
    ~ChatMgr() override;

    HRESULT QueryInterface(const IID& iid, void** out) override;
    std::int32_t AddRef() override { return EventContainer::AddRef(); }
    std::int32_t Release() override { return EventContainer::Release(); }

    HRESULT OnChat(const QUuid& call, const QString& text, bool isPrivate) override;
    virtual HRESULT SendControlKeepAlive();

    // Private exactly when the call id is not null.
    HRESULT SendChat(const QUuid& call, const QString& text, bool isPrivate);
    HRESULT OnPacket(IPacket* packet);
};

} // namespace KX
