#include "xpsfilesupport.h"
#include "xpstestbed.h"

#include "tests/support/isolatedhome.h"

#include <QApplication>
#include <QCryptographicHash>

using namespace KX;

namespace {

const QString kModule = QStringLiteral("pz5");

QByteArray Installer()
{
    return StandInControlApi::FixtureBytes(QStringLiteral("getModule"), QStringLiteral("ok"));
}

QString Sha256(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

} // namespace

class TestXpsModules : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { XpsTestBed::InitOnce(m_ca, QStringLiteral("PanoptixTestXpsModules")); }
    void cleanup();
    void requestParameters_data();
    void requestParameters();
    void detailsReply_data();
    void detailsReply();
    void detailsSetVersionLimits();
    void download_data();
    void download();
    void downloadNeedsDigestOverTls_data();
    void downloadNeedsDigestOverTls();

private:
    // Asks for the details; true when they arrived.
    bool AskDetails(XpsTestBed& bed, FileReceiver& receiver);

    TestCa m_ca;
};

void TestXpsModules::cleanup()
{
    updateXpsLinks([](XpsLinks& links) { links = XpsLinks(); });
    settingsRemove(QStringLiteral("pref_miscUpdateLevel2"));
}

bool TestXpsModules::AskDetails(XpsTestBed& bed, FileReceiver& receiver)
{
    if (Failed(bed.xps->GetModuleDetails(kModule, QStringLiteral("kx"), &receiver)))
        return false;
    return QTest::qWaitFor([&] { return receiver.answers == 1; }, XpsTestBed::kWaitMs);
}

void TestXpsModules::requestParameters_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("host");
    QTest::addColumn<QString>("preview");
    QTest::newRow("previews, host") << 2 << true << "1";
    QTest::newRow("level 1, guest") << 1 << false << "0";
    QTest::newRow("level 3") << 3 << true << "0";
}

void TestXpsModules::requestParameters()
{
    QFETCH(int, level);
    QFETCH(bool, host);
    QFETCH(QString, preview);
    settingsSetValue(QStringLiteral("pref_miscUpdateLevel2"), level);
    updateXpsLinks([host](XpsLinks& links) {
        links.loadAccountInfo = [host](CAccountInfo& account) {
            account.username = QStringLiteral("ann@example.com");
            account.isHost = host;
        };
    });
    XpsTestBed bed(m_ca);
    bed.xps->Init();
    FileReceiver receiver;
    QVERIFY(Succeeded(bed.xps->GetModuleDetails(kModule, QStringLiteral("k 1"), &receiver, QStringLiteral("9.9"))));
    QVERIFY(bed.WaitForCommands(1));
    const RecordedRequest details = bed.Commands().first();
    const QString target = QString::fromLatin1(details.target);
    QVERIFY2(target.endsWith(QStringLiteral("&module=pz5&skin=k%201&host=%1&preview=%2").arg(host ? "1" : "0", preview)),
             qPrintable(target));
    QCOMPARE(StandInControlApi::Value(details, QStringLiteral("version")), QStringLiteral("9.9"));
    QCOMPARE(StandInControlApi::Value(details, QStringLiteral("eMail")), QStringLiteral("ann@example.com"));
}

void TestXpsModules::detailsReply_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("version");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("minVersion");
    QTest::addColumn<QString>("sha256");
    const QString digest(64, QLatin1Char('A'));
    QTest::newRow("in order") << "<k><module>pz5</module><filename>a.run</filename><version>5.1</version>"
                                 "<last-modified>x</last-modified><size>1234</size><minversion>5.0</minversion>"
                                 "<sha256>" + digest + "</sha256></k>"
                              << "5.1" << qint64(1234) << "5.0" << digest.toLower();
    // Read in the server's order: a version ahead of the file name is cut away with it.
    QTest::newRow("version first") << "<k><version>5.1</version><filename>a.run</filename><size>12</size></k>"
                                   << "" << qint64(12) << "" << "";
    QTest::newRow("size not a number") << "<k><filename>a</filename><size>12ab</size></k>" << "" << qint64(0) << "" << "";
    QTest::newRow("size above 2^31-1") << "<k><filename>a</filename><size>3000000000</size></k>" << ""
                                       << qint64(3000000000LL) << "" << "";
    QTest::newRow("digest too short") << "<k><sha256>abc</sha256></k>" << "" << qint64(0) << "" << "";
    QTest::newRow("digest not hex") << "<k><sha256>" + QString(64, QLatin1Char('g')) + "</sha256></k>" << ""
                                    << qint64(0) << "" << "";
}

void TestXpsModules::detailsReply()
{
    QFETCH(QString, reply);
    QFETCH(QString, version);
    QFETCH(qint64, size);
    QFETCH(QString, minVersion);
    QFETCH(QString, sha256);
    const CFileInfo info = Xps::ParseModuleDetails(reply);
    QCOMPARE(info.version, version);
    QCOMPARE(info.size, size);
    QCOMPARE(info.minVersion, minVersion);
    QCOMPARE(info.sha256, sha256);
}

