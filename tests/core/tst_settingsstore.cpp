/*
 * Tests the settings store against a real INI file and a real Secret Service. Ordinary values are
 * written through the store and then checked on disk by a second reader, while protected values
 * are checked in the Secret Service and must be missing from the file. The order of the tests
 * matters: the first needs a closed store, the second opens it, and later ones rely on it being
 * open and on values left by earlier ones. The program also has a second role, in which it writes
 * one secret as a separate process and ends.
 */
#include "core/services/settingsstore.h"

#include "core/services/secretstore.h"
#include "tests/support/fulldisk.h"
#include "tests/support/isolatedhome.h"

#include <QApplication>
#include <QProcess>
#include <QDir>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QThread>
#include <QTimer>

#include <memory>
#include <vector>

using namespace KX;

namespace {

// The service name under which the store files its secrets; it matches the folder and file name of
// the settings file. The tests use it to look at the same items directly.
const QString kService = QStringLiteral("Kestrix/Panoptix");

// What a second reader sees on disk right now, bypassing the store's own object.
QVariant onDisk(const QString& key)
{
    QSettings disk(settingsFileName(), QSettings::IniFormat);
    return disk.value(key);
}

// When this variable is set, main takes the writer role instead of running the tests.
constexpr char kElsewhereVariable[] = "KX_SECRET_ELSEWHERE";

// Another program's write to the Secret Service, past this process's store: this test program run
// again, which writes "key=value" (from the variable) and ends.
bool writeElsewhere(const QString& key, const QString& value)
{
    QProcess other;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(kElsewhereVariable), key + QLatin1Char('=') + value);
    other.setProcessEnvironment(env);
    other.start(QCoreApplication::applicationFilePath(), {});
    // False if the program did not start, ran longer than a minute, crashed or reported a failed
    // write, so a caller can rely on the secret having changed.
    return other.waitForFinished(60000) && other.exitStatus() == QProcess::NormalExit && other.exitCode() == 0;
}

int writeAsAnotherProgram(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString pair = qEnvironmentVariable(kElsewhereVariable);
    // Splits at the first equals sign, so the value may hold more of them but the key may not:
    // "a=b=c" gives key "a" and value "b=c".
    const int split = pair.indexOf(QLatin1Char('='));
    return SecretStore::Write(kService, pair.left(split), pair.mid(split + 1)).status == SecretStore::Status::Ok ? 0 : 1;
}

QByteArray fileBytes()
{
    QFile file(settingsFileName());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestSettingsStore : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order they are declared, so moving one can break those that
    // build on the state it leaves.
    void writersFailWhileClosed();
    void openProbesAndCleansUp();
    void trimmedKeysAndSyncOnWrite();
    void readWithWriteBack();
    void stringsAreTrimmed();
    void setOrRemove();
    void encodedForm_data();
    void encodedForm();
    void protectedValueLivesInSecretService();
    void legacyValueIsMigrated();
    void protectedDefault();
    void reopenUnderAnotherName();
    void secretWaitRunsNoEventOfItsThread();
    void heldAnswers();
    void severalThreads();
    void lockHeldByAHungWriter();
    void unwritableStoreDoesNotOpen();
    void fullDiskKeepsTheFile_data();
    void fullDiskKeepsTheFile();
    void cleanupTestCase();
};

void TestSettingsStore::writersFailWhileClosed()
{
    // Closing a store that is not open is no error: S_FALSE counts as success and says there was
    // nothing to do.
    QCOMPARE(settingsClose(), S_FALSE);
    QCOMPARE(settingsSetValue(QStringLiteral("k"), 1), E_FAIL);
    QCOMPARE(settingsRemove(QStringLiteral("k")), E_FAIL);
    QCOMPARE(settingsSync(), E_FAIL);
    QCOMPARE(settingsSetOrRemoveString(QStringLiteral("k"), QStringLiteral("v")), E_FAIL);
    QString error;
    QCOMPARE(settingsSetEncoded(QStringLiteral("pref_acctPassword"), QStringLiteral("x"), &error), E_FAIL);
    QVERIFY(!error.isEmpty());
    // Write-back is asked for, but with the store closed the read still has to answer with the
    // default.
    QCOMPARE(settingsGetInt(QStringLiteral("k"), 7, true), 7);
}

