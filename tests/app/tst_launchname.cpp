/*
 * Checks how a launch text, typed on the command line or handed in from outside, becomes an access
 * code with option letters, a profile switch or a refusal, along with the start-up words, the
 * program paths and the account fields. The calls under test leave results in process-wide state
 * and in the settings store, so the checks read those back besides the return value. init() puts
 * the options, the flags and a list of keys back first, and the profile test, which moves to
 * another store, has to return to the suite's own at its end.
 */
#include "app/launchname.h"

#include "prefs/options.h"
#include "prefs/skin.h"

#include "core/services/dialoghelpers.h"
#include "core/services/settingsstore.h"

#include "tests/support/boxanswerer.h"
#include "tests/support/isolatedhome.h"

#include <QtTest>

using namespace KX;

// Qt Test runs initTestCase() once, then init() before each test function and, where there is a
// data table, before each of its rows. A row therefore cannot build on what an earlier one set.
class TestLaunchName : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void parse_data();
    void parse();
    void dottedQuad_data();
    void dottedQuad();
    void profileSwitch_data();
    void profileSwitch();
    void commandWords_data();
    void commandWords();
    void paths();
    void accountEmailAndAlias();
};

void TestLaunchName::initTestCase()
{
    // profileSwitch() opens this same name again when it is done, so the two must change together.
    QCOMPARE(settingsOpenApplication(QStringLiteral("PanoptixTestLaunch")), S_OK);
}

void TestLaunchName::init()
{
    // Options and flags outlive a row: without the reset, the "s" of one row could still be there
    // in a later row that expects no letters.
    Options::Reset();
    startupFlags() = StartupFlags();
    // A test that stores a key not listed here has to remove it itself, as accountEmailAndAlias()
    // does.
    for (const char* key : {"custom_dataIp", "custom_dataGuid", "file__module", "file__host", "file__skin", "file__xps",
                            "pref_autoShare_pz5"})
        settingsRemove(QLatin1String(key));
}

// "store" and "commandLine" are the inputs beside the text. "launch" is expected both as the
// return value and from GetLaunchText(), and "options" is what the option letters must be
// afterwards.
void TestLaunchName::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("store");
    QTest::addColumn<bool>("commandLine");
    QTest::addColumn<QString>("launch");
    QTest::addColumn<QString>("options");
    QTest::newRow("link with options") << "panoptix://123?v-" << true << false << "panoptix:123" << "v-";
    // With store off the code comes back bare, "123" and not "panoptix:123". The bar starts the
    // option letters just as the question mark does.
    QTest::newRow("capital scheme, bar") << "PANOPTIX:123|s" << false << false << "123" << "s";
    QTest::newRow("bare code") << "98765" << true << true << "panoptix:98765" << "";
    QTest::newRow("empty") << "" << true << true << "" << "";
    // 1*16777216 + 2*65536 + 3*256 + 4 = 16909060.
    QTest::newRow("dotted") << "1.2.3.4" << true << false << "panoptix:16909060" << "";
    // 200*16777216 + 65536 + 256 + 1 = 3355508993, which a signed 32-bit sum would turn negative.
    QTest::newRow("dotted above 2^31") << "200.1.1.1" << true << false << "panoptix:3355508993" << "";
    QTest::newRow("dotted part above 255") << "1.2.3.256" << true << true << "" << "";
    // The first part is 2^32. Cut to 32 bits it would be 0, and the text would pass as 0.1.1.1.
    QTest::newRow("dotted overflowing") << "4294967296.1.1.1" << true << true << "" << "";
    // Texts from outside that are not an access code configure nothing.
    QTest::newRow("link config option") << "panoptix:c=dataip|1.2.3.4" << true << false << "" << "";
    QTest::newRow("link config word") << "panoptix:config12345" << true << false << "" << "";
    QTest::newRow("link profile") << "panoptix:user-foo-host-wrf" << true << false << "" << "";
    // One unknown letter refuses the whole text, the valid code 123 included.
    QTest::newRow("link foreign letters") << "panoptix:123?x" << true << false << "" << "";
    // In a regular expression "$" also matches before a final line feed, so a check built on it
    // alone would let this text through.
    QTest::newRow("link code with line end") << "panoptix:123\n" << true << false << "" << "";
    QTest::newRow("link letters with line end") << "panoptix:123?v\n" << true << false << "" << "";
    QTest::newRow("command line config") << "config12345" << false << true << "config12345" << "";
    // A refused text leaves the run's option letters as they were.
    QTest::newRow("link profile with letters") << "panoptix:user-foo-host?v" << true << false << "" << "";
    QTest::newRow("link word with letters") << "panoptix:config1|s" << true << false << "" << "";
    // Thirty digits are the longest code accepted here, and the next row is one over. Neither fits
    // a 64-bit integer, so a code has to be handled as text.
    QTest::newRow("link code of 30 digits") << "panoptix:" + QString(30, QLatin1Char('7')) + "?s" << true << false
                                            << "panoptix:" + QString(30, QLatin1Char('7')) << "s";
    QTest::newRow("link code of 31 digits") << "panoptix:" + QString(31, QLatin1Char('7')) + "?s" << true << false
                                            << "" << "";
    QTest::newRow("link of a million digits") << QString(1000000, QLatin1Char('1')) << true << false << "" << "";
}