void TestXpsModules::detailsSetVersionLimits()
{
    QStringList limits;
    updateXpsLinks([&limits](XpsLinks& links) {
        links.setVersionLimits = [&limits](const QString& minimum, const QString& recommended) {
            limits = QStringList{minimum, recommended};
        };
    });
    XpsTestBed bed(m_ca);
    bed.api.SetVariable(QStringLiteral("MODULE_SIZE"), QStringLiteral("1234"));
    bed.api.SetVariable(QStringLiteral("MODULE_SHA"), QString());
    FileReceiver receiver;
    QVERIFY(AskDetails(bed, receiver));
    QVERIFY(receiver.success);
    QCOMPARE(receiver.module.module, QStringLiteral("pz5"));
    QCOMPARE(receiver.module.fileName, QStringLiteral("pz5-setup.run"));
    QCOMPARE(receiver.module.version, QStringLiteral("5.1.7"));
    QCOMPARE(receiver.module.lastModified, QStringLiteral("Tue, 01 Dec 2026 10:00:00 GMT"));
    QCOMPARE(receiver.module.url, QStringLiteral("https://downloads.example.com/pz5-setup.run"));
    QCOMPARE(receiver.module.size, 1234);
    QCOMPARE(limits, (QStringList{QStringLiteral("5.0.1"), QStringLiteral("5.1.0")}));
    QCOMPARE(bed.xps->GetRecommendedVersion(), QStringLiteral("5.1.0"));

    // A failed answer leaves the limits alone.
    limits.clear();
    bed.api.SetVariant(QStringLiteral("getModuleDetails"), QStringLiteral("missing"));
    FileReceiver failed;
    QVERIFY(AskDetails(bed, failed));
    QVERIFY(!failed.success);
    QCOMPARE(failed.module.version, QString());
    QVERIFY(limits.isEmpty());
}

void TestXpsModules::download_data()
{
    QTest::addColumn<bool>("rightDigest");
    QTest::addColumn<bool>("rightSize");
    QTest::addColumn<bool>("cutShort");
    QTest::newRow("matches") << true << true << false;
    QTest::newRow("digest mismatch") << false << true << false;
    QTest::newRow("size mismatch") << true << false << false;
    QTest::newRow("cut short") << true << true << true;
}

void TestXpsModules::download()
{
    QFETCH(bool, rightDigest);
    QFETCH(bool, rightSize);
    QFETCH(bool, cutShort);
    XpsTestBed bed(m_ca);
    const QByteArray installer = Installer();
    bed.api.SetVariable(QStringLiteral("MODULE_SIZE"), QString::number(installer.size() + (rightSize ? 0 : 1)));
    bed.api.SetVariable(QStringLiteral("MODULE_SHA"), rightDigest ? Sha256(installer) : Sha256("other"));
    if (cutShort) {
        StandInControlApi::Behaviour behaviour;
        behaviour.cutAt = 10;
        bed.api.Set(QStringLiteral("getModule"), behaviour);
    }
    FileReceiver details;
    QVERIFY(AskDetails(bed, details));

    RecordingSink sink;
    FileReceiver receiver;
    // Only the name counts: the file goes to a folder of its own, never the shared one.
    const QString wanted = QDir::tempPath() + QStringLiteral("/pz5-setup.run");
    QVERIFY(Succeeded(bed.xps->DownloadModule(kModule, QStringLiteral("kx"), wanted, &sink, &receiver)));
    QTRY_COMPARE_WITH_TIMEOUT(receiver.answers, 1, XpsTestBed::kWaitMs);
    QTest::qWait(50);
    QCOMPARE(receiver.answers, 1);
    const bool success = rightDigest && rightSize && !cutShort;
    QCOMPARE(receiver.success, success);
    const QString path = receiver.info.localFile;
    QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("pz5-setup.run"));
    QVERIFY(path != wanted);
    const QString folder = QFileInfo(path).absolutePath();
    if (success) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), installer);
        QCOMPARE(file.permissions() & 0x0077, QFile::Permissions());
        QCOMPARE(QFileInfo(folder).permissions() & 0x0077, QFile::Permissions());
        QCOMPARE(sink.finishes, 0);
        QFile::remove(path);
        QDir().rmdir(folder);
    } else {
        QVERIFY(!QFile::exists(path));
        QVERIFY(!QFileInfo::exists(folder));
        QCOMPARE(sink.finishes, 1);
    }
}

void TestXpsModules::downloadNeedsDigestOverTls_data()
{
    QTest::addColumn<bool>("tls");
    QTest::addColumn<bool>("digest");
    QTest::addColumn<int>("status");
    QTest::newRow("plain web server") << false << true << int(Xps::kErrorTlsUnavailable);
    QTest::newRow("no digest named") << true << false << int(Xps::kErrorModuleUnverified);
}

void TestXpsModules::downloadNeedsDigestOverTls()
{
    QFETCH(bool, tls);
    QFETCH(bool, digest);
    QFETCH(int, status);
    XpsTestBed bed(m_ca, tls);
    bed.api.SetVariable(QStringLiteral("MODULE_SIZE"), QString::number(Installer().size()));
    bed.api.SetVariable(QStringLiteral("MODULE_SHA"), digest ? Sha256(Installer()) : QString());
    FileReceiver details;
    QVERIFY(AskDetails(bed, details));
    QVERIFY(details.success);
    RecordingSink sink;
    FileReceiver receiver;
    QCOMPARE(int(bed.xps->DownloadModule(kModule, QStringLiteral("kx"), QStringLiteral("pz5.run"), &sink, &receiver)),
             status);
    QTest::qWait(100);
    QCOMPARE(bed.Commands().size(), 1);
    QCOMPARE(receiver.answers, 0);
    QCOMPARE(sink.finishes, 0);
}

KX_TEST_MAIN_ISOLATED(TestXpsModules)
#include "tst_xpsmodules.moc"
