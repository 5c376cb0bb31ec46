#include "xpsfilesupport.h"
#include "xpstestbed.h"

#include "tests/support/isolatedhome.h"
#include "tests/support/recordingtransport.h"

#include <QApplication>

using namespace KX;
using KxTest::RecordingTransport;

namespace {

// The speed test goes to the file server the client already knows of.
void KnowFileServer(XpsTestBed& bed)
{
    XpsSettings::setFileServerDns(QStringLiteral("127.0.0.1"));
    XpsSettings::setFileServerPort(bed.files.Port());
    const QUrl web = bed.xps->webServerUrl();
    bed.xps.reset();
    bed.xps = std::make_unique<Xps>();
    bed.xps->SetWebServerQUrl(web);
    bed.xps->SetLocationKey(QStringLiteral("LK-1"));
}

} // namespace

class TestXpsServices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { XpsTestBed::InitOnce(m_ca, QStringLiteral("PanoptixTestXpsServices")); }
    void imageStorageRequest_data();
    void imageStorageRequest();
    void imageStorageReachesListenersOnce();
    void imageCheck_data();
    void imageCheck();
    void clientEventIsUtf8Json();
    void speedTestBounds();
    void speedTestReportsWhatWasMeasured();
    void speedTestEndsAtItsDeadline();
    void supportRequestParameters();
    void supportAnswer_data();
    void supportAnswer();

private:
    TestCa m_ca;
};

void TestXpsServices::imageStorageRequest_data()
{
    QTest::addColumn<QString>("guid");
    QTest::addColumn<QString>("tail");
    QTest::newRow("none") << "" << "";
    QTest::newRow("one character") << "x" << "";
    QTest::newRow("uuid") << "{1b4e28ba-2fa1-11d2-883f-0016d3cca427}" << "&guid=%7B1b4e28ba-2fa1-11d2-883f-0016d3cca427%7D";
    // A GUID from another participant cannot add parameters of its own.
    QTest::newRow("hostile") << "a&server=x y" << "&guid=a%26server%3Dx%20y";
}

void TestXpsServices::imageStorageRequest()
{
    QFETCH(QString, guid);
    QFETCH(QString, tail);
    RecordingTransport transport;
    Xps xps(&transport);
    QCOMPARE(xps.S3Upload(QStringLiteral("a b.png"), QStringLiteral("image/png"), 12, nullptr, QVariant(), guid), S_OK);
    QCOMPARE(transport.command, QStringLiteral("s3"));
    QCOMPARE(transport.requestId, 49);
    QCOMPARE(transport.parameters, QStringLiteral("&filename=a%20b.png&mimetype=image%2Fpng&size=12") + tail);
}

void TestXpsServices::imageStorageReachesListenersOnce()
{
    XpsTestBed bed(m_ca);
    FileReceiver window;
    QObject::connect(bed.xps.get(), &Xps::SignalXpsS3, &window, &FileReceiver::SlotXpsS3);
    QSignalSpy spy(bed.xps.get(), &Xps::SignalXpsS3);
    const QVariantMap map{{QStringLiteral("id"), 7}};
    QVERIFY(Succeeded(bed.xps->S3Upload(QStringLiteral("a.png"), QStringLiteral("image/png"), 3, &window, map,
                                        QStringLiteral("g1"))));
    QVERIFY(spy.wait(XpsTestBed::kWaitMs));
    QTest::qWait(50);
    QCOMPARE(window.answers, 1);
    QVERIFY(spy.first().at(0).toBool());
    QCOMPARE(spy.first().at(1).toString(), QStringLiteral("https://store.example.com/up?sig=a&b"));
    QCOMPARE(spy.first().at(2).toString(), QStringLiteral("https://store.example.com/i/9.png"));
    QCOMPARE(spy.first().at(3).toString(), QStringLiteral("2026-12-16T12:00:00Z"));
    QCOMPARE(spy.first().at(4).toMap(), map);
}

void TestXpsServices::imageCheck_data()
{
    QTest::addColumn<QString>("variant");
    QTest::addColumn<bool>("success");
    QTest::newRow("known") << "ok" << true;
    QTest::newRow("error reply") << "refused" << false;
}

void TestXpsServices::imageCheck()
{
    QFETCH(QString, variant);
    QFETCH(bool, success);
    XpsTestBed bed(m_ca);
    bed.api.SetVariant(QStringLiteral("wbImageCheck"), variant);
    QSignalSpy spy(bed.xps.get(), &Xps::SignalXpsImageCheck);
    const QVariantMap map{{QStringLiteral("guid"), QStringLiteral("g 1")}, {QStringLiteral("w"), 40}};
    bed.xps->SlotwbImageCheck(QStringLiteral("g 1"), map);
    QVERIFY(spy.wait(XpsTestBed::kWaitMs));
    QCOMPARE(spy.first().at(0).toBool(), success);
    QCOMPARE(spy.first().at(1).toMap(), map);
    QCOMPARE(StandInControlApi::Value(bed.Commands().first(), QStringLiteral("guid")), QStringLiteral("g 1"));
}

void TestXpsServices::clientEventIsUtf8Json()
{
    XpsTestBed bed(m_ca);
    QCOMPARE(bed.xps->OnEvent(QString()), E_INVALIDARG);
    const QString json = QStringLiteral("{\"event\":\"joined\",\"room\":\"Zoë € 会议\"}");
    QVERIFY(Succeeded(bed.xps->OnEvent(json)));
    QVERIFY(bed.WaitForCommands(1));
    const RecordedRequest request = bed.Commands().first();
    QCOMPARE(bed.Commands().size(), 1);
    QCOMPARE(StandInControlApi::Command(request), QStringLiteral("onEvent"));
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.headers.value("content-type"), QByteArray("application/json; charset=utf-8"));
    QCOMPARE(request.body, json.toUtf8());
}

