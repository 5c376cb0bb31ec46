/*
 * Checks how a string of option letters is parsed, and how its source, command line or link,
 * decides what the letters may do. Options keeps its state statically, so the tests share it and
 * init() clears it before each one. The tests then call SetOptions() and ask the query methods,
 * and for auto-share also the settings store.
 */
#include "prefs/options.h"

#include "core/services/settingsstore.h"

#include "tests/support/isolatedhome.h"

#include <QtTest>

using namespace KX;

class TestOptions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(settingsOpenApplication(QStringLiteral("PanoptixTestOptions")), S_OK); }
    void init();

    void test_data();
    void test();
    void autoShareKeepsSettingOnlyFromTheCommandLine_data();
    void autoShareKeepsSettingOnlyFromTheCommandLine();
    void autoAcceptFromALinkNeedsConsent();
};

// The stored auto-share choice has to go as well, because it outlives Options::Reset() and would
// decide the next row's result.
void TestOptions::init()
{
    Options::Reset();
    settingsRemove(QStringLiteral("pref_autoShare_pz5"));
}

// The state is -1 for a letter that does not occur, 0 for one switched off and 1 for one switched
// on.
void TestOptions::test_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<char>("letter");
    QTest::addColumn<int>("state");
    QTest::newRow("empty") << QString() << 'v' << -1;
    QTest::newRow("v-") << QStringLiteral("v-") << 'v' << 0;
    QTest::newRow("V- lower-cased") << QStringLiteral("V-") << 'v' << 0;
    QTest::newRow("minus wins") << QStringLiteral("v+v-") << 'v' << 0;
    QTest::newRow("plus") << QStringLiteral("v+") << 'v' << 1;
    QTest::newRow("after another letter") << QStringLiteral("dv") << 'v' << 1;
    QTest::newRow("d-") << QStringLiteral("d-") << 'd' << 0;
    // The minus belongs to the letter before it: in "d-s" d is off and s, having no sign, is on.
    QTest::newRow("letter after a minus") << QStringLiteral("d-s") << 's' << 1;
    QTest::newRow("absent") << QStringLiteral("d-") << 'v' << -1;
}

void TestOptions::test()
{
    QFETCH(QString, options);
    QFETCH(char, letter);
    Options::SetOptions(options, Options::Source::CommandLine);
    QTEST(Options::Test(letter), "state");
    // The string comes back whole and lower-cased, signs included, so "V-" reads "v-".
    QCOMPARE(Options::GetOptionString(), options.toLower());
}

// An invalid QVariant in "stored" means that nothing may have been written. The test passes true
// to AutoShareDesktop(), so rows without the letter d expect true.
void TestOptions::autoShareKeepsSettingOnlyFromTheCommandLine_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<bool>("fromLink");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("autoShare");
    QTest::newRow("d") << QStringLiteral("d") << false << QVariant(true) << true;
    QTest::newRow("d+") << QStringLiteral("d+") << false << QVariant(true) << true;
    QTest::newRow("d-") << QStringLiteral("d-") << false << QVariant(false) << false;
    QTest::newRow("no d") << QStringLiteral("v-") << false << QVariant() << true;
    QTest::newRow("empty") << QString() << false << QVariant() << true;
    // From a link the letter counts for this run only.
    QTest::newRow("link d-") << QStringLiteral("d-") << true << QVariant() << false;
    // Together with the row above: the letter decides the result, but the store stays untouched.
    QTest::newRow("link d") << QStringLiteral("d") << true << QVariant() << true;
}

void TestOptions::autoShareKeepsSettingOnlyFromTheCommandLine()
{
    QFETCH(QString, options);
    QFETCH(bool, fromLink);
    QFETCH(QVariant, stored);
    Options::SetOptions(options, fromLink ? Options::Source::Link : Options::Source::CommandLine);
    // The invalid default tells an absent key from a stored false; toBool() would give false for
    // both.
    const QVariant onDisk = settingsGetValue(QStringLiteral("pref_autoShare_pz5"), QVariant(), false);
    QCOMPARE(onDisk.isValid(), stored.isValid());
    if (stored.isValid())
        QCOMPARE(onDisk.toBool(), stored.toBool());
    // With no stored choice of its own the run shares as the letter says, else as the user chose.
    QTEST(Options::AutoShareDesktop(true), "autoShare");
}

void TestOptions::autoAcceptFromALinkNeedsConsent()
{
    // On the command line the letter is enough by itself, with no consent to ask for.
    Options::SetOptions(QStringLiteral("s"), Options::Source::CommandLine);
    QVERIFY(Options::AutoAcceptSupport());
    QVERIFY(!Options::NeedsAutoAcceptConsent());

    Options::SetOptions(QStringLiteral("s"), Options::Source::Link);
    // From a link the letter still counts as on, but support is not accepted until consent is
    // given. Code that acts on it has to ask AutoAcceptSupport(), not IsOn().
    QVERIFY(Options::IsOn('s'));
    QVERIFY(!Options::AutoAcceptSupport());
    QVERIFY(Options::NeedsAutoAcceptConsent());
    Options::SetAutoAcceptConsent(true);
    QVERIFY(Options::AutoAcceptSupport());
    QVERIFY(!Options::NeedsAutoAcceptConsent());

    // A later link asks again.
    Options::SetOptions(QStringLiteral("sm"), Options::Source::Link);
    // The consent given above does not carry over to a new link, even though it repeats the s. The
    // m beside it takes effect without any consent.
    QVERIFY(!Options::AutoAcceptSupport());
    QVERIFY(Options::MinimizeOnStartup());
}

KX_TEST_MAIN_ISOLATED(TestOptions)
#include "tst_options.moc"
