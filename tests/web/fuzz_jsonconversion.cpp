#include "web/jsonconversion.h"

#include <QCoreApplication>
#include <QString>

#include <cstddef>
#include <cstdint>

// Page command texts through the JSON reader, and what it read back through the writer. Seeded
// with the writer's own texts (tests/data/web/json).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Page commands are short; the bound keeps each run quick.
    constexpr size_t kMaxCommandBytes = 64 * 1024;
    if (size > kMaxCommandBytes)
        return 0;
    // The script engine wants an application object.
    static int argc = 1;
    static char name[] = "fuzz_jsonconversion";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    const QVariantMap map = jsonToVariantMap(text);
    variantMapToJson(map);
    return 0;
}
