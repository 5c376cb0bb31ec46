/*
 * Holds the upload speed measurement against a local sink that takes bytes at a known rate, so the
 * figure can be compared with what really arrived. Two table tests cover the size and class
 * arithmetic; the others build a client whose file server is the sink or a closed port, start a
 * run and watch the sink, the settings and the temporary folder. The stored address and speed are
 * shared state: init() clears both before each test, and cleanup() drops the client after it.
 */
#include "dialogs/support/kxspeedtest.h"

#include "core/services/settingsstore.h"
#include "session/sessionlinks.h"
#include "tests/dialogs/throttledsink.h"
#include "tests/server/xpstestbed.h"
#include "tests/support/isolatedhome.h"
#include "tests/support/loopbackports.h"

#include <QtTest>

namespace {

constexpr int kWaitMs = 60000;
constexpr qint64 kSinkRate = 400 * 1000;
constexpr qint64 kCap = 2400 * 1000;
const QString kLocalIpKey = QStringLiteral("pref_networkSpeedLocalIp");

} // namespace

class TestKxSpeedTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void nextSize_data();
    void nextSize();
    void speedClass_data();
    void speedClass();
    void measuredAddressIsNotMeasuredAgain();
    void throttledSinkIsMeasuredWithinTenPercent();
    void failedUploadEndsTheRun();
    void endsLeaveNoFile();

private:
    // A client whose file server is `port` on 127.0.0.1.
    void MakeClient(quint16 port);
    QStringList LeftInTemp() const { return QDir(m_temp.path()).entryList(QDir::Files | QDir::Hidden); }

    TestCa m_ca;
    QTemporaryDir m_temp;
    // Declared last and so destroyed first, while m_ca, which it was built with, still exists.
    std::unique_ptr<XpsTestBed> m_bed;
};

void TestKxSpeedTest::initTestCase()
{
    XpsTestBed::InitOnce(m_ca, QStringLiteral("PanoptixTestKxSpeedTest"));
    // The random files are made in the temporary folder: this test's own, so none goes unseen.
    qputenv("TMPDIR", QFile::encodeName(m_temp.path()));
}

void TestKxSpeedTest::init()
{
    settingsRemove(kLocalIpKey);
    settingsRemove(QStringLiteral("pref_networkUploadSpeed"));
}

void TestKxSpeedTest::cleanup()
{
    m_bed.reset();
}

void TestKxSpeedTest::MakeClient(quint16 port)
{
    XpsSettings::setFileServerDns(QStringLiteral("127.0.0.1"));
    XpsSettings::setFileServerPort(port);
    // Address and port are stored before the client is built.
    m_bed = std::make_unique<XpsTestBed>(m_ca);
}

void TestKxSpeedTest::nextSize_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<qint64>("elapsed");
    QTest::addColumn<qint64>("next");
    // The rows fit size * 8000 / elapsed, cut to a whole number, with growth held at eight times.
    // Here 40,000 * 8000 / 300 would be 1,066,666, so 8 * 40,000 = 320,000 is expected; at 3000 ms
    // the quotient 106,666 stands.
    QTest::newRow("300 ms") << qint64(40000) << qint64(300) << qint64(320000);
    QTest::newRow("2000 ms") << qint64(40000) << qint64(2000) << qint64(160000);
    QTest::newRow("3000 ms") << qint64(40000) << qint64(3000) << qint64(106666);
    QTest::newRow("3999 ms") << qint64(40000) << qint64(3999) << qint64(80020);
}

void TestKxSpeedTest::nextSize()
{
    QFETCH(qint64, size);
    QFETCH(qint64, elapsed);
    QFETCH(qint64, next);
    QCOMPARE(KxSpeedTest::NextSize(size, elapsed), next);
}

void TestKxSpeedTest::speedClass_data()
{
    QTest::addColumn<qint64>("bytesPerSecond");
    QTest::addColumn<int>("speedClass");
    // An unmeasured line gets the highest class of the table and is not treated as slow. The other
    // rows divide by 128, the bytes a second in one kbit/s: 127 * 128 + 127 = 16,383 still counts
    // as 127 and stays in class 1, while 16,384 reaches class 2.
    QTest::newRow("never measured") << qint64(0) << 2;
    QTest::newRow("55 kbit/s") << qint64(55 * 128) << 0;
    QTest::newRow("56 kbit/s") << qint64(56 * 128) << 1;
    QTest::newRow("127 kbit/s") << qint64(127 * 128 + 127) << 1;
    QTest::newRow("128 kbit/s") << qint64(128 * 128) << 2;
}

void TestKxSpeedTest::speedClass()
{
    QFETCH(qint64, bytesPerSecond);
    QFETCH(int, speedClass);
    QCOMPARE(KxSpeedTest::SpeedClass(bytesPerSecond), speedClass);
    // While a test exists, the session's speed class follows the stored measurement.
    settingsSetValue(QStringLiteral("pref_networkUploadSpeed"), bytesPerSecond);
    KxSpeedTest test;
    QCOMPARE(SessionServices::networkSpeedClass(), speedClass);
}

