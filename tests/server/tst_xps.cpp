#include "xpsfilesupport.h"
#include "xpstestbed.h"

#include "core/services/logwindow.h"

#include "core/services/dialoghelpers.h"
#include "core/services/iprogressupdate.h"
#include "core/services/servicelinks.h"
#include "net/cprogressinfo.h"
#include "tests/support/boxanswerer.h"
#include "tests/support/isolatedhome.h"
#include "tests/support/loopbackports.h"
#include "tests/support/recordingtransport.h"

#include <QApplication>

using namespace KX;
using KxTest::RecordingTransport;

class TestXps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { XpsTestBed::InitOnce(m_ca, QStringLiteral("PanoptixTestXps")); }
    void webServerBase_data();
    void webServerBase();
    void uploadSendsTheCommand();
    void emptyTextIsRefused();
    void unsentUploadLeavesNoFile();
    void linksFollowTheClient();
    void supportUploadReachesTheFileServer_data();
    void supportUploadReachesTheFileServer();
    void logWindowUpload();
    void failedUploadTellsTheSinkOnce_data();
    void failedUploadTellsTheSinkOnce();

private:
    TestCa m_ca;
};

void TestXps::webServerBase_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("base");
    QTest::newRow("https 443") << QStringLiteral("https://www.example.com:443") << QStringLiteral("https://www.example.com");
    QTest::newRow("HTTP 80") << QStringLiteral("HTTP://www.example.com:80/portal")
                             << QStringLiteral("http://www.example.com/portal");
    // A port is dropped only when it is the default of its own scheme: 443 goes for https and 80
    // for http, but 80 under https stays.
    QTest::newRow("https 80") << QStringLiteral("https://www.example.com:80") << QStringLiteral("https://www.example.com:80");
    QTest::newRow("https, no port") << QStringLiteral("https://www.example.com/portal")
                                    << QStringLiteral("https://www.example.com/portal");
    QTest::newRow("http 8080") << QStringLiteral("http://10.0.0.5:8080/x") << QStringLiteral("http://10.0.0.5:8080/x");
}

void TestXps::webServerBase()
{
    QFETCH(QString, url);
    QFETCH(QString, base);
    Xps xps(nullptr);
    QCOMPARE(xps.SetWebServerQUrl(QUrl(url)), 0);
    // Setting the same URL again returns 1 instead of 0, so a caller can tell a repeat from a
    // first setting.
    QCOMPARE(xps.SetWebServerQUrl(QUrl(url)), 1);
    QString out;
    QCOMPARE(xps.GetWebServerBase(out), S_OK);
    QCOMPARE(out, base);
}

