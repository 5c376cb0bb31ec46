#pragma once

#include "core/result.h"

namespace KX {

class IPacket;
class RemoteControlGate;

// Reads received remote-input packets and performs them. Every mouse and key record must pass
// gate.MayInject(sender), every pointer record gate.MayMovePointer(sender), before it is performed.
class IRemoteInputHandler
{
public:
    virtual HRESULT OnInputPacket(IPacket* packet, const RemoteControlGate& gate) = 0;
    // The call ended: forget what the last one sent. S_FALSE when there was nothing to forget.
    virtual HRESULT Reset() = 0;

protected:
    ~IRemoteInputHandler() = default;
};

} // namespace KX