void TestSettingsStore::openProbesAndCleansUp()
{
    QCOMPARE(settingsOpen(), S_OK);
    QCOMPARE(settingsFormat(), QSettings::NativeFormat);
    // The native store is an INI file under the XDG config folder.
    QCOMPARE(settingsFileName(), qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Kestrix/Panoptix.conf"));
    QVERIFY(!onDisk(QStringLiteral("test")).isValid());
}

void TestSettingsStore::trimmedKeysAndSyncOnWrite()
{
    QCOMPARE(settingsSetValue(QStringLiteral("  pref_a "), 42), S_OK);
    // Read from disk straight after the write, with no sync call between, so the setter itself
    // must have flushed the value under its trimmed key.
    QCOMPARE(onDisk(QStringLiteral("pref_a")).toInt(), 42);
    QCOMPARE(settingsGetInt(QStringLiteral("pref_a"), 0, false), 42);
    QCOMPARE(settingsGetInt(QStringLiteral("\tpref_a  "), 0, false), 42);
    QCOMPARE(settingsRemove(QStringLiteral(" pref_a")), S_OK);
    QVERIFY(!onDisk(QStringLiteral("pref_a")).isValid());
}

void TestSettingsStore::readWithWriteBack()
{
    // The last argument asks for the default to be stored when the key is missing. Here it is true
    // and the value appears on disk; for the next key it is false and nothing is written.
    QVERIFY(settingsGetBool(QStringLiteral("k_absent"), true, true));
    QCOMPARE(onDisk(QStringLiteral("k_absent")).toBool(), true);

    QVERIFY(!settingsGetBool(QStringLiteral("k_nowrite"), false, false));
    QVERIFY(!onDisk(QStringLiteral("k_nowrite")).isValid());

    // A stored value that differs from the default is never touched.
    settingsSetValue(QStringLiteral("k_false"), false);
    // The whole file is compared, not just the one value, so any rewrite that changes other
    // content shows up too. The stored false also has to win over the default true.
    const QByteArray before = fileBytes();
    QVERIFY(!settingsGetBool(QStringLiteral("k_false"), true, true));
    QCOMPARE(fileBytes(), before);
    QCOMPARE(settingsGetValue(QStringLiteral("k_false"), QVariant(), false).toBool(), false);
}

void TestSettingsStore::stringsAreTrimmed()
{
    settingsSetValue(QStringLiteral("s1"), QStringLiteral(" abc "));
    QCOMPARE(settingsGetString(QStringLiteral("s1"), QString(), false), QStringLiteral("abc"));
    // The default is trimmed both in the answer and in what is written back. The value "x" stays
    // in the store, and reopenUnderAnotherName looks for it later.
    QCOMPARE(settingsGetString(QStringLiteral("s2"), QStringLiteral(" x "), true), QStringLiteral("x"));
    QCOMPARE(onDisk(QStringLiteral("s2")).toString(), QStringLiteral("x"));
}

void TestSettingsStore::setOrRemove()
{
    QCOMPARE(settingsSetOrRemoveString(QStringLiteral("k"), QStringLiteral("  v  ")), S_OK);
    QCOMPARE(onDisk(QStringLiteral("k")).toString(), QStringLiteral("v"));
    // A string that is blank after trimming counts as empty and removes the key instead of storing
    // an empty value.
    QCOMPARE(settingsSetOrRemoveString(QStringLiteral("k"), QStringLiteral("   ")), S_OK);
    QVERIFY(!onDisk(QStringLiteral("k")).isValid());
}

void TestSettingsStore::encodedForm_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("decoded");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("blank") << QStringLiteral("   ") << QString();
    QTest::newRow("ascii") << QStringLiteral(" secret ") << QStringLiteral("secret");
    QTest::newRow("non-ascii") << QStringLiteral("Grüße 日本 ñ") << QStringLiteral("Grüße 日本 ñ");
}

