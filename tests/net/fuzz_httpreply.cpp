/*
 * Sends one fuzzed reply to the parser in three pieces and traps when the body handed out breaks
 * its declared length, the parser's own count or the 1024-byte limit.
 */
#include "net/kxhttpreplyparser.h"

#include <cstddef>
#include <cstdint>

// Feeds a reply in pieces whose sizes come from the input's first bytes, as a socket might.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    constexpr size_t kCutBytes = 2;
    if (size < kCutBytes)
        return 0;
    const QByteArray reply(reinterpret_cast<const char*>(data + kCutBytes), int(size - kCutBytes));
    // The remainder keeps each cut within the reply: with 10 bytes, 25 gives 25 % 11 = 3, then 9
    // gives 3 + 9 % 8 = 4.
    const int firstCut = data[0] % (reply.size() + 1);
    const int secondCut = firstCut + data[1] % (reply.size() - firstCut + 1);

    KxHttpReplyParser parser;
    parser.SetBodyLimit(1024);
    QByteArray body;
    parser.Feed(reply.left(firstCut), &body);
    parser.Feed(reply.mid(firstCut, secondCut - firstCut), &body);
    parser.Feed(reply.mid(secondCut), &body);
    if (parser.ContentLength() >= 0 && parser.BodyBytes() > parser.ContentLength())
        __builtin_trap();
    if (body.size() != parser.BodyBytes() || body.size() > 1024)
        __builtin_trap();
    return 0;
}
