#pragma once

#include "core/result.h"

namespace KX {

// The engine commands that the playback bar of a recording sends (the facade carries them out as
// recorder commands).
class IViewerCommands
{
public:
    virtual HRESULT Play(bool fromStart) = 0;
    virtual HRESULT Pause(bool pause) = 0;
    virtual HRESULT PlayFast(bool fast) = 0;
    virtual HRESULT JumpTo(int seconds) = 0;
    virtual HRESULT Jump(bool forward) = 0;
    virtual HRESULT HangUp() = 0;

protected:
    ~IViewerCommands() = default;
};

} // namespace KX
