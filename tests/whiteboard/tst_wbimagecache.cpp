/*
 * Exercises WorkbookImageCache, which stores encoded pictures under integer ids, keeps a list of
 * slides per id and tells a host what to send. The tests drive the cache directly or through a
 * KX::Workbook, then compare the recording host's call strings, in order, with an expected list.
 * One host object serves the whole class, so init() empties its log before each test function and
 * data row. Tests that need pictures in place first clear the log again just before the step they
 * check.
 */
#include "wbpanelssupport.h"

#include "whiteboard/document/document.h"
#include "whiteboard/document/shapecommands.h"
#include "whiteboard/document/undostack.h"
#include "whiteboard/items/image.h"
#include "whiteboard/panels/workbook.h"

#include <QUndoGroup>
#include <QtEndian>
#include <QtTest>

using namespace KxTest;
using KX::WorkbookImageCache;

namespace {

// Bitwise CRC-32 as PNG uses it: low bit first, register preset to ones, result inverted. The text
// "123456789" gives 0xCBF43926, and no bytes give 0.
quint32 crc32(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (char c : bytes) {
        // The cast matters where char is signed: a byte 0xFF would widen to 0xFFFFFFFF and disturb
        // the upper 24 bits too.
        crc ^= quint8(c);
        // Negating the low bit gives a mask of all ones or all zeros, so the polynomial is mixed
        // in just when a 1 is shifted out.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A real PNG whose header, checksum included, claims another size.
QByteArray pngClaiming(quint32 width, quint32 height)
{
    QByteArray png = FakeWorkbook::png(QSize(2, 2), Qt::blue);
    // The 8 byte signature and the 4 byte chunk length put the type at 12 and the data at 16; 13
    // data bytes later, at 29, comes the checksum.
    constexpr int kIhdrType = 12, kIhdrData = 16, kIhdrCrc = 29;
    qToBigEndian(width, png.data() + kIhdrData);
    qToBigEndian(height, png.data() + kIhdrData + 4);
    // Must follow both size writes: the checksum covers the 4 type bytes and the 13 data bytes,
    // not the length. With a stale checksum a reader could refuse the file as damaged, and the
    // size would never be tested.
    qToBigEndian(crc32(png.mid(kIhdrType, 4 + 13)), png.data() + kIhdrCrc);
    return png;
}

} // namespace

class TestImageCache : public QObject
{
    Q_OBJECT

private:
    QUndoGroup m_group;
    RecordingWorkbookHost m_host;

private slots:
    void initTestCase() { KX::UndoStack::setUndoGroup(&m_group); }
    // Only the log is reset here; sending() switches acceptImageData back on itself.
    void init() { m_host.calls.clear(); }

    void dedupe_data()
    {
        QTest::addColumn<QString>("secondFormat");
        QTest::addColumn<bool>("sameBytes");
        QTest::addColumn<bool>("sameId");
        QTest::newRow("same bytes and format") << "png" << true << true;
        // The format takes part in the comparison case-sensitively, so equal bytes under "png" and
        // "PNG" make two records.
        QTest::newRow("format differs in case") << "PNG" << true << false;
        QTest::newRow("other bytes") << "png" << false << false;
    }
    void dedupe()
    {
        QFETCH(QString, secondFormat);
        QFETCH(bool, sameBytes);
        QFETCH(bool, sameId);
        WorkbookImageCache cache(4, nullptr);
        const QByteArray red = FakeWorkbook::png(QSize(3, 3), Qt::red);
        const int first = cache.addImage(&m_host, 1, red, QStringLiteral("png"));
        const int second = cache.addImage(&m_host, 2, sameBytes ? red : FakeWorkbook::png(QSize(3, 3), Qt::green),
                                          secondFormat);
        QCOMPARE(first == second, sameId);
        QCOMPARE(cache.imageIds().size(), sameId ? 1 : 2);
        // The picture's data goes out before the link that refers to it. With ids 7 and 9 the full
        // list is "data 4 7 png", "link 4 1 7", "data 4 9 PNG", "link 4 2 9"; when the id is
        // shared the second add sends only its link.
        QStringList expected{QStringLiteral("data 4 %1 png").arg(first), QStringLiteral("link 4 1 %1").arg(first)};
        if (!sameId)
            expected << QStringLiteral("data 4 %1 %2").arg(second).arg(secondFormat);
        expected << QStringLiteral("link 4 2 %1").arg(second);
        QCOMPARE(m_host.calls, expected);
        QVERIFY(cache.image(first).sent);
    }

    // An id drawn twice must not hand one picture's record to another.
    void collidingIdIsDrawnAgain()
    {
        WorkbookImageCache cache(0, nullptr);
        // The first add takes one 7. The second is refused 7 twice because it is in use, then
        // 30000 and -1 as unfit ids, and settles on 12, which empties the list.
        QList<int> draws{7, 7, 7, 30000, -1, 12};
        cache.setIdSource([&draws]() { return draws.takeFirst(); });
        QCOMPARE(cache.addImage(nullptr, 0, FakeWorkbook::png(QSize(2, 2), Qt::red), QStringLiteral("png")), 7);
        QCOMPARE(cache.addImage(nullptr, 0, FakeWorkbook::png(QSize(2, 2), Qt::green), QStringLiteral("png")), 12);
        QVERIFY(draws.isEmpty());
        QCOMPARE(cache.image(7).data, FakeWorkbook::png(QSize(2, 2), Qt::red));
    }

    void links()
    {
        WorkbookImageCache cache(1, nullptr);
        // A null host means nothing is announced, yet the picture is stored and linked to slide 3.
        const int id = cache.addImage(nullptr, 3, FakeWorkbook::png(QSize(2, 2), Qt::red), QStringLiteral("png"));
        cache.linkImageToSlide(&m_host, id, 3, true); // already linked
        cache.linkImageToSlide(&m_host, 50, 3, false); // never linked: an empty list stays
        QVERIFY(m_host.calls.isEmpty());
        QCOMPARE(cache.imageLinks().value(50), QList<int>());
        // value() returns an empty list for a missing key as well, so only contains() proves that
        // the entry was created.
        QVERIFY(cache.imageLinks().contains(50));
        cache.linkImageToSlide(&m_host, id, 4, true);
        cache.linkImageToSlide(&m_host, id, 3, false);
        QCOMPARE(m_host.calls, (QStringList{QStringLiteral("link 1 4 %1").arg(id), QStringLiteral("unlink 1 3 %1").arg(id)}));
        QVERIFY(cache.isImageLinked(id));
        QVERIFY(!cache.isImageLinkedToSlide(id, 3));
    }

    void sending()
    {
        WorkbookImageCache cache(1, nullptr);
        // While the host refuses the data both records stay unsent, which leaves sendSlideImages()
        // something to do later.
        m_host.acceptImageData = false;
        const int a = cache.addImage(&m_host, 1, FakeWorkbook::png(QSize(2, 2), Qt::red), QStringLiteral("png"));
        const int b = cache.addImage(&m_host, 2, FakeWorkbook::png(QSize(2, 2), Qt::green), QStringLiteral("png"));
        m_host.acceptImageData = true;
        m_host.calls.clear();
        cache.sendSlideImages(&m_host, 9);
        QVERIFY(m_host.calls.isEmpty());
        cache.sendSlideImages(&m_host, 1);
        cache.sendSlideImages(&m_host, 1); // sent once
        QCOMPARE(m_host.calls, QStringList{QStringLiteral("data 1 %1 png").arg(a)});
        QVERIFY(cache.image(a).sent && !cache.image(b).sent);
        // A received picture replaces the record and is not sent yet.
        QVERIFY(cache.setImageData(a, FakeWorkbook::png(QSize(5, 5), Qt::blue), QStringLiteral("png")));
        QVERIFY(!cache.image(a).sent);
        QCOMPARE(cache.image(a).data, FakeWorkbook::png(QSize(5, 5), Qt::blue));
        QCOMPARE(cache.image(404).id, -1);
    }

    // Links that no slide uses any more go, and are announced; an undone add still counts as used.
    void unlinkUnused()
    {
        KX::Workbook book(nullptr, &m_host, 2, QStringLiteral("W"), false);
        auto* slide0 = book.addSlideView(-1, KX::Workbook::WhiteboardSlide);
        auto* slide1 = book.addSlideView(-1, KX::Workbook::WhiteboardSlide);
        KX::WorkbookImageCache& cache = book.imageCache();
        const int item = cache.addImage(&m_host, 0, FakeWorkbook::png(QSize(2, 2), Qt::red), QStringLiteral("png"));
        const int background = cache.addImage(&m_host, 1, FakeWorkbook::png(QSize(2, 2), Qt::green), QStringLiteral("png"));
        const int orphan = cache.addImage(&m_host, 1, FakeWorkbook::png(QSize(2, 2), Qt::blue), QStringLiteral("png"));
        // Gives the picture a second link, to slide 1, with no item behind it; only the link to
        // slide 0 gets a user.
        cache.linkImageToSlide(nullptr, item, 1, true);
        new KX::AddShapeCommand(slide0, new KX::Image(1, QPixmap(2, 2), item, slide0), false);
        slide0->getUndoStack()->setIndex(0); // undone, still on the stack
        // A slide's background counts as a use of the picture, although no item shows it.
        slide1->backgroundImageId = background;
        m_host.calls.clear();

        cache.unlinkUnusedImages(&m_host);
        // Both stale links are on slide 1 and are announced by ascending id. The ids are not fixed
        // in this test, hence qMin and qMax: with item 40 and orphan 12, the 12 comes first.
        QCOMPARE(m_host.calls, (QStringList{QStringLiteral("unlink 2 1 %1").arg(qMin(item, orphan)),
                                            QStringLiteral("unlink 2 1 %1").arg(qMax(item, orphan))}));
        QVERIFY(cache.isImageLinkedToSlide(item, 0));
        QVERIFY(cache.isImageLinkedToSlide(background, 1));
        QVERIFY(!cache.isImageLinked(orphan));
    }

    // A header claiming 30000 x 30000 pixels is refused before a pixel is allocated.
    void hugeHeaderIsNotDecoded()
    {
        KX::Workbook book(nullptr, &m_host, 0, QStringLiteral("W"), false);
        const QByteArray forged = pngClaiming(30000, 30000);
        // Storing succeeds, because setImageData() does not judge the claimed dimensions; the
        // refusal comes when pixmapFromCache() is asked for pixels. At 4 bytes a pixel they would
        // take 3.6 GB.
        QVERIFY(book.imageCache().setImageData(5, forged, QStringLiteral("png")));
        QVERIFY(book.pixmapFromCache(5).isNull());
        QVERIFY(book.imageCache().setImageData(6, FakeWorkbook::png(QSize(2, 2), Qt::red), QStringLiteral("png")));
        QCOMPARE(book.pixmapFromCache(6).size(), QSize(2, 2));
        QVERIFY(book.pixmapFromCache(7).isNull());
    }

    void bytesAreBounded()
    {
        WorkbookImageCache cache(0, nullptr);
        // One byte over the limit, so the test fails if the bound is moved or compared the wrong
        // way.
        const QByteArray tooLarge(int(WorkbookImageCache::kMaxImageBytes + 1), 'x');
        QVERIFY(!cache.setImageData(1, tooLarge, QStringLiteral("png")));
        QCOMPARE(cache.addImage(nullptr, 0, tooLarge, QStringLiteral("png")), -1);
        QVERIFY(!cache.setImageData(2, QByteArray(), QStringLiteral("png")));
        QVERIFY(cache.imageIds().isEmpty());
        // Refused pictures must not be charged to the running total either.
        QCOMPARE(cache.totalBytes(), 0);
    }
};

QTEST_MAIN(TestImageCache)
#include "tst_wbimagecache.moc"
