/*
 * Declares the encode and decode steps a tile coder overrides on top of the CoderBuffer storage.
 */
#pragma once

#include "engine/capture/coderbuffer.h"

namespace KX {

// Common shape of the tile coders: the coded (or decoded) bytes live in the inherited buffer.
class BaseCoder : public CoderBuffer
{
public:
    HRESULT Reset() override;
    virtual void SetError(HRESULT code) { m_lastError = code; }
    virtual HRESULT EncodeFrom(const ICoderBuffer* source);
    virtual HRESULT EncodeBuffer(const std::uint8_t* source, std::uint32_t sourceLength);
    // destinationLength enters as the room at destination and must leave as the bytes produced,
    // since the caller makes it the buffer's length.
    virtual HRESULT Encode(const std::uint8_t* source, std::uint32_t sourceLength, std::uint8_t* destination,
                           std::uint32_t& destinationLength);
    virtual HRESULT DecodeFrom(const ICoderBuffer* source);
    virtual HRESULT DecodeBuffer(const std::uint8_t* source, std::uint32_t sourceLength);
    virtual HRESULT Decode(const std::uint8_t* source, std::uint32_t sourceLength, std::uint8_t* destination,
                           std::uint32_t& destinationLength);

    HRESULT LastError() const { return m_lastError; }
    bool IsInitialised() const { return m_initialised; }

protected:
    bool m_initialised = false;
    // Changed by SetError and put back by Reset; EncodeBuffer and DecodeBuffer return a failure
    // without recording it here.
    HRESULT m_lastError = S_OK;
};

} // namespace KX
