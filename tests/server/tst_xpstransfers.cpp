#include "xpsfilesupport.h"
#include "xpstestbed.h"

#include "tests/support/boxanswerer.h"
#include "tests/support/isolatedhome.h"
#include "tests/support/loopbackports.h"
#include "tests/support/recordingtransport.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QPixmap>
#include <QRandomGenerator>
#include <QTemporaryDir>

using namespace KX;
using KxTest::RecordingTransport;

namespace {

QByteArray RandomBytes(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator random(size);
    for (char& byte : bytes)
        byte = char(random.generate());
    return bytes;
}

QString WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

// Stands in for the browser the account notice opens.
class BrowserStandIn : public QObject
{
    Q_OBJECT
public:
    int opened = 0;
public slots:
    void Open(const QUrl&) { ++opened; }
};

} // namespace

class TestXpsTransfers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { XpsTestBed::InitOnce(m_ca, QStringLiteral("PanoptixTestXpsTransfers")); }
    void uploadParameters();
    void screenshotUpload();
    void emptyFileIsRefused_data();
    void emptyFileIsRefused();
    void uploadComesBackIdentical_data();
    void uploadComesBackIdentical();
    void failedUploadEndsOnce_data();
    void failedUploadEndsOnce();
    void failedDownloadEndsOnce_data();
    void failedDownloadEndsOnce();
    void cancelledUploadIsConfirmedAsFailed();
    void expiredAccountEndsSupportUpload();

private:
    TestCa m_ca;
};

void TestXpsTransfers::uploadParameters()
{
    QTemporaryDir dir;
    const QString path = WriteFile(dir.filePath(QStringLiteral("my plan.pdf")), "12345");
    RecordingTransport transport;
    transport.answer = S_FALSE;
    RecordingSink sink;
    Xps xps(&transport);
    QCOMPARE(xps.FileUpload(QString(), QStringLiteral("d&e"), {QStringLiteral("55"), QStringLiteral("6 6")}, path, &sink),
             S_FALSE);
    QCOMPARE(transport.command, QStringLiteral("file.upload"));
    QCOMPARE(transport.requestId, 29);
    // An empty name sends the file's own name; the record keeps what the caller gave.
    QCOMPARE(transport.parameters, QStringLiteral("&n=my%20plan.pdf&fn=my%20plan.pdf&s=5&desc=d%26e&mid=55&mid=6%206"));
    QCOMPARE(transport.info.name, QString());
    QCOMPARE(transport.info.size, 5);
    QVERIFY(!transport.info.deleteAfterUpload);
}

void TestXpsTransfers::screenshotUpload()
{
    XpsTestBed bed(m_ca);
    QPixmap image(32, 16);
    image.fill(Qt::darkCyan);
    RecordingSink sink;
    QVERIFY(Succeeded(bed.xps->SupportUpload(QStringLiteral("screenshot.png"), QStringLiteral("ScreenShot"),
                                             QStringLiteral("Support Request: help"), image, &sink)));
    QTRY_VERIFY_WITH_TIMEOUT(sink.messages == 1, XpsTestBed::kWaitMs);
    const QByteArray png = bed.api.Uploads().value("/upload/h+1");
    QCOMPARE(QImage::fromData(png, "PNG").size(), QSize(32, 16));
    const RecordedRequest command = bed.Commands().first();
    QCOMPARE(StandInControlApi::Value(command, QStringLiteral("fn")), QStringLiteral("screenshot.png"));
    QCOMPARE(StandInControlApi::Value(command, QStringLiteral("s")), QString::number(png.size()));
    QTRY_VERIFY(!QFile::exists(sink.localFile));
}

void TestXpsTransfers::emptyFileIsRefused_data()
{
    QTest::addColumn<bool>("support");
    QTest::addColumn<bool>("missing");
    QTest::addColumn<int>("status");
    QTest::newRow("archive upload, empty file") << false << false << int(S_OK);
    QTest::newRow("archive upload, no file") << false << true << int(S_OK);
    QTest::newRow("support file, no file") << true << true << int(E_FAIL);
}