void TestLaunchName::parse()
{
    QFETCH(QString, text);
    QFETCH(bool, store);
    QFETCH(bool, commandLine);
    const QString result =
        ParseLaunchName(text, store, commandLine ? LaunchSource::CommandLine : LaunchSource::Outside);
    QTEST(result, "launch");
    QCOMPARE(GetLaunchText(), result);
    QTEST(Options::GetOptionString(), "options");
    // The source says who set the letters, so it is compared just in the rows that have some.
    if (!Options::GetOptionString().isEmpty())
        QCOMPARE(Options::GetSource() == Options::Source::CommandLine, commandLine);
    // The "c=dataip" row would show up under this key if it were obeyed, and the "user-foo-host"
    // rows under the next one, since a profile switch stores "file__module".
    QVERIFY(!settingsGetValue(QStringLiteral("custom_dataIp"), QVariant(), false).isValid());
    QVERIFY(!settingsGetValue(QStringLiteral("file__module"), QVariant(), false).isValid());
}

void TestLaunchName::dottedQuad_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<quint64>("number");
    QTest::newRow("1.2.3.4") << "1.2.3.4" << true << quint64(16909060);
    QTest::newRow("255.255.255.255") << "255.255.255.255" << true << quint64(4294967295u);
    QTest::newRow("128.0.0.0") << "128.0.0.0" << true << quint64(2147483648u);
    QTest::newRow("256.0.0.0") << "256.0.0.0" << false << quint64(0);
    // Twenty digits exceed even 64 bits, so the part must be refused on conversion and not merely
    // by a comparison with 255.
    QTest::newRow("huge part") << "99999999999999999999.1.1.1" << false << quint64(0);
    QTest::newRow("three parts") << "1.2.3" << false << quint64(0);
}

void TestLaunchName::dottedQuad()
{
    QFETCH(QString, text);
    quint64 number = 0;
    QTEST(DottedQuadToNumber(text, &number), "ok");
    // For a refused text the table expects 0, the value set above: no partial sum may be left
    // behind.
    QTEST(number, "number");
}

void TestLaunchName::profileSwitch_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("application");
    QTest::addColumn<QVariant>("host");
    QTest::addColumn<QString>("skin");
    QTest::newRow("full") << "user-foo-host-WRF" << "Panoptix-foo" << QVariant(true) << "wrf";
    // An invalid QVariant stands for a "file__host" that must stay unset, as distinct from one
    // stored as false.
    QTest::newRow("default") << "user-default" << "Panoptix" << QVariant() << "pz";
    // The last dash is followed by no skin name, which falls back to "pz".
    QTest::newRow("guest, empty skin") << "USER-bar-guest-" << "Panoptix-bar" << QVariant(false) << "pz";
}

void TestLaunchName::profileSwitch()
{
    QFETCH(QString, text);
    QFETCH(QString, application);
    QFETCH(QVariant, host);
    QFETCH(QString, skin);
    // Built before the parse, so CurrentKey() below has to follow a switch made after
    // construction.
    Skin editions;
    QCOMPARE(ParseLaunchName(text, true, LaunchSource::CommandLine), QString());
    // The leading slash makes this a match of the whole file name, such as "/Panoptix-foo.conf".
    QVERIFY(settingsFileName().endsWith(QLatin1Char('/') + application + QStringLiteral(".conf")));
    QCOMPARE(settingsGetString(QStringLiteral("file__module"), QString(), false), QStringLiteral("pz4"));
    const QVariant storedHost = settingsGetValue(QStringLiteral("file__host"), QVariant(), false);
    QCOMPARE(storedHost.isValid(), host.isValid());
    if (host.isValid())
        QCOMPARE(storedHost.toBool(), host.toBool());
    QCOMPARE(editions.CurrentKey(), skin);
    QCOMPARE(settingsGetString(QStringLiteral("file__xps"), QString(), false), editions.Current().webHost);
    // The parse left another profile's store open and init() does not reopen this one, so later
    // rows would otherwise work on the wrong file.
    QCOMPARE(settingsOpenApplication(QStringLiteral("PanoptixTestLaunch")), S_OK);
}

