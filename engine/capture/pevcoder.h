#pragma once

#include "engine/capture/basecoder.h"
#include "engine/capture/palette.h"

namespace KX {

// Shared state of the PEV palette coders: the coder's own palette and the nibble bookkeeping.
// Holds a palette: allocate on the heap.
class PevCoder : public BaseCoder
{
public:
    // How the index stream carries one code, by the palette flags.
    enum class IndexForm { Byte, ShortCode, Nibble, None };
    static IndexForm FormOf(std::uint8_t flags);
    static constexpr unsigned kMaxShortCode = 16383;
    static constexpr unsigned kShortCodeLimit = 128;
    // The most bytes one code takes in the index stream.
    static constexpr unsigned kMaxCodeBytes = 2;

    HRESULT Reset() override;
    void SetError(HRESULT code) override;
    Palette& OwnPalette() { return m_palette; }

protected:
    Palette m_palette;
    bool m_encoderNibbleToggle = true;
    bool m_decoderNibbleToggle = true;
    std::uint8_t m_pending = 0;
};

} // namespace KX
