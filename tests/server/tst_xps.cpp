#include "server/xps.h"

#include "core/services/dialoghelpers.h"
#include "core/services/iprogressupdate.h"
#include "core/services/servicelinks.h"
#include "net/cprogressinfo.h"
#include "tests/support/boxanswerer.h"
#include "tests/support/isolatedhome.h"
#include "tests/support/recordingtransport.h"

#include <QApplication>

using namespace KX;
using KxTest::RecordingTransport;

namespace {

class RecordingSink : public IProgressUpdate
{
public:
    void ProgressStart(qint64, const QString&, const QString&) override {}
    void ProgressSize(qint64) override {}
    void ProgressFinished(int result) override { finished = result; }
    bool ProgressUpdate(qint64) override { return true; }
    void ProgressMessage(const QString&) override {}
    int finished = 1000;
};

} // namespace

class TestXps : public QObject
{
    Q_OBJECT

private slots:
    void webServerBase_data();
    void webServerBase();
    void uploadSendsTheCommand();
    void emptyTextIsRefused();
    void unsentUploadLeavesNoFile();
    void linksFollowTheClient();
};

void TestXps::webServerBase_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("base");
    QTest::newRow("https 443") << QStringLiteral("https://www.example.com:443") << QStringLiteral("https://www.example.com");
    QTest::newRow("HTTP 80") << QStringLiteral("HTTP://www.example.com:80/portal")
                             << QStringLiteral("http://www.example.com/portal");
    QTest::newRow("https 80") << QStringLiteral("https://www.example.com:80") << QStringLiteral("https://www.example.com:80");
    QTest::newRow("http 8080") << QStringLiteral("http://10.0.0.5:8080/x") << QStringLiteral("http://10.0.0.5:8080/x");
}

void TestXps::webServerBase()
{
    QFETCH(QString, url);
    QFETCH(QString, base);
    Xps xps(nullptr);
    QCOMPARE(xps.SetWebServerQUrl(QUrl(url)), 0);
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
    // The box runs in a nested loop; it is answered through the registry of open dialogs.
    KxTest::whenBoxShown([&shown](QMessageBox* box) {
        shown = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    QCOMPARE(xps.UploadTextForSupport(QStringLiteral("logs.txt"), QStringLiteral("n"), QString(), QString(), &sink),
             S_OK);
    QCOMPARE(transport.calls, 0);
    QCOMPARE(sink.finished, -1);
    QVERIFY(shown.startsWith(QStringLiteral("E1010203: Invalid or empty file cannot be uploaded: '")));
    const QString path = shown.section(QLatin1Char('\''), 1, 1);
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
    QVERIFY(!serviceLinks().uploadTextForSupport);
    QVERIFY(!serviceLinks().webServerBase);
}

KX_TEST_MAIN_ISOLATED(TestXps)
#include "tst_xps.moc"
