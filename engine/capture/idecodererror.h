#pragma once

#include "core/result.h"

#include <QString>

namespace KX {

// Told when a received stream cannot be decoded.
class IDecoderError
{
public:
    virtual HRESULT OnDecoderError() = 0;
    virtual HRESULT OnDecoderErrorText(const QString& text) = 0;

protected:
    ~IDecoderError() = default;
};

} // namespace KX
