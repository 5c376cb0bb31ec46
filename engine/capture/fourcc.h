#pragma once

#include <QString>

#include <cstdint>

namespace KX {

// A four-character code for log and trace texts: "'abcd'" (lowest byte first) when all four
// bytes print, else the bytes in hexadecimal, blank-padded: 1 gives "0x 1 0 0 0".
QString FormatFourCC(std::uint32_t code);

} // namespace KX
