#include "platform/netlinkparser.h"

#include <cstddef>
#include <cstdint>

// Datagrams of any bytes, as a namespace or a replayed recording could hand them over.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Platform::NetlinkParser parser;
    parser.feed(QByteArray(reinterpret_cast<const char*>(data), int(size)));
    parser.available();
    return 0;
}
