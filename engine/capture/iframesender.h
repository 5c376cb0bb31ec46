#pragma once

#include "core/result.h"

namespace KX {

class IPacket;

// Where finished frame-stream packets go: the call's data channel (channel 1), which stamps the
// call id into the header.
class IFrameSender
{
public:
    virtual HRESULT SendFramePacket(IPacket* packet) = 0;

protected:
    ~IFrameSender() = default;
};

} // namespace KX