void TestSettingsStore::encodedForm()
{
    QFETCH(QString, text);
    QFETCH(QString, decoded);
    const QString encoded = settingsEncodeText(text);
    QCOMPARE(encoded.isEmpty(), decoded.isEmpty());
    // Skipped for empty text, because every string contains the empty string and the check would
    // fail for no reason.
    if (!decoded.isEmpty())
        QVERIFY(!encoded.contains(decoded));
    QCOMPARE(settingsDecodeText(encoded), decoded);
}

void TestSettingsStore::protectedValueLivesInSecretService()
{
    const QString password = QStringLiteral("Pässw0rd-unique-4711");
    QString error;
    // Both the key and the value carry extra spaces; the reads below use the trimmed forms, so
    // both must have been trimmed before storing.
    QCOMPARE(settingsSetEncoded(QStringLiteral(" pref_acctPassword "), QStringLiteral("  ") + password, &error), S_OK);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(settingsGetEncoded(QStringLiteral("pref_acctPassword"), QStringLiteral("none")), password);

    // The keyring really holds it, under the organisation/application service and the key.
    const auto secret = SecretStore::Read(kService, QStringLiteral("pref_acctPassword"));
    QVERIFY2(secret.status == SecretStore::Status::Ok, qPrintable(secret.error));
    QCOMPARE(secret.value, password);

    const QByteArray ini = fileBytes();
    QVERIFY(!ini.contains(password.toUtf8()));
    QVERIFY(!ini.contains(settingsEncodeText(password).toUtf8()));
    QVERIFY(!onDisk(QStringLiteral("pref_acctPassword")).isValid());

    // An empty value is an empty item, not the default.
    QCOMPARE(settingsSetEncoded(QStringLiteral("pref_voipPin"), QString()), S_OK);
    QCOMPARE(settingsGetEncoded(QStringLiteral("pref_voipPin"), QStringLiteral("dflt")), QString());
}

void TestSettingsStore::legacyValueIsMigrated()
{
    const QString key = QStringLiteral("pref_voipPassword");
    // Clears any secret left under this key, so the first read finds nothing in the Secret Service
    // and has to turn to the file entry. That entry is planted with the plain setter, which does
    // not treat the key as protected.
    SecretStore::Remove(kService, key);
    settingsSetValue(key, settingsEncodeText(QStringLiteral("old-secret ü")));
    QVERIFY(onDisk(key).isValid());

    QCOMPARE(settingsGetEncoded(key, QString()), QStringLiteral("old-secret ü"));
    // The read that returned the value also moved it: the entry is gone from the file and the
    // secret is in the Secret Service, where the second read finds it.
    QVERIFY(!onDisk(key).isValid());
    QVERIFY(!fileBytes().contains(settingsEncodeText(QStringLiteral("old-secret ü")).toUtf8()));
    QCOMPARE(SecretStore::Read(kService, key).value, QStringLiteral("old-secret ü"));
    QCOMPARE(settingsGetEncoded(key, QString()), QStringLiteral("old-secret ü"));

    // Writing a protected key removes a legacy entry that is still there.
    settingsSetValue(QStringLiteral("proxyPassword"), settingsEncodeText(QStringLiteral("p1")));
    // The file still holds "p1" at this point. If it stayed there, an old password would remain in
    // the file beside the new one.
    QCOMPARE(settingsSetEncoded(QStringLiteral("proxyPassword"), QStringLiteral("p2")), S_OK);
    QVERIFY(!onDisk(QStringLiteral("proxyPassword")).isValid());
    QCOMPARE(settingsGetEncoded(QStringLiteral("proxyPassword"), QString()), QStringLiteral("p2"));
}

void TestSettingsStore::protectedDefault()
{
    // The item may not exist, so the result is not checked; what counts is that the read below
    // finds nothing and falls back to the trimmed default.
    SecretStore::Remove(kService, QStringLiteral("pref_acctAlias"));
    QCOMPARE(settingsGetEncoded(QStringLiteral("pref_acctAlias"), QStringLiteral(" Guest ")), QStringLiteral("Guest"));
}

