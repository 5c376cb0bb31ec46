#include "engine/capture/pevcoder.h"

namespace KX {

PevCoder::IndexForm PevCoder::FormOf(std::uint8_t flags)
{
    if (flags == Palette::kFixed)
        return IndexForm::Byte;
    if (flags == Palette::kList15 || flags == Palette::kList24)
        return IndexForm::ShortCode;
    if (flags & Palette::kNibbles)
        return IndexForm::Nibble;
    if (flags & Palette::kBytes)
        return IndexForm::Byte;
    if (flags & Palette::kShortCodes)
        return IndexForm::ShortCode;
    return IndexForm::None;
}

HRESULT PevCoder::Reset()
{
    m_encoderNibbleToggle = true;
    m_decoderNibbleToggle = true;
    m_pending = 0;
    m_palette.Palette::Clear();
    return BaseCoder::Reset();
}

void PevCoder::SetError(HRESULT code)
{
    BaseCoder::SetError(code);
    m_palette.SetError(code);
}

} // namespace KX
