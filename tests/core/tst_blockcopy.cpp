#include "core/blockcopy.h"

#include <QtTest>

#include <cstdint>
#include <vector>

using namespace KX;

class TestBlockCopy : public QObject
{
    Q_OBJECT

private slots:
    void copiesExactlyTheBlock_data();
    void copiesExactlyTheBlock();
    void clearsExactlyTheBlock_data();
    void clearsExactlyTheBlock();
};

void TestBlockCopy::copiesExactlyTheBlock_data()
{
    // Distances are destination minus source modulo 4 KiB; 1 to 63 are the ones memcpy's own
    // `rep movsb` handles badly. Blocks longer than a piece (2047 bytes) go in pieces: lengths
    // around one and two pieces find a piece or tail that reaches too far or not far enough.
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("distance");
    QTest::addColumn<int>("sourceOffset");
    QTest::newRow("packet body, slow distance") << 4074 << 14 << 22;
    QTest::newRow("whole packet, distance 1") << 4096 << 1 << 3;
    QTest::newRow("whole packet, distance 63") << 4096 << 63 << 0;
    QTest::newRow("one piece") << 2047 << 8 << 5;
    QTest::newRow("one past a piece") << 2048 << 31 << 17;
    QTest::newRow("two pieces") << 4094 << 14 << 22;
    QTest::newRow("two pieces and one") << 4095 << 2 << 1;
    QTest::newRow("largest received") << 5120 << 20 << 22;
    QTest::newRow("below a piece") << 1023 << 14 << 22;
    QTest::newRow("same offset in the page") << 4074 << 0 << 22;
    QTest::newRow("distance 64") << 4074 << 64 << 22;
    QTest::newRow("nothing") << 0 << 14 << 22;
}

void TestBlockCopy::copiesExactlyTheBlock()
{
    QFETCH(int, length);
    QFETCH(int, distance);
    QFETCH(int, sourceOffset);
    constexpr std::size_t kPage = 4096;
    // Both buffers start on a page, so the distance is the one asked for; each block has guard
    // bytes on both sides.
    std::vector<std::uint8_t> source(3 * kPage + 64);
    std::vector<std::uint8_t> target(4 * kPage + 64);
    auto* sourcePage = reinterpret_cast<std::uint8_t*>((reinterpret_cast<std::uintptr_t>(source.data()) + kPage - 1)
                                                       & ~std::uintptr_t(kPage - 1));
    auto* targetPage = reinterpret_cast<std::uint8_t*>((reinterpret_cast<std::uintptr_t>(target.data()) + kPage - 1)
                                                       & ~std::uintptr_t(kPage - 1));
    for (std::size_t i = 0; i < source.size(); ++i)
        source[i] = std::uint8_t(i * 7 + 1);
    std::fill(target.begin(), target.end(), std::uint8_t(0xEE));
    const std::uint8_t* from = sourcePage + sourceOffset;
    std::uint8_t* to = targetPage + kPage + sourceOffset + distance;
    QCOMPARE(int((reinterpret_cast<std::uintptr_t>(to) - reinterpret_cast<std::uintptr_t>(from)) & (kPage - 1)),
             distance);

    CopyBlock(to, from, std::size_t(length));

    QVERIFY(std::equal(to, to + length, from));
    const std::size_t begin = std::size_t(to - target.data());
    for (std::size_t i = 0; i < target.size(); ++i) {
        if (i < begin || i >= begin + std::size_t(length))
            QCOMPARE(int(target[i]), 0xEE);
    }
}

void TestBlockCopy::clearsExactlyTheBlock_data()
{
    // Blocks longer than a piece (2047 bytes) go in pieces: lengths around one and two pieces find
    // a piece or tail that reaches too far or not far enough.
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("offset");
    QTest::newRow("whole packet") << 4096 << 0;
    QTest::newRow("packet body") << 4074 << 22;
    QTest::newRow("one piece") << 2047 << 5;
    QTest::newRow("one past a piece") << 2048 << 17;
    QTest::newRow("two pieces") << 4094 << 1;
    QTest::newRow("two pieces and one") << 4095 << 3;
    QTest::newRow("largest received") << 5120 << 0;
    QTest::newRow("below a piece") << 1023 << 22;
    QTest::newRow("nothing") << 0 << 14;
}

void TestBlockCopy::clearsExactlyTheBlock()
{
    QFETCH(int, length);
    QFETCH(int, offset);
    // Guard bytes on both sides of the block.
    std::vector<std::uint8_t> buffer(std::size_t(length + offset + 64), std::uint8_t(0xEE));

    ClearBlock(buffer.data() + offset, std::size_t(length));

    for (std::size_t i = 0; i < buffer.size(); ++i) {
        const bool inside = i >= std::size_t(offset) && i < std::size_t(offset + length);
        QCOMPARE(int(buffer[i]), inside ? 0 : 0xEE);
    }
}

QTEST_APPLESS_MAIN(TestBlockCopy)
#include "tst_blockcopy.moc"