void TestKxSpeedTest::measuredAddressIsNotMeasuredAgain()
{
    ThrottledSink sink(kSinkRate);
    MakeClient(sink.Port());
    KxSpeedTest test;
    // A store without the key gets the empty value, and an empty address then counts as measured.
    test.Start(QString(), false);
    QCOMPARE(settingsGetValue(kLocalIpKey, QVariant(), false), QVariant(QString()));
    QVERIFY(!test.IsRunning());
    settingsSetValue(kLocalIpKey, QStringLiteral("192.0.2.5"));
    test.Start(QStringLiteral("192.0.2.5"), false);
    QVERIFY(!test.IsRunning());
    QTest::qWait(XpsTestBed::kSilenceMs);
    QVERIFY(sink.uploads.isEmpty());
    // Forced, the same address is measured, starting at 40,000 bytes.
    test.Start(QStringLiteral("192.0.2.5"), true);
    QVERIFY(test.IsRunning());
    QTRY_COMPARE_WITH_TIMEOUT(sink.uploads.size(), 1, kWaitMs);
    // The upload may be listed before its announced size is known, hence a second wait. The size
    // may exceed the file's by under 1,024 bytes, room for what the request wraps around it.
    QTRY_VERIFY_WITH_TIMEOUT(sink.uploads.first().announced > KxSpeedTest::kFirstUploadBytes, kWaitMs);
    QVERIFY(sink.uploads.first().announced < KxSpeedTest::kFirstUploadBytes + 1024);
}

void TestKxSpeedTest::endsLeaveNoFile()
{
    ThrottledSink sink(kSinkRate);
    MakeClient(sink.Port());
    // The test goes while its upload runs: the upload hears nothing more of it...
    auto test = std::make_unique<KxSpeedTest>();
    test->Start(QStringLiteral("127.0.0.1"), true);
    QTRY_COMPARE_WITH_TIMEOUT(LeftInTemp().size(), 1, kWaitMs);
    test.reset();
    QTRY_COMPARE_WITH_TIMEOUT(LeftInTemp(), QStringList(), kWaitMs);
    // ...and a client that goes in the middle of an upload takes its random file along.
    test = std::make_unique<KxSpeedTest>();
    test->SetMaxUploadBytes(kCap);
    test->Start(QStringLiteral("127.0.0.1"), true);
    // Both runs use one sink and its list is not emptied, so uploads of the first run count toward
    // these three.
    QTRY_COMPARE_WITH_TIMEOUT(sink.uploads.size(), 3, kWaitMs);
    QCOMPARE(LeftInTemp().size(), 1);
    m_bed.reset();
    // Compared without a retry: the file has to be gone by the time the client's destructor
    // returns.
    QCOMPARE(LeftInTemp(), QStringList());
}

void TestKxSpeedTest::throttledSinkIsMeasuredWithinTenPercent()
{
    ThrottledSink sink(kSinkRate);
    MakeClient(sink.Port());
    KxSpeedTest test;
    test.SetMaxUploadBytes(kCap);
    QSignalSpy result(&test, &KxSpeedTest::SignalUploadSpeed);
    test.Start(QStringLiteral("127.0.0.1"), true);
    // A second start while one runs changes nothing: one run at a time.
    test.Start(QStringLiteral("192.0.2.9"), true);
    QVERIFY(result.wait(kWaitMs));
    const qint64 speed = result.first().first().toLongLong();
    const qint64 taken = sink.LastRate();
    qInfo("measured %lld B/s, the sink took %lld B/s", speed, taken);
    // Ten percent in whole numbers: with 400,000 taken, a difference of up to 40,000 passes.
    QVERIFY2(qAbs(speed - taken) * 10 <= taken,
             qPrintable(QStringLiteral("measured %1 B/s, the sink took %2 B/s").arg(speed).arg(taken)));
    // The address of the first start is stored, so the second start with another address was
    // ignored.
    QCOMPARE(settingsGetString(kLocalIpKey, QString(), false), QStringLiteral("127.0.0.1"));
    QCOMPARE(settingsGetInt(QStringLiteral("pref_networkUploadSpeed"), 0, false), int(speed));
    // The sizes grew and stopped at the cap, one upload at a time.
    QVERIFY(sink.uploads.size() >= 3);
    for (const ThrottledSink::Upload& upload : qAsConst(sink.uploads))
        QVERIFY(upload.announced <= kCap + 1024);
    // Uploads of 40,000 and 320,000 bytes take about 0.1 and 0.8 seconds, so both grow eightfold;
    // 2,560,000 is over the cap, so the last file has 2,400,000 bytes and the request around it a
    // little more.
    QVERIFY(sink.uploads.last().announced > kCap);
    QCOMPARE(sink.maxOpen, 1);
    QVERIFY(!test.IsRunning());
    QTRY_COMPARE_WITH_TIMEOUT(LeftInTemp(), QStringList(), kWaitMs);
}

void TestKxSpeedTest::failedUploadEndsTheRun()
{
    // A file server that is not there.
    const KxTest::ClosedLoopbackPort closed;
    MakeClient(closed.port());
    KxSpeedTest test;
    QSignalSpy result(&test, &KxSpeedTest::SignalUploadSpeed);
    test.Start(QStringLiteral("127.0.0.1"), true);
    QTRY_VERIFY_WITH_TIMEOUT(!test.IsRunning(), kWaitMs);
    // Waits beyond the pause, so that a further upload or a late result would still be noticed.
    QTest::qWait(KxSpeedTest::kPauseMs + XpsTestBed::kSilenceMs);
    QCOMPARE(result.size(), 0);
    QVERIFY(!test.IsMeasured());
    // The default "none" tells a missing key from an empty one: the key exists but holds no
    // address, so the failed address does not count as measured.
    QCOMPARE(settingsGetString(kLocalIpKey, QStringLiteral("none"), false), QString());
    QTRY_COMPARE_WITH_TIMEOUT(LeftInTemp(), QStringList(), kWaitMs);
}

KX_TEST_MAIN_ISOLATED(TestKxSpeedTest)
#include "tst_kxspeedtest.moc"