void TestSettingsStore::reopenUnderAnotherName()
{
    QCOMPARE(settingsOpenApplication(QStringLiteral(" PanoptixOther ")), S_OK);
    QVERIFY(settingsFileName().endsWith(QStringLiteral("/Kestrix/PanoptixOther.conf")));
    // The other application has its own file, so "s2" is missing there and the default -1 comes
    // back. After the switch back, the "x" written by stringsAreTrimmed is found again.
    QCOMPARE(settingsGetInt(QStringLiteral("s2"), -1, false), -1);
    QCOMPARE(settingsOpenApplication(QStringLiteral("Panoptix")), S_OK);
    QCOMPARE(settingsGetString(QStringLiteral("s2"), QString(), false), QStringLiteral("x"));
}

// A reply handled while one secret is asked for could be a peer's next event: nothing of the
// asking thread runs until the answer is in, whether the Secret Service is asked or a held
// answer given.
void TestSettingsStore::secretWaitRunsNoEventOfItsThread()
{
    const QString key = QStringLiteral("pref_acctPassword");
    // The first round forgets the held answers and so asks the service; the second gets the answer
    // the first one left behind.
    for (bool fromService : {true, false}) {
        if (fromService)
            SecretStore::ForgetHeld();
        bool waiting = true;
        bool ranInside = false;
        bool ran = false;
        // Due at once, so it would fire inside the read if the read ran this thread's event loop.
        // It notes whether the read was still going on at that moment.
        QTimer::singleShot(0, [&] {
            ran = true;
            ranInside = waiting;
        });
        const SecretStore::Answer answer = SecretStore::Read(kService, key);
        waiting = false;
        // A missing item would do as well, since the test is about the waiting and not the value;
        // only a failed request would make it meaningless.
        QVERIFY2(answer.status != SecretStore::Status::Failed, qPrintable(answer.error));
        QVERIFY(!ranInside);
        // Runs the event loop until the timer has fired. This must happen before the round ends,
        // because the timer writes to local variables of this round.
        QTRY_VERIFY(ran);
    }
}

// A value read once is held for the run: another program's change does not show, and what this
// process writes or removes is what it reads back. Forgotten, a read asks the service again.
void TestSettingsStore::heldAnswers()
{
    const QString key = QStringLiteral("pref_acctTitle");
    QCOMPARE(SecretStore::Write(kService, key, QStringLiteral("held")).status, SecretStore::Status::Ok);
    QCOMPARE(SecretStore::Read(kService, key).value, QStringLiteral("held"));
    QVERIFY(writeElsewhere(key, QStringLiteral("changed")));
    QCOMPARE(SecretStore::Read(kService, key).value, QStringLiteral("held"));
    QCOMPARE(settingsGetEncoded(key, QString()), QStringLiteral("held"));

    QCOMPARE(SecretStore::Write(kService, key, QStringLiteral("mine")).status, SecretStore::Status::Ok);
    QCOMPARE(SecretStore::Read(kService, key).value, QStringLiteral("mine"));
    QVERIFY(SecretStore::Remove(kService, key).status != SecretStore::Status::Failed);
    QVERIFY(writeElsewhere(key, QStringLiteral("later")));
    // The removal is held as an answer too, so the key stays missing for this process although the
    // other program has since written "later".
    QCOMPARE(SecretStore::Read(kService, key).status, SecretStore::Status::NotFound);

    SecretStore::ForgetHeld();
    const SecretStore::Answer fresh = SecretStore::Read(kService, key);
    QCOMPARE(fresh.status, SecretStore::Status::Ok);
    QCOMPARE(fresh.value, QStringLiteral("later"));
    SecretStore::Remove(kService, key);
}

void TestSettingsStore::severalThreads()
{
    constexpr int kThreads = 4;
    constexpr int kRounds = 50;
    std::vector<std::unique_ptr<QThread>> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The loop variable is captured by value, since it changes while the thread runs. Each
        // thread writes a key of its own, and all of them race to write back a default for one
        // shared key.
        threads.emplace_back(QThread::create([t] {
            const QString key = QStringLiteral("thread_%1").arg(t);
            for (int i = 0; i < kRounds; ++i) {
                settingsSetValue(key, i);
                settingsGetInt(QStringLiteral("shared"), t, true);
            }
        }));
        threads.back()->start();
    }
    for (auto& thread : threads)
        QVERIFY(thread->wait(30000));
    // Each thread ends on its last round, so 49 must be on disk under its key. The shared key may
    // hold the default of any of the threads, so it is only checked for being there.
    for (int t = 0; t < kThreads; ++t)
        QCOMPARE(onDisk(QStringLiteral("thread_%1").arg(t)).toInt(), kRounds - 1);
    QVERIFY(onDisk(QStringLiteral("shared")).isValid());
}

