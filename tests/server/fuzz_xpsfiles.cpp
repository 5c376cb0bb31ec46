#include "server/xps.h"

#include <QString>

#include <cstddef>
#include <cstdint>

// File-list and module-description replies from the web server through their readers. Seeded
// with tests/data/control/file.list and getModuleDetails.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    const CArchiveList files = Xps::ParseArchiveList(text);
    // Every record came from its own element: there cannot be more of them than bytes.
    if (files.size() > int(size))
        __builtin_trap();
    for (const CArchive& file : files) {
        if (file.ms.size() > int(size))
            __builtin_trap();
    }
    const CFileInfo info = Xps::ParseModuleDetails(text);
    if (!info.sha256.isEmpty() && info.sha256.size() != 64)
        __builtin_trap();
    return 0;
}
