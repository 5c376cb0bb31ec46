// Writes the remote-input fuzzer's seeds: every record kind as our own writers make it, sent by
// the peer to this end. Usage: inputseeds <output folder>
#include "tests/engine/inputfixture.h"
#include "tests/engine/inputpeers.h"

#include <QDir>
#include <QFile>

#include <cstdio>

using namespace KX;

int main(int argc, char** argv)
{
    // Exit codes: 2 for a wrong argument count, 1 when a seed could not be built or written, 0
    // when the whole set is on disk.
    if (argc != 2) {
        std::fprintf(stderr, "usage: inputseeds <output folder>\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    // Creates missing parent folders too and accepts a folder that already exists. Its result is
    // not read; a folder that could not be made shows up as a failed open below.
    QDir().mkpath(out);
    const QUuid& own = InputPeers::kOwn;
    const QUuid& peer = InputPeers::kPeer;
    // The writers run while this array is built, so all the records exist before the first file is
    // opened. In the clipboard text the literal is split before the last e, because e is a hex
    // digit and would otherwise join the \x9f escape.
    const std::pair<const char*, QByteArray> seeds[] = {
        {"pointer", Written([&](std::uint8_t* b, std::uint32_t n) { return WritePointerRecord(b, n, peer, 0, 300, 200); })},
        {"mouse-move", Written([&](std::uint8_t* b, std::uint32_t n) { return WriteMouseRecord(b, n, peer, own, 1, 40, 50, 0); })},
        {"mouse-wheel", Written([&](std::uint8_t* b, std::uint32_t n) { return WriteMouseRecord(b, n, peer, own, 2, 40, 50, -120); })},
        {"mouse-double", Written([&](std::uint8_t* b, std::uint32_t n) { return WriteMouseRecord(b, n, peer, own, 10, 4, 5, 0); })},
        {"key-shift-a", Written([&](std::uint8_t* b, std::uint32_t n) { return WriteKeyRecord(b, n, peer, own, 1, 'A', 0x0011, 65); })},
        {"key-up", Written([&](std::uint8_t* b, std::uint32_t n) { return WriteKeyRecord(b, n, peer, own, 2, 'a', 0x0002, 65); })},
        {"key-character", Written([&](std::uint8_t* b, std::uint32_t n) { return WriteKeyRecord(b, n, peer, own, 1, 0xFC, 0x0001, 231); })},
        {"key-release-all", Written([&](std::uint8_t* b, std::uint32_t n) { return WriteKeyRecord(b, n, peer, own, 3, 0, 0, 0); })},
        {"clipboard", Written([&](std::uint8_t* b, std::uint32_t n) { return WriteClipboardRecord(b, n, peer, own, QByteArray("Gr\xc3\xbc\xc3\x9f" "e")); })},
        {"clipboard-full", Written([&](std::uint8_t* b, std::uint32_t n) { return WriteClipboardRecord(b, n, peer, own, QByteArray(InputRecord::kMaxClipboardBytes, 'x')); })},
    };
    for (const auto& [name, bytes] : seeds) {
        QFile file(out + QLatin1Char('/') + QLatin1String(name));
        // An empty array means the writer produced nothing. The first failure ends the run and
        // leaves the earlier files in place; a rerun truncates and rewrites them.
        if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return 1;
    }
    return 0;
}
