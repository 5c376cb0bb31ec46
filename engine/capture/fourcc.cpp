#include "engine/capture/fourcc.h"

namespace KX {

QString FormatFourCC(std::uint32_t code)
{
    const char bytes[4] = {char(code & 0xFF), char((code >> 8) & 0xFF), char((code >> 16) & 0xFF),
                           char(code >> 24)};
    bool printable = true;
    for (char b : bytes)
        printable = printable && QChar::fromLatin1(b).isPrint();
    if (printable) {
        return QStringLiteral("'%1%2%3%4'")
            .arg(QChar::fromLatin1(bytes[0]), QChar::fromLatin1(bytes[1]), QChar::fromLatin1(bytes[2]),
                 QChar::fromLatin1(bytes[3]));
    }
    QString text = QStringLiteral("0x");
    for (char b : bytes)
        text += QStringLiteral("%1").arg(unsigned(std::uint8_t(b)), 2, 16, QLatin1Char(' '));
    return text;
}

} // namespace KX