void TestXpsServices::speedTestBounds()
{
    XpsTestBed bed(m_ca);
    bed.xps->SetSpeedTestLimits(1000, XpsTestBed::kWaitMs);
    RecordingSink sink;
    FileReceiver receiver;
    QCOMPARE(bed.xps->SpeedTestUpload(0, &sink, &receiver), E_INVALIDARG);
    QCOMPARE(bed.xps->SpeedTestUpload(1001, &sink, &receiver), E_INVALIDARG);
    QTest::qWait(50);
    QCOMPARE(bed.files.Requests().size(), 0);
    QCOMPARE(sink.finishes, 0);
}

void TestXpsServices::speedTestReportsWhatWasMeasured()
{
    XpsTestBed bed(m_ca);
    KnowFileServer(bed);
    constexpr int kSize = 64 * 1024;
    RecordingSink sink;
    FileReceiver receiver;
    QCOMPARE(bed.xps->SpeedTestUpload(kSize, &sink, &receiver), S_OK);
    QTRY_COMPARE_WITH_TIMEOUT(receiver.answers, 1, XpsTestBed::kWaitMs);
    QVERIFY(receiver.success);
    QCOMPARE(receiver.calls, QStringList(QStringLiteral("upload")));
    QCOMPARE(bed.api.Uploads().value("/speedtest").size(), kSize);
    QCOMPARE(receiver.info.handle, QStringLiteral("/speedtest"));
    QCOMPARE(receiver.info.size, qint64(kSize));
    QCOMPARE(receiver.info.progressSink, &sink);
    QVERIFY(receiver.info.elapsedMs >= 0 && receiver.info.elapsedMs < XpsTestBed::kWaitMs);
    QCOMPARE(sink.moved, qint64(kSize));
    QCOMPARE(sink.finishes, 0);
    QVERIFY(!QFile::exists(sink.localFile));
}

void TestXpsServices::speedTestEndsAtItsDeadline()
{
    XpsTestBed bed(m_ca);
    KnowFileServer(bed);
    constexpr int kDeadlineMs = 300;
    bed.xps->SetSpeedTestLimits(1024 * 1024, kDeadlineMs);
    StandInControlApi::Behaviour stalled;
    stalled.silent = true;
    bed.api.SetFileServer(stalled);
    RecordingSink sink;
    FileReceiver receiver;
    QCOMPARE(bed.xps->SpeedTestUpload(4096, &sink, &receiver), S_OK);
    QCOMPARE(bed.xps->SpeedTestUpload(4096, &sink, &receiver), HRESULT(0x8000000A));
    QTRY_COMPARE_WITH_TIMEOUT(receiver.answers, 1, XpsTestBed::kWaitMs);
    QTest::qWait(100);
    QCOMPARE(receiver.answers, 1);
    QVERIFY(!receiver.success);
    QCOMPARE(sink.finishes, 1);
    // The bytes that went and the time they took, not the size asked for.
    QCOMPARE(receiver.info.size, sink.moved);
    QVERIFY(receiver.info.elapsedMs >= kDeadlineMs / 2 && receiver.info.elapsedMs < XpsTestBed::kWaitMs);
    QVERIFY(!QFile::exists(sink.localFile));
    // The next test may run.
    QCOMPARE(bed.xps->SpeedTestUpload(4096, nullptr, nullptr), S_OK);
}

void TestXpsServices::supportRequestParameters()
{
    RecordingTransport transport;
    Xps xps(&transport);
    xps.SupportRequest(3, QStringLiteral("a@b.c"), QString(), QStringLiteral("x & y"), true, false, QStringLiteral("l"),
                       QStringLiteral("sc"));
    QCOMPARE(transport.command, QStringLiteral("supportRequest"));
    QCOMPARE(transport.requestId, 46);
    QCOMPARE(transport.parameters, QStringLiteral("&t=3&e=a%40b.c&s=&d=x%20%26%20y&logs=1&screenshot=0&screenname=sc"));
    QCOMPARE(xps.GetSupportOptions(), (QHash<int, QString>{{0, QStringLiteral("Please respond to me by email.")}}));
}

void TestXpsServices::supportAnswer_data()
{
    QTest::addColumn<QString>("variant");
    QTest::addColumn<bool>("success");
    QTest::newRow("sent") << "ok" << true;
    QTest::newRow("refused") << "refused" << false;
}

void TestXpsServices::supportAnswer()
{
    QFETCH(QString, variant);
    QFETCH(bool, success);
    XpsTestBed bed(m_ca);
    bed.api.SetVariant(QStringLiteral("supportRequest"), variant);
    QSignalSpy spy(bed.xps.get(), &Xps::SignalXpsSupportRequest);
    bed.xps->SupportRequest(0, QStringLiteral("a@b.c"), QStringLiteral("s"), QStringLiteral("d"), false, false,
                            QString(), QString());
    QVERIFY(spy.wait(XpsTestBed::kWaitMs));
    QCOMPARE(spy.first().at(0).toBool(), success);
    const QString text = spy.first().at(1).toString();
    const QString thanks = QStringLiteral("Thank You. Your support submission was successful.");
    if (success) {
        QCOMPARE(text, thanks);
    } else {
        QVERIFY(!text.contains(QStringLiteral("successful")));
        QVERIFY(text.contains(QStringLiteral("mailbox full")));
    }
}

KX_TEST_MAIN_ISOLATED(TestXpsServices)
#include "tst_xpsservices.moc"
