/*
 * Checks how a provisioning file inside the application bundle and the command line arguments are
 * applied at start-up. Each test builds a throwaway bundle, writes mod.ini into it and calls
 * start(), which passes the program's path and further arguments to ReadModuleIni(). The outcome
 * is read from the settings store, from the launch text and from whether the file was renamed to
 * "mod.ini.done". Several tests call start() twice with a changed setting in between, to see
 * whether the file is applied again. cleanup() empties the store, which all tests share.
 */
#include "app/launchname.h"
#include "app/moduleini.h"

#include "prefs/skin.h"

#include "core/services/settingsstore.h"

#include "tests/support/isolatedhome.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <sys/inotify.h>
#include <unistd.h>

using namespace KX;

namespace {

QString stored(const char* key)
{
    return settingsGetString(QLatin1String(key), QStringLiteral("<none>"), false);
}

} // namespace

class TestModuleIni : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(settingsOpenApplication(QStringLiteral("PanoptixTestModuleIni")), S_OK); }
    void init();
    void cleanup();

    void path();
    void records();
    void appliedOnceWhenTheFileCannotBeMoved();
    void keepAppliesEveryTime();
    void appliedOnceWithoutModuleLine();
    void oneWritePerFile();
    void arguments_data();
    void arguments();
    void linkedDocument();

private:
    void write(const QByteArray& content);
    bool start(const QStringList& more = {});

    // Held by pointer so that init() can make a new folder for each test and cleanup() can delete
    // it with its contents.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_program;
    QString m_resources;
};

void TestModuleIni::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QDir(m_dir->path()).mkpath(QStringLiteral("Panoptix.app/Contents/MacOS"));
    QDir(m_dir->path()).mkpath(QStringLiteral("Panoptix.app/Contents/Resources"));
    // No program is ever created at this path. It serves as the first argument, from which the
    // place of mod.ini is worked out.
    m_program = m_dir->filePath(QStringLiteral("Panoptix.app/Contents/MacOS/Panoptix"));
    m_resources = m_dir->filePath(QStringLiteral("Panoptix.app/Contents/Resources"));
}

void TestModuleIni::cleanup()
{
    m_dir.reset();
    // allKeys() returns a list of its own, so keys can be removed while the loop runs over it.
    for (const QString& key : QSettings(settingsFileName(), QSettings::IniFormat).allKeys())
        settingsRemove(key);
}

