#pragma once

#include "core/interfaceids.h"
#include "core/result.h"

#include <cstdint>

namespace KX {

// Root of every engine interface. One count per object, whichever interface it is reached through.
class IBaseObject
{
public:
    // Lookup contract: null out -> E_POINTER; otherwise *out is cleared, then set to the
    // sub-object for iid with one reference taken (S_OK), or left null on failure.
    virtual HRESULT QueryInterface(const IID& iid, void** out) = 0;
    virtual std::int32_t AddRef() = 0;
    virtual std::int32_t Release() = 0;

protected:
    ~IBaseObject() = default;
};

} // namespace KX
