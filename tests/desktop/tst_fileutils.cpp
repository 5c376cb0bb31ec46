#include "core/desktop/fileutils.h"
#include "tests/support/isolatedhome.h"

#include <QDesktopServices>
#include <QStandardPaths>

namespace {

// Records what would have been handed to the desktop.
class Opened : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

void writeFile(const QString& path, const QByteArray& bytes = "x")
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class TestFileUtils : public QObject
{
    Q_OBJECT

private slots:
    void dataDirectoryMadeOnce();
    void deleteTree();
    void deleteKeepsLinkTargets();
    void deleteRefusesOutside();
    void deleteFileAnswers();
    void shellOpen_data();
    void shellOpen();
};

void TestFileUtils::dataDirectoryMadeOnce()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QDir(documents + "/pz5").removeRecursively();
    const QString first = getDataDirectory();
    QCOMPARE(first, documents + "/pz5");
    QVERIFY(QFileInfo(first).isDir());
    writeFile(first + "/keep.txt");
    QCOMPARE(getDataDirectory(), first);
    QVERIFY(QFileInfo::exists(first + "/keep.txt"));
}

void TestFileUtils::deleteTree()
{
    const QString root = getDataDirectory() + "/tree";
    QVERIFY(QDir().mkpath(root + "/a/b/c"));
    writeFile(root + "/top.txt");
    writeFile(root + "/a/b/c/deep.txt");
    writeFile(root + "/a/.hidden");
    QFile::setPermissions(root + "/top.txt", QFileDevice::ReadOwner);
    QCOMPARE(deleteDirectory(root), KX::S_OK);
    QVERIFY(!QFileInfo::exists(root));
    QCOMPARE(deleteDirectory(root), KX::S_FALSE);
}

void TestFileUtils::deleteKeepsLinkTargets()
{
    QTemporaryDir outside;
    writeFile(outside.path() + "/precious.txt");
    QFile::setPermissions(outside.path() + "/precious.txt", QFileDevice::ReadOwner);
    const QString root = getDataDirectory() + "/links";
    QVERIFY(QDir().mkpath(root));
    QVERIFY(QFile::link(outside.path(), root + "/folder-link"));
    QVERIFY(QFile::link(outside.path() + "/precious.txt", root + "/file-link"));

    QCOMPARE(deleteDirectory(root), KX::S_OK);
    QVERIFY(!QFileInfo::exists(root));
    QVERIFY(QFileInfo::exists(outside.path() + "/precious.txt"));
    // Its permissions were not touched through the link either.
    QVERIFY(!(QFile::permissions(outside.path() + "/precious.txt") & QFileDevice::WriteOwner));

    // A link to a folder elsewhere is not a way in.
    QVERIFY(QFile::link(outside.path(), getDataDirectory() + "/way-out"));
    QCOMPARE(deleteDirectory(getDataDirectory() + "/way-out"), KX::E_INVALIDARG);
    QCOMPARE(deleteDirectory(getDataDirectory() + "/way-out/.."), KX::E_INVALIDARG);
    QVERIFY(QFileInfo::exists(outside.path() + "/precious.txt"));
}

void TestFileUtils::deleteRefusesOutside()
{
    QTemporaryDir outside;
    writeFile(outside.path() + "/file.txt");
    QCOMPARE(deleteDirectory(outside.path()), KX::E_INVALIDARG);
    QCOMPARE(deleteDirectory(getDataDirectory() + "/../"), KX::E_INVALIDARG);
    QVERIFY(QFileInfo::exists(outside.path() + "/file.txt"));
}

void TestFileUtils::deleteFileAnswers()
{
    const QString path = getDataDirectory() + "/one.txt";
    writeFile(path);
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    QCOMPARE(deleteFile(path), false);
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(deleteFile(path), true);
}

void TestFileUtils::shellOpen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("opened");
    const QString own = getDataDirectory() + "/capture; \"name\" with 'quotes'.png";
    writeFile(own);
    QTemporaryDir elsewhere;
    elsewhere.setAutoRemove(false);
    writeFile(elsewhere.path() + "/x.sh");
    QTest::newRow("https") << "https://example.com/a?b=c" << true;
    QTest::newRow("http") << "http://example.com/" << true;
    QTest::newRow("mailto") << "mailto:someone@example.com" << true;
    QTest::newRow("own file with odd name") << own << true;
    QTest::newRow("file elsewhere") << elsewhere.path() + "/x.sh" << false;
    QTest::newRow("file url elsewhere") << "file:///etc/passwd" << false;
    QTest::newRow("other scheme") << "smb://host/share" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
}

void TestFileUtils::shellOpen()
{
    QFETCH(QString, text);
    QFETCH(bool, opened);
    Opened handler;
    for (const char* scheme : {"http", "https", "mailto", "file", "smb", "javascript"})
        QDesktopServices::setUrlHandler(scheme, &handler, "open");
    QCOMPARE(::shellOpen(text), opened);
    QCOMPARE(handler.urls.size(), opened ? 1 : 0);
    if (opened && handler.urls.at(0).isLocalFile())
        QCOMPARE(handler.urls.at(0).toLocalFile(), text);
    for (const char* scheme : {"http", "https", "mailto", "file", "smb", "javascript"})
        QDesktopServices::unsetUrlHandler(scheme);
}

KX_TEST_MAIN_ISOLATED(TestFileUtils)
#include "tst_fileutils.moc"