void TestXps::uploadSendsTheCommand()
{
    RecordingTransport transport;
    RecordingSink sink;
    Xps xps(&transport);
    // Eight characters but nine bytes in UTF-8, as ü takes two: the s parameter and info.size
    // below must both be 9, the byte count.
    const QString text = QStringLiteral("line ü\r\n");
    QCOMPARE(xps.UploadTextForSupport(QStringLiteral("my logs.txt"), QStringLiteral("Log&Window"),
                                      QStringLiteral("Support Request: a=b #1"), text, &sink),
             S_OK);
    QCOMPARE(transport.command, QStringLiteral("file.uploadForSupport"));
    QCOMPARE(transport.requestId, 29);
    QCOMPARE(transport.parameters,
             QStringLiteral("&n=Log%26Window&fn=my%20logs.txt&s=9&desc=Support%20Request%3A%20a%3Db%20%231"));
    QCOMPARE(transport.info.size, 9);
    QCOMPARE(transport.info.progressSink, &sink);
    QVERIFY(transport.info.deleteAfterUpload);
    QCOMPARE(transport.uploaded, text);
    QCOMPARE(transport.filePermissions & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
}

void TestXps::emptyTextIsRefused()
{
    RecordingTransport transport;
    RecordingSink sink;
    Xps xps(&transport);
    QString shown;
    // The box is shown, not waited for; it is answered through the registry of open dialogs.
    KxTest::whenBoxShown([&shown](QMessageBox* box) {
        shown = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    // A refusal still returns S_OK: the user learns of it from the box, the transport is not
    // called and sink.finished stays at -1.
    QCOMPARE(xps.UploadTextForSupport(QStringLiteral("logs.txt"), QStringLiteral("n"), QString(), QString(), &sink),
             S_OK);
    QCOMPARE(transport.calls, 0);
    QCOMPARE(sink.finished, -1);
    // The box may come up only after the call has returned, hence the retrying check. Its text
    // quotes the path of the temporary file, which is then used to see that the file is gone.
    QTRY_VERIFY(shown.startsWith(QStringLiteral("E1010203: Invalid or empty file cannot be uploaded: '")));
    // A long path may carry invisible break chances.
    const QString path = QString(shown).remove(QChar(0x200B)).section(QLatin1Char('\''), 1, 1);
    QVERIFY(!path.isEmpty());
    QVERIFY(!QFile::exists(path));
}

void TestXps::unsentUploadLeavesNoFile()
{
    RecordingTransport transport;
    transport.answer = E_FAIL;
    Xps xps(&transport);
    QCOMPARE(xps.UploadTextForSupport(QStringLiteral("a"), QStringLiteral("b"), QString(), QStringLiteral("x"), nullptr),
             E_FAIL);
    // deleteAfterUpload is no help when the transport turns the command down, so the file must
    // already be gone when the call returns.
    QVERIFY(!QFile::exists(transport.info.localFile));

    Xps noTransport(nullptr);
    QCOMPARE(noTransport.UploadTextForSupport(QStringLiteral("a"), QStringLiteral("b"), QString(), QStringLiteral("x"),
                                              nullptr),
             E_FAIL);
}

void TestXps::linksFollowTheClient()
{
    {
        RecordingTransport transport;
        Xps xps(&transport);
        QVERIFY(serviceLinks().uploadTextForSupport);
        QCOMPARE(serviceLinks().uploadTextForSupport(QStringLiteral("f"), QStringLiteral("n"), QString(),
                                                     QStringLiteral("t"), nullptr),
                 S_OK);
        QCOMPARE(transport.calls, 1);
    }
    // Leaving the block destroys the client, which must take its functions out of the links; a
    // later call through them would otherwise run on a dead object.
    QVERIFY(!serviceLinks().uploadTextForSupport);
    QVERIFY(!serviceLinks().webServerBase);
}

void TestXps::supportUploadReachesTheFileServer_data()
{
    QTest::addColumn<int>("lines");
    QTest::newRow("one line") << 1;
    QTest::newRow("about a megabyte") << 20000;
}

void TestXps::supportUploadReachesTheFileServer()
{
    QFETCH(int, lines);
    XpsTestBed bed(m_ca);
    QString text;
    // Each line is 24 characters but 27 bytes in UTF-8 (ü takes two, € three), so 20000 lines make
    // 540,000 bytes, and a size counted in characters would fail the checks below.
    for (int i = 0; i < lines; ++i)
        text += QStringLiteral("%1 line ü € & + # \r\n").arg(i, 6);
    RecordingSink sink;
    // S_FALSE here means the upload is still under way; the outcome reaches the sink once the
    // event loop runs.
    QCOMPARE(serviceLinks().uploadTextForSupport(QStringLiteral("logs.txt"), QStringLiteral("LogWindow"), QString(),
                                                 text, &sink),
             S_FALSE);
    QTRY_VERIFY_WITH_TIMEOUT(!sink.message.isEmpty(), XpsTestBed::kWaitMs);
    const QByteArray bytes = text.toUtf8();
    QCOMPARE(bed.api.Uploads().value("/upload/h+1"), bytes);
    QCOMPARE(sink.started, qint64(bytes.size()));
    QCOMPARE(sink.moved, qint64(bytes.size()));
    QCOMPARE(sink.remotePath, QStringLiteral("/upload/h+1"));
    QVERIFY(sink.message.contains(QStringLiteral("<status>ok</status>")));
    // Success reaches the sink as a message, not as a finish; failedUploadTellsTheSinkOnce expects
    // exactly one finish instead.
    QCOMPARE(sink.finishes, 0);
    QTRY_VERIFY(!QFile::exists(sink.localFile));
    QCOMPARE(StandInControlApi::Value(bed.Commands().first(), QStringLiteral("s")), QString::number(bytes.size()));

    // The progress window then confirms the upload.
    XpsReceiver receiver;
    // This handle has a space where the uploaded path has a plus: the space must go out as %20 and
    // each slash as %2F, while the receiver gets the handle back unencoded.
    QVERIFY(Succeeded(bed.xps->FileUploadSuccess(QStringLiteral("/upload/h 1"), true, &receiver)));
    QTRY_COMPARE_WITH_TIMEOUT(receiver.answers, 1, XpsTestBed::kWaitMs);
    QVERIFY(receiver.success);
    QCOMPARE(receiver.info.handle, QStringLiteral("/upload/h 1"));
    QVERIFY(QString::fromLatin1(bed.Commands().last().target).endsWith(QStringLiteral("&l=0&h=%2Fupload%2Fh%201&b=1")));
}

void TestXps::logWindowUpload()
{
    // The window is handed no client, so the bed must stand before UploadOwnLogs is called, or the
    // text has nowhere to go.
    XpsTestBed bed(m_ca);
    LogWindow window;
    window.SlotRefreshInfo();
    LogWindow::Log(QStringLiteral("a line for support"), 0);
    // Turns the event loop, so that anything queued by Log can run before the window's text is
    // collected.
    QTest::qWait(50);
    QCOMPARE(window.UploadOwnLogs(QStringLiteral("logs.txt"), QStringLiteral("Support Request: help")), S_FALSE);
    QTRY_VERIFY_WITH_TIMEOUT(bed.api.Uploads().contains("/upload/h+1"), XpsTestBed::kWaitMs);
    const QByteArray uploaded = bed.api.Uploads().value("/upload/h+1");
    QVERIFY(uploaded.contains("a line for support\r\n"));
    const RecordedRequest command = bed.Commands().first();
    QCOMPARE(StandInControlApi::Value(command, QStringLiteral("command")), QStringLiteral("file.uploadForSupport"));
    QCOMPARE(StandInControlApi::Value(command, QStringLiteral("desc")), QStringLiteral("Support Request: help"));
    QCOMPARE(StandInControlApi::Value(command, QStringLiteral("s")), QString::number(uploaded.size()));
}

void TestXps::failedUploadTellsTheSinkOnce_data()
{
    QTest::addColumn<QString>("variant");
    QTest::addColumn<bool>("closedFileServer");
    QTest::newRow("command refused") << "refused" << false;
    QTest::newRow("file server closed") << "ok" << true;
}

void TestXps::failedUploadTellsTheSinkOnce()
{
    QFETCH(QString, variant);
    QFETCH(bool, closedFileServer);
    XpsTestBed bed(m_ca);
    bed.api.SetVariant(QStringLiteral("file.uploadForSupport"), variant);
    const KxTest::ClosedLoopbackPort closed;
    if (closedFileServer)
        bed.api.SetVariable(QStringLiteral("FS_PORT"), QString::number(closed.port()));
    RecordingSink sink;
    QSignalSpy uploads(bed.xps.get(), &Xps::SignalXpsUploadFile);
    QVERIFY(Succeeded(bed.xps->UploadTextForSupport(QStringLiteral("logs.txt"), QStringLiteral("n"), QString(),
                                                   QStringLiteral("text"), &sink)));
    QVERIFY(uploads.wait(XpsTestBed::kWaitMs));
    // wait() returns at the first signal; the extra 100 ms give a second one time to arrive, so
    // that the counts of one below prove there was no repeat.
    QTest::qWait(100);
    QCOMPARE(uploads.size(), 1);
    QVERIFY(!uploads.first().at(0).toBool());
    QCOMPARE(sink.finishes, 1);
    QVERIFY(sink.finished >= 1);
    const QString local = uploads.first().at(1).value<CProgressInfo>().localFile;
    QVERIFY(!local.isEmpty());
    QVERIFY(!QFile::exists(local));
    QVERIFY(bed.api.Uploads().isEmpty());
}

KX_TEST_MAIN_ISOLATED(TestXps)
#include "tst_xps.moc"
