#pragma once

#include <QByteArray>
#include <QUuid>

#include <cstdint>

namespace KX {

// One remote-input record ("KMOI" in an engine data packet): mouse, key, pointer or clipboard.
struct InputRecord
{
    enum Kind { Pointer = 0, Clipboard = 1, Mouse = 2, Key = 3 };
    static constexpr std::uint32_t kTextFormat = 1;
    static constexpr int kPointerSize = 32;
    static constexpr int kMouseSize = 52;
    static constexpr int kKeySize = 48;
    static constexpr int kClipboardHeader = 49;
    // The clipboard text one record carries: what fits one built engine packet.
    static constexpr int kMaxClipboardBytes = 4096 - kClipboardHeader;

    QUuid sender;
    bool addressed = false;
    QUuid destination;
    int kind = -1;
    // Pointer: cursor code; mouse: event code; key: action.
    int code = 0;
    int x = 0;
    int y = 0;
    int extra = 0;
    int character = 0;
    int keyFlags = 0;
    int keyCode = 0;
    std::uint32_t format = 0;
    QByteArray text;  // clipboard bytes as sent (UTF-8)
};

// Reads one received packet. False for anything short, of another type or tag, of an unknown kind,
// or whose clipboard length disagrees with the packet; nothing is allocated before the length of
// the clipboard text is checked.
bool ReadInputRecord(const std::uint8_t* data, std::uint32_t length, InputRecord* out);

// Writers: the whole packet into `buffer`, header included; the number of bytes, 0 when it does
// not fit in `room`.
std::uint32_t WritePointerRecord(std::uint8_t* buffer, std::uint32_t room, const QUuid& own, int code, int x, int y);
std::uint32_t WriteMouseRecord(std::uint8_t* buffer, std::uint32_t room, const QUuid& own, const QUuid& to, int event,
                               int x, int y, int extra);
std::uint32_t WriteKeyRecord(std::uint8_t* buffer, std::uint32_t room, const QUuid& own, const QUuid& to, int action,
                             int character, int flags, int keyCode);
std::uint32_t WriteClipboardRecord(std::uint8_t* buffer, std::uint32_t room, const QUuid& own, const QUuid& to,
                                   const QByteArray& utf8);

} // namespace KX