void TestModuleIni::write(const QByteArray& content)
{
    // Opening for writing empties an older mod.ini, and the destructor closes the file, so the
    // content is complete before start() reads it.
    QFile file(m_resources + QStringLiteral("/mod.ini"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

bool TestModuleIni::start(const QStringList& more)
{
    return ReadModuleIni(QStringList{m_program} + more);
}

void TestModuleIni::path()
{
    QCOMPARE(ModuleIniPath(QStringLiteral("/a/Panoptix.app/Contents/MacOS/")),
             QStringLiteral("/a/Panoptix.app/Contents/Resources/mod.ini"));
}

void TestModuleIni::records()
{
    // Made before the file is applied, so CurrentKey() has to pick up the new skin afterwards. No
    // account is stored here, so "_skin" takes effect at once.
    Skin skin;
    // Mixes line ends, capitals and stray blanks on purpose. A record's key is "file_" plus the
    // text before the first "=", so "multi=a=b" gives "file_multi" with "a=b", and a leading
    // semicolon does not make a comment.
    write("_module=pz4\r\n_skin=marlo\n_host=true\n_preview=TRUE\n_xps= portal.example \n"
          "custom =x\nplain line\nmulti=a=b\n; note=c\n");
    QVERIFY(start());
    QCOMPARE(stored("file__skin"), QStringLiteral("marlo"));
    QCOMPARE(skin.CurrentKey(), QStringLiteral("marlo"));
    // "_preview" is stored as 2 for true, in capitals too, and as 1 for false. The tests below use
    // 0 as the user's own choice, since neither outcome writes it.
    QCOMPARE(stored("pref_miscUpdateLevel2"), QStringLiteral("2"));
    QCOMPARE(stored("custom_webserver_url"), QStringLiteral("portal.example"));
    QCOMPARE(stored("file_multi"), QStringLiteral("a=b"));
    QCOMPARE(stored("file_; note"), QStringLiteral("c"));
    QVERIFY(QFile::exists(m_resources + QStringLiteral("/mod.ini.done")));
}

void TestModuleIni::appliedOnceWhenTheFileCannotBeMoved()
{
    write("_module=pz4\n_preview=false\n");
    // The rename fails as in a read-only install folder (the tests may run as root, whom permissions
    // do not stop): a folder already holds the ".done" name.
    QVERIFY(QDir(m_resources).mkdir(QStringLiteral("mod.ini.done")));
    QVERIFY(start());
    QCOMPARE(stored("pref_miscUpdateLevel2"), QStringLiteral("1"));
    QVERIFY(QFile::exists(m_resources + QStringLiteral("/mod.ini"))); // the rename failed
    // The user changes the setting; the next start leaves it alone.
    settingsSetValue(QStringLiteral("pref_miscUpdateLevel2"), 0);
    // mod.ini is still in place with the same content, so the file's presence alone must not get
    // it applied again.
    QVERIFY(start());
    QCOMPARE(stored("pref_miscUpdateLevel2"), QStringLiteral("0"));
    // A new file is applied.
    write("_module=pz4\n_preview=true\n");
    // The content now says true and not false. That difference makes the file new, although its
    // name is the same.
    QVERIFY(start());
    QCOMPARE(stored("pref_miscUpdateLevel2"), QStringLiteral("2"));
}

void TestModuleIni::keepAppliesEveryTime()
{
    write("_module=pz4\n_keep=true\n_preview=true\n");
    QVERIFY(start());
    QVERIFY(QFile::exists(m_resources + QStringLiteral("/mod.ini")));
    settingsSetValue(QStringLiteral("pref_miscUpdateLevel2"), 0);
    // The same unchanged file overrides the user's 0 this time, because of "_keep".
    QVERIFY(start());
    QCOMPARE(stored("pref_miscUpdateLevel2"), QStringLiteral("2"));
}

void TestModuleIni::appliedOnceWithoutModuleLine()
{
    // Nothing marks such a file applied but its digest: "file__module" stays empty, so the next
    // start reads the ".done" file again.
    write("_preview=true\n");
    QVERIFY(start());
    QCOMPARE(stored("pref_miscUpdateLevel2"), QStringLiteral("2"));
    QVERIFY(QFile::exists(m_resources + QStringLiteral("/mod.ini.done")));
    settingsSetValue(QStringLiteral("pref_miscUpdateLevel2"), 0);
    QVERIFY(start());
    QCOMPARE(stored("pref_miscUpdateLevel2"), QStringLiteral("0"));
}

void TestModuleIni::oneWritePerFile()
{
    QByteArray content = "_module=pz4\n_preview=true\n";
    for (int i = 0; i < 200; ++i)
        content += "record" + QByteArray::number(i) + "=value\n";
    write(content);
    settingsSetValue(QStringLiteral("mem_before"), true); // the store's file exists before the watch
    // Every write of the store puts a new file in place of the old one (written aside, then
    // renamed); count the renames while the provisioning file applies. Watching the names they
    // come from too keeps the kernel from merging the events for the one name they go to.
    const QFileInfo file(settingsFileName());
    // Without IN_NONBLOCK the read loop below would wait forever once the queue is empty; with it,
    // read() returns -1 and the loop ends.
    const int watch = inotify_init1(IN_NONBLOCK);
    QVERIFY(watch >= 0);
    // The folder is watched and not the file: a rename puts a new inode under the name, while a
    // watch on the file would stay with the old one.
    QVERIFY(inotify_add_watch(watch, QFile::encodeName(file.absolutePath()).constData(), IN_MOVED_FROM | IN_MOVED_TO) >= 0);
    QVERIFY(start());
    int writes = 0;
    // The events are read in place through a cast pointer, so the buffer needs the alignment of
    // inotify_event.
    alignas(inotify_event) char buffer[64 * 1024];
    for (ssize_t n; (n = read(watch, buffer, sizeof buffer)) > 0;) {
        for (char* p = buffer; p < buffer + n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(p);
            // Other files may be renamed in the same folder, so just the moves that end at the
            // store's own name count.
            if ((event->mask & IN_MOVED_TO) && event->len > 0 && QFile::decodeName(event->name) == file.fileName())
                ++writes;
            // Events vary in length: len covers the name and its padding, which follow the fixed
            // part.
            p += sizeof(inotify_event) + event->len;
        }
    }
    close(watch);
    // The last of the records 0 to 199 shows that the single write held the whole file.
    QCOMPARE(stored("file_record199"), QStringLiteral("value"));
    QCOMPARE(writes, 1);
}

void TestModuleIni::arguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("goOn");
    QTest::addColumn<QString>("launch");
    QTest::newRow("nothing") << QStringList{} << true << "";
    QTest::newRow("open and dump") << QStringList{"-open", "-dump"} << true << "";
    // Alone, "-dump" ends the run, yet after "-open" in the row above it does not.
    QTest::newRow("dump alone") << QStringList{"-dump"} << false << "";
    QTest::newRow("last candidate") << QStringList{"111", "222"} << true << "panoptix:222";
    QTest::newRow("document") << QStringList{"/home/u/Board.KXD"} << true << "/home/u/Board.KXD";
    QTest::newRow("link") << QStringList{"panoptix://333?m"} << true << "panoptix:333";
    QTest::newRow("typed configuration word") << QStringList{"panoptix:config7Q2"} << true << "panoptix:config7Q2";
    // What the desktop hands over when a link is clicked: an access code at most.
    QTest::newRow("configuration link") << QStringList{"--link", "panoptix:config7Q2"} << true << "";
    QTest::newRow("profile link") << QStringList{"--link", "panoptix:user-other-host"} << true << "";
    QTest::newRow("option string link") << QStringList{"--link", "panoptix:c=dataip|6.6.6.6"} << true << "";
    // Typed, this word would store an address and stop the start. After "--link" it must do
    // neither.
    QTest::newRow("link shaped as a start-up word") << QStringList{"--link", "-dataip|6.6.6.6"} << true << "";
    QTest::newRow("code link") << QStringList{"--link", "panoptix://333?m"} << true << "panoptix:333";
    QTest::newRow("typed code after a link") << QStringList{"--link", "panoptix:444", "555"} << true << "panoptix:555";
    QTest::newRow("link with nothing after it") << QStringList{"--link"} << true << "";
}

void TestModuleIni::arguments()
{
    QFETCH(QStringList, arguments);
    const QString store = settingsFileName();
    QTEST(start(arguments), "goOn");
    QTEST(GetLaunchText(), "launch");
    // A profile text such as "user-other-host" would switch to another settings file if the link
    // were obeyed.
    QCOMPARE(settingsFileName(), store);
    QCOMPARE(stored("custom_dataIp"), QStringLiteral("<none>"));
    // True when the link is the last argument, even a refused one. With "--link", "panoptix:444",
    // "555" the last but one is the 444 text, so the source must be the command line.
    const bool fromLink = arguments.size() >= 2 && arguments.at(arguments.size() - 2) == QLatin1String("--link");
    QCOMPARE(GetLaunchSource() == LaunchSource::Outside, fromLink);
}

// The desktop hands an opened document over as a path or a file URL; a link may not name one.
void TestModuleIni::linkedDocument()
{
    const QString board = m_dir->filePath(QStringLiteral("Board.kxd"));
    QFile file(board);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(start({QStringLiteral("--link"), QUrl::fromLocalFile(board).toString()}));
    QCOMPARE(GetLaunchText(), board);
    QVERIFY(start({QStringLiteral("--link"), board}));
    QCOMPARE(GetLaunchText(), board);
    // The scheme in front turns the same existing path into a refused link. The empty result also
    // shows that the document from the previous start is not left over.
    QVERIFY(start({QStringLiteral("--link"), QStringLiteral("panoptix:") + board}));
    QCOMPARE(GetLaunchText(), QString());
    // Nothing was created under this name: a path handed over by the desktop has to exist, unlike
    // the typed "/home/u/Board.KXD" in the table above.
    QVERIFY(start({QStringLiteral("--link"), m_dir->filePath(QStringLiteral("Missing.kxd"))}));
    QCOMPARE(GetLaunchText(), QString());
}

KX_TEST_MAIN_ISOLATED(TestModuleIni)
#include "tst_moduleini.moc"