// Another client that hangs in the middle of a write keeps the file's lock: writes here are refused
// within a moment and say why, the store opens and answers what the file holds, and once the lock
// is let go the next write lands.
void TestSettingsStore::lockHeldByAHungWriter()
{
    const QString key = QStringLiteral("pref_locked");
    QCOMPARE(settingsSetValue(key, 1), S_OK);
    // The same lock file name the store's writes use. Holding it here stands in for the hung
    // client, and a wait of zero makes the test fail at once if something else has it.
    QLockFile hung(settingsFileName() + QStringLiteral(".lock"));
    QVERIFY(hung.tryLock(0));
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(settingsSetValue(key, 2), E_FAIL);
    QVERIFY2(settingsWriteError().contains(QStringLiteral("is in use by")), qPrintable(settingsWriteError()));
    QCOMPARE(settingsSetValues({{key, 3}}), E_FAIL);
    QCOMPARE(settingsRemove(key), E_FAIL);
    // The refused writes of 2 and 3 and the refused removal must not linger in memory: the store
    // goes on answering 1, also after it is closed and opened again.
    QCOMPARE(settingsGetInt(key, 0, false), 1);
    QCOMPARE(settingsOpen(), S_OK);
    QCOMPARE(settingsGetInt(key, 0, false), 1);
    QCOMPARE(settingsClose(), S_OK);
    QCOMPARE(settingsOpen(), S_OK);
    // A second or so for the first write, none for the later ones: a start says what it must in time.
    QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(onDisk(key).toInt(), 1);

    hung.unlock();
    QCOMPARE(settingsSetValue(key, 4), S_OK);
    QCOMPARE(onDisk(key).toInt(), 4);
    QCOMPARE(settingsRemove(key), S_OK);
}

void TestSettingsStore::unwritableStoreDoesNotOpen()
{
    const QString file = settingsFileName();
    const QString folder = QFileInfo(file).absolutePath();
    // Closed before its folder is deleted, so the store holds nothing that it could write back
    // into the folder later.
    QCOMPARE(settingsClose(), S_OK);
    QVERIFY(QDir(folder).removeRecursively());
    // A file where the store's folder belongs: nothing can be written there.
    QFile blocker(folder);
    // Opening for writing creates an empty file under the folder's name, so the folder cannot be
    // made again until this file is removed.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QCOMPARE(settingsOpen(), E_FAIL);
    QCOMPARE(settingsSetValue(QStringLiteral("k"), 1), E_FAIL);
    QVERIFY(QFile::remove(folder));
    QCOMPARE(settingsOpen(), S_OK);
}

void TestSettingsStore::fullDiskKeepsTheFile_data()
{
    QTest::addColumn<qint64>("room");
    QTest::newRow("not a byte left") << qint64(0);
    // Room for the settings library's lock file only: its new file is cut in the last flush.
    QTest::newRow("one page left") << qint64(4096);
}