void TestLaunchName::commandWords_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("goOn");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("box");
    QTest::newRow("OPEN") << "OPEN" << true << "" << QVariant() << false;
    QTest::newRow("upgrade") << "upgrade" << true << "" << QVariant() << false;
    QTest::newRow("runasadmin") << "runasadmin" << true << "" << QVariant() << false;
    QTest::newRow("dump") << "dump" << false << "" << QVariant() << false;
    QTest::newRow("unknown") << "frobnicate" << false << "" << QVariant() << false;
    QTest::newRow("testserverX") << "testserverX" << false << "custom_dataGuid" << QVariant("2") << false;
    QTest::newRow("dataip") << "dataip| 10.1.2.3 " << false << "custom_dataIp" << QVariant("10.1.2.3") << true;
    // init() has removed the key, so an invalid QVariant here means that an empty address is not
    // stored as an empty string.
    QTest::newRow("dataip empty") << "DATAIP|" << false << "custom_dataIp" << QVariant() << true;
    QTest::newRow("dataguid") << "dataguid|abc" << false << "custom_dataGuid" << QVariant("abc") << true;
    QTest::newRow("help") << "help" << false << "" << QVariant() << true;
}

void TestLaunchName::commandWords()
{
    QFETCH(QString, word);
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(bool, box);
    // The answer is arranged before the call, because a box waiting for the user would hold
    // CommandLineCommand() up.
    if (box)
        KxTest::answerWith(QMessageBox::Ok);
    QTEST(CommandLineCommand(word), "goOn");
    if (!key.isEmpty()) {
        const QVariant v = settingsGetValue(key, QVariant(), false);
        // Validity comes first: toString() gives an empty text for a missing value and for a
        // stored empty one alike.
        QCOMPARE(v.isValid(), stored.isValid());
        if (stored.isValid())
            QCOMPARE(v.toString(), stored.toString());
    }
    if (word == QLatin1String("runasadmin"))
        QVERIFY(startupFlags().runAsAdmin && !startupFlags().runAsUser);
}

void TestLaunchName::paths()
{
    SetProgramPaths(QStringLiteral("/opt/kluvx/Panoptix.app/Contents/MacOS/Panoptix"));
    QCOMPARE(GetExecutableName(), QStringLiteral("Panoptix"));
    QCOMPARE(GetAppDirectory(true), QStringLiteral("/opt/kluvx/Panoptix.app/Contents/MacOS/"));
    // Inside a bundle the install directory lies above the folder that holds it: from
    // /opt/kluvx/Panoptix.app up to /opt/. The plain program further down gets its own folder.
    QCOMPARE(GetInstallDirectory(true), QStringLiteral("/opt/"));
    QCOMPARE(GetExecutablePath(false), QStringLiteral("\\opt\\kluvx\\Panoptix.app\\Contents\\MacOS\\Panoptix"));
    SetProgramPaths(QStringLiteral("/usr/lib/panoptix/panoptix"));
    QCOMPARE(GetInstallDirectory(true), QStringLiteral("/usr/lib/panoptix/"));
}

void TestLaunchName::accountEmailAndAlias()
{
    QStringList handed;
    AccountLinks links;
    // Returns an address other than the one passed in, so the checks can tell which of the two
    // gets stored.
    links.setEmailIfEmpty = [&handed](const QString& email) {
        handed << email;
        return QStringLiteral("kept@example.org");
    };
    SetAccountLinks(links);
    SetAccountEmail(QStringLiteral("  new@example.org "));
    QCOMPARE(handed, QStringList{QStringLiteral("new@example.org")});
    // What the client holds is stored, as a protected value.
    QCOMPARE(settingsGetEncoded(QStringLiteral("pref_acctEMail"), QString()), QStringLiteral("kept@example.org"));
    // A plain lookup of the same key must find nothing, or the address would also sit there
    // unprotected.
    QVERIFY(!settingsGetValue(QStringLiteral("pref_acctEMail"), QVariant(), false).isValid());
    SetAccountAlias(QStringLiteral("   "));
    QCOMPARE(settingsGetEncoded(QStringLiteral("pref_acctAlias"), QString()), QStringLiteral("Guest"));
    // A name once given stays when the next join leaves the name empty.
    SetAccountAlias(QStringLiteral(" Gina "));
    QCOMPARE(settingsGetEncoded(QStringLiteral("pref_acctAlias"), QString()), QStringLiteral("Gina"));
    SetAccountAlias(QString());
    QCOMPARE(settingsGetEncoded(QStringLiteral("pref_acctAlias"), QString()), QStringLiteral("Gina"));
    // The lambda refers to the local list, so the links are emptied before that list goes out of
    // scope.
    SetAccountLinks(AccountLinks());
    settingsRemoveEncoded(QStringLiteral("pref_acctEMail"));
    settingsRemoveEncoded(QStringLiteral("pref_acctAlias"));
}

KX_TEST_MAIN_ISOLATED(TestLaunchName)
#include "tst_launchname.moc"
