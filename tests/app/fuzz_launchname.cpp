#include "app/launchname.h"

#include <QString>

#include <cstddef>
#include <cstdint>

// Link texts and texts handed over by another process, as they arrive: any bytes, read as UTF-8.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    const QString launch = ParseLaunchName(text, true, LaunchSource::Outside);
    // From outside only "panoptix:" and digits may come out.
    for (int i = 9; i < launch.size(); ++i) {
        if (!launch.at(i).isDigit())
            __builtin_trap();
    }
    quint64 number = 0;
    if (DottedQuadToNumber(text, &number) && number > 0xffffffffull)
        __builtin_trap();
    return 0;
}