// On a disk that fills up the settings file keeps every earlier value byte for byte, through the
// failed write and the closing at exit; the failed write says so and the store reads the file.
void TestSettingsStore::fullDiskKeepsTheFile()
{
    QFETCH(qint64, room);
    // The name is empty when no store is open, for instance if an earlier test stopped halfway;
    // the store is then opened first, as the path is needed below.
    if (settingsFileName().isEmpty())
        QCOMPARE(settingsOpen(), S_OK);
    const QString file = settingsFileName();
    // Reads the raw bytes instead of parsed values, so a change in order or layout is noticed as
    // well.
    auto bytesOnDisk = [&file] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // The store is closed before the small disk takes the place of its folder, and opened again
    // inside the block, so that it works on that disk from the start.
    QCOMPARE(settingsClose(), S_OK);
    {
        KxTest::FullDisk disk(QFileInfo(file).absolutePath());
        if (!disk.mounted()) {
            // QSKIP leaves the function at once, so the store is opened again first; the next row
            // and cleanupTestCase count on it being open.
            QCOMPARE(settingsOpen(), S_OK);
            QSKIP(qPrintable(disk.reason()));
        }
        QCOMPARE(settingsOpen(), S_OK);
        QCOMPARE(settingsFileName(), file);
        QVector<QPair<QString, QVariant>> values;
        for (int i = 0; i < 40; ++i)
            values.append({QStringLiteral("pref_kept%1").arg(i), QStringLiteral("value %1 of the earlier file").arg(i)});
        QCOMPARE(settingsSetValues(values), S_OK);
        QCOMPARE(settingsSetValue(QStringLiteral("custom_webserver_url"), QStringLiteral("https://a.example")), S_OK);
        const QByteArray earlier = bytesOnDisk();
        QVERIFY(earlier.contains("pref_kept39"));
        QVERIFY(settingsWriteError().isEmpty());

        QVERIFY(disk.fill(room));
        // The new address is as long as the old one, so the file would not grow. The write still
        // fails, because the new content needs room of its own while the earlier file is kept.
        QCOMPARE(settingsSetValue(QStringLiteral("custom_webserver_url"), QStringLiteral("https://b.example")), E_FAIL);
        QVERIFY2(settingsWriteError().contains(file), qPrintable(settingsWriteError()));
        QCOMPARE(bytesOnDisk(), earlier);
        // The value that could not be saved is dropped from memory too, so the store and the file
        // agree on the old address.
        QCOMPARE(settingsGetString(QStringLiteral("custom_webserver_url"), QString(), false),
                 QStringLiteral("https://a.example"));
        QCOMPARE(settingsRemove(QStringLiteral("pref_kept3")), E_FAIL);
        QCOMPARE(settingsClose(), S_OK);
        // Closing must not try the failed write or the failed removal again in a way that damages
        // the file.
        QCOMPARE(bytesOnDisk(), earlier);
        // The settings file is the only one left in the folder: no lock file and no half-written
        // copy stays behind.
        QCOMPARE(QDir(QFileInfo(file).absolutePath()).entryList(QDir::Files), QStringList{QFileInfo(file).fileName()});

        // With room again the next write lands.
        disk.empty();
        QCOMPARE(settingsOpen(), S_OK);
        QCOMPARE(settingsSetValue(QStringLiteral("custom_webserver_url"), QStringLiteral("https://b.example")), S_OK);
        QCOMPARE(onDisk(QStringLiteral("custom_webserver_url")).toString(), QStringLiteral("https://b.example"));
        QCOMPARE(onDisk(QStringLiteral("pref_kept39")).toString(), QStringLiteral("value 39 of the earlier file"));
        // Closed before the block ends and the disk goes away; the open after the block uses the
        // ordinary folder again.
        QCOMPARE(settingsClose(), S_OK);
    }
    QCOMPARE(settingsOpen(), S_OK);
}

void TestSettingsStore::cleanupTestCase()
{
    // Results are not checked, since a key may be missing if its test did not get far enough to
    // store it.
    for (const char* key : {"pref_acctPassword", "pref_voipPin", "pref_voipPassword", "proxyPassword"})
        SecretStore::Remove(kService, QString::fromLatin1(key));
    QCOMPARE(settingsClose(), S_OK);
    QCOMPARE(settingsSetValue(QStringLiteral("k"), 1), E_FAIL);
}

int main(int argc, char** argv)
{
    // Decided before anything else: the writer keeps the environment inherited from the test run
    // that started it, and so skips the isolation step and the tests.
    if (qEnvironmentVariableIsSet(kElsewhereVariable))
        return writeAsAnotherProgram(argc, argv);
    // Comes before the application object and the store, so the settings paths are worked out from
    // the isolated home and not the user's own.
    KxTest::isolateHome();
    QApplication app(argc, argv);
    TestSettingsStore tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_settingsstore.moc"