void TestXpsTransfers::emptyFileIsRefused()
{
    QFETCH(bool, support);
    QFETCH(bool, missing);
    QFETCH(int, status);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("empty.log"));
    if (!missing)
        QVERIFY(!WriteFile(path, QByteArray()).isEmpty());
    RecordingTransport transport;
    RecordingSink sink;
    Xps xps(&transport);
    QString shown;
    KxTest::whenBoxShown([&shown](QMessageBox* box) {
        shown = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    const HRESULT result = support ? xps.UploadFileForSupport(QStringLiteral("c.pcap"), QStringLiteral("Packet Capture"),
                                                              QString(), path, &sink)
                                   : xps.FileUpload(QString(), QString(), {}, path, &sink);
    QCOMPARE(int(result), status);
    QCOMPARE(transport.calls, 0);
    QCOMPARE(sink.finished, -1);
    QCOMPARE(sink.finishes, 1);
    // The archive upload names the bare file, the support upload the path it was given.
    QTRY_COMPARE(shown, QStringLiteral("E1010203: Invalid or empty file cannot be uploaded: '%1'")
                        .arg(support ? path : QStringLiteral("empty.log")));
}

void TestXpsTransfers::uploadComesBackIdentical_data()
{
    QTest::addColumn<bool>("tls");
    QTest::addColumn<int>("size");
    QTest::newRow("plain, 1 byte") << false << 1;
    QTest::newRow("plain, 1 MB") << false << 1024 * 1024;
    QTest::newRow("TLS, 1 byte") << true << 1;
    QTest::newRow("TLS, 1 MB") << true << 1024 * 1024;
    QTest::newRow("TLS, 20 MB") << true << 20 * 1024 * 1024;
}

void TestXpsTransfers::uploadComesBackIdentical()
{
    QFETCH(bool, tls);
    QFETCH(int, size);
    XpsTestBed bed(m_ca, tls);
    bed.api.SetVariable(QStringLiteral("HANDLE"), QStringLiteral("/upload/f1"));
    bed.api.SetVariable(QStringLiteral("DL_HANDLE"), QStringLiteral("f1"));
    bed.api.SetVariable(QStringLiteral("DID"), QStringLiteral("12"));
    QTemporaryDir dir;
    const QByteArray bytes = RandomBytes(size);
    const QString source = WriteFile(dir.filePath(QStringLiteral("source.bin")), bytes);
    // Uploads go out in paced pieces of about a kilobyte; a loaded machine needs time for 20 000.
    const int waitMs = XpsTestBed::kWaitMs + size / 512;

    RecordingSink up;
    QVERIFY(Succeeded(bed.xps->FileUpload(QStringLiteral("Source"), QString(), {}, source, &up)));
    QTRY_COMPARE_WITH_TIMEOUT(up.messages, 1, waitMs);
    QVERIFY(up.message.contains(QStringLiteral("<status>ok</status>")));
    QCOMPARE(up.started, qint64(size));
    QCOMPARE(up.moved, qint64(size));
    QCOMPARE(up.finishes, 0);
    QVERIFY(QFile::exists(source)); // the user's own file stays
    QCOMPARE(settingsGetInt(QStringLiteral("custom_fileserver_port"), 0, false), int(bed.files.Port()));

    RecordingSink down;
    FileReceiver receiver;
    const QString target = dir.filePath(QStringLiteral("back.bin"));
    QVERIFY(Succeeded(bed.xps->FileGetDownloadKey(12, QStringLiteral("f1"), target, &down, &receiver)));
    QTRY_COMPARE_WITH_TIMEOUT(receiver.answers, 1, waitMs);
    QVERIFY(receiver.success);
    QCOMPARE(receiver.info.localFile, target);
    QFile back(target);
    QVERIFY(back.open(QIODevice::ReadOnly));
    QVERIFY(back.readAll() == bytes);
    QCOMPARE(down.started, qint64(size));
    QCOMPARE(down.moved, qint64(size));
    QCOMPARE(down.finishes, 0);
    // The key went as one encoded value.
    QCOMPARE(bed.files.Last().target, QByteArray("/file/f1?k%267%20z&id=12"));
}

void TestXpsTransfers::failedUploadEndsOnce_data()
{
    QTest::addColumn<QString>("variant");
    // 0 answers, 1 refuses connections, 2 HTTP 500, 3 stalls, 4 cuts short, 6 closes without a reply
    QTest::addColumn<int>("fileServer");
    QTest::newRow("command refused") << "refused" << 0;
    QTest::newRow("no handle") << "nohandle" << 0;
    QTest::newRow("connection refused") << "ok" << 1;
    QTest::newRow("HTTP 500") << "ok" << 2;
    QTest::newRow("time-out") << "ok" << 3;
    QTest::newRow("cut short") << "ok" << 4;
    QTest::newRow("closed without a reply") << "ok" << 6;
}

void TestXpsTransfers::failedUploadEndsOnce()
{
    QFETCH(QString, variant);
    QFETCH(int, fileServer);
    XpsTestBed bed(m_ca);
    bed.api.SetVariant(QStringLiteral("file.upload"), variant);
    StandInControlApi::Behaviour behaviour;
    behaviour.failStatus = fileServer == 2 ? 500 : 0;
    behaviour.silent = fileServer == 3;
    behaviour.cutAt = fileServer == 4 ? 10 : -1;
    behaviour.hangUp = fileServer == 6;
    bed.api.SetFileServer(behaviour);
    const KxTest::ClosedLoopbackPort closed;
    if (fileServer == 1)
        bed.api.SetVariable(QStringLiteral("FS_PORT"), QString::number(closed.port()));
    KxConnection::SetTimeouts(XpsTestBed::kWaitMs, XpsTestBed::kSilenceMs);
    QTemporaryDir dir;
    const QString source = WriteFile(dir.filePath(QStringLiteral("a.txt")), "some text");

    RecordingSink sink;
    QSignalSpy uploads(bed.xps.get(), &Xps::SignalXpsUploadFile);
    QVERIFY(Succeeded(bed.xps->FileUpload(QString(), QString(), {}, source, &sink)));
    QVERIFY(uploads.wait(XpsTestBed::kWaitMs));
    QTest::qWait(XpsTestBed::kSilenceMs);
    QCOMPARE(uploads.size(), 1);
    QVERIFY(!uploads.first().at(0).toBool());
    QCOMPARE(sink.finishes, 1);
    QVERIFY(sink.finished >= 1);
    QVERIFY(QFile::exists(source));
}

void TestXpsTransfers::failedDownloadEndsOnce_data()
{
    QTest::addColumn<QString>("variant");
    QTest::addColumn<int>("fileServer"); // as above; 5: the target folder is read-only
    QTest::newRow("key refused") << "refused" << 0;
    QTest::newRow("no key") << "nokey" << 0;
    QTest::newRow("connection refused") << "ok" << 1;
    QTest::newRow("HTTP 500") << "ok" << 2;
    QTest::newRow("time-out") << "ok" << 3;
    QTest::newRow("cut short") << "ok" << 4;
    QTest::newRow("read-only folder") << "ok" << 5;
    QTest::newRow("closed without a reply") << "ok" << 6;
}

void TestXpsTransfers::failedDownloadEndsOnce()
{
    QFETCH(QString, variant);
    QFETCH(int, fileServer);
    XpsTestBed bed(m_ca);
    bed.api.SetVariable(QStringLiteral("HANDLE"), QStringLiteral("/upload/f1"));
    bed.api.SetVariable(QStringLiteral("DL_HANDLE"), QStringLiteral("f1"));
    bed.api.SetVariable(QStringLiteral("DID"), QStringLiteral("12"));
    QTemporaryDir dir;
    // Something to download, uploaded while the file server still behaves.
    const QString source = WriteFile(dir.filePath(QStringLiteral("a.bin")), RandomBytes(4000));
    RecordingSink up;
    QVERIFY(Succeeded(bed.xps->FileUpload(QString(), QString(), {}, source, &up)));
    QTRY_COMPARE_WITH_TIMEOUT(up.messages, 1, XpsTestBed::kWaitMs);

    bed.api.SetVariant(QStringLiteral("file.getDownloadKey"), variant);
    StandInControlApi::Behaviour behaviour;
    behaviour.failStatus = fileServer == 2 ? 500 : 0;
    behaviour.silent = fileServer == 3;
    behaviour.cutAt = fileServer == 4 ? 1000 : -1;
    behaviour.hangUp = fileServer == 6;
    bed.api.SetFileServer(behaviour);
    const KxTest::ClosedLoopbackPort closed;
    if (fileServer == 1)
        bed.api.SetVariable(QStringLiteral("FS_PORT"), QString::number(closed.port()));
    KxConnection::SetTimeouts(XpsTestBed::kWaitMs, XpsTestBed::kSilenceMs);
    QString folder = dir.filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkdir(folder));
    if (fileServer == 5) {
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        // Permissions do not stop root: a folder that is a plain file fails the same way.
        if (QFileInfo(folder).isWritable())
            folder = WriteFile(dir.filePath(QStringLiteral("plain")), "x");
        KxTest::answerWith(QMessageBox::Ok);
    }
    const QString target = folder + QStringLiteral("/back.bin");

    RecordingSink sink;
    FileReceiver receiver;
    QVERIFY(Succeeded(bed.xps->FileGetDownloadKey(12, QStringLiteral("f1"), target, &sink, &receiver)));
    QTRY_COMPARE_WITH_TIMEOUT(receiver.answers, 1, XpsTestBed::kWaitMs);
    QTest::qWait(XpsTestBed::kSilenceMs);
    QCOMPARE(receiver.answers, 1);
    QVERIFY(!receiver.success);
    QCOMPARE(sink.finishes, 1);
    QVERIFY(sink.finished >= 1);
    QVERIFY(!QFile::exists(target));
    QFile::setPermissions(dir.filePath(QStringLiteral("out")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestXpsTransfers::cancelledUploadIsConfirmedAsFailed()
{
    XpsTestBed bed(m_ca, false);
    FileReceiver receiver;
    QVERIFY(Succeeded(bed.xps->FileUploadSuccess(QStringLiteral("/upload/a b"), false, &receiver)));
    QTRY_COMPARE_WITH_TIMEOUT(bed.Commands().size(), 1, XpsTestBed::kWaitMs);
    const RecordedRequest command = bed.Commands().first();
    QCOMPARE(StandInControlApi::Value(command, QStringLiteral("b")), QStringLiteral("0"));
    QCOMPARE(StandInControlApi::Value(command, QStringLiteral("h")), QStringLiteral("/upload/a b"));
}

// An expired account is no reason to leave an upload hanging: its window closes and the temporary
// file goes.
void TestXpsTransfers::expiredAccountEndsSupportUpload()
{
    XpsTestBed bed(m_ca);
    bed.api.SetVariant(QStringLiteral("file.uploadForSupport"), QStringLiteral("expired"));
    BrowserStandIn browser;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "Open");
    KxTest::answerWith(QMessageBox::Ok);
    RecordingSink sink;
    QSignalSpy uploads(bed.xps.get(), &Xps::SignalXpsUploadFile);
    QVERIFY(Succeeded(bed.xps->UploadTextForSupport(QStringLiteral("logs.txt"), QStringLiteral("Support"), QString(),
                                                    QStringLiteral("the log"), &sink)));
    QVERIFY(uploads.wait(XpsTestBed::kWaitMs));
    QVERIFY(!uploads.first().at(0).toBool());
    QCOMPARE(sink.finishes, 1);
    QVERIFY(sink.finished >= 1);
    const CProgressInfo info = uploads.first().at(1).value<CProgressInfo>();
    QVERIFY(!info.localFile.isEmpty());
    QVERIFY(!QFile::exists(info.localFile));
    // The notice is not waited for: the browser opens once it is answered.
    QTRY_COMPARE(browser.opened, 1);
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

KX_TEST_MAIN_ISOLATED(TestXpsTransfers)
#include "tst_xpstransfers.moc"
