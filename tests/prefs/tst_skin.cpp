/*
 * Checks which skin a key leads to and where the key comes from when nobody passes one. init()
 * clears the stored skin, host and account settings before each test and row, because a Skin reads
 * stored settings while it is being built. keyInForce() then stores its row's values and compares
 * the static lookup with a newly built Skin; the other tests start from empty settings and pass
 * their keys in themselves.
 */
#include "prefs/skin.h"

#include "core/services/settingsstore.h"

#include "tests/support/isolatedhome.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// The leftmost character is flag 0: "00110110010" has flags 2, 3, 5, 6 and 9 on. The length
// follows FlagCount, so a new flag changes the expected string of every row in select_data().
QString switches(const Skin& skin)
{
    QString s;
    for (int i = 0; i < CSkinInfo::FlagCount; ++i)
        s += skin.Flag(i) ? QLatin1Char('1') : QLatin1Char('0');
    return s;
}

} // namespace

using namespace KX;

class TestSkin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(settingsOpenApplication(QStringLiteral("PanoptixTestSkin")), S_OK); }
    void init();

    void select_data();
    void select();
    void selectionSignals();
    void displayName_data();
    void displayName();
    void keyInForce_data();
    void keyInForce();
};

void TestSkin::init()
{
    for (const char* key : {"pref_acctSkin", "file__skin", "file__host", "pref_acctHost"})
        settingsRemove(QLatin1String(key));
    settingsRemoveEncoded(QStringLiteral("pref_acctUsername"));
}

void TestSkin::select_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("displayName");
    QTest::addColumn<QString>("switches");
    QTest::newRow("blanks and capitals") << QStringLiteral(" WRF ") << "wrf" << "WRF" << "00110110010";
    QTest::newRow("marlo") << QStringLiteral("marlo") << "marlo" << "Marlowfern" << "11011111000";
    QTest::newRow("empty") << QString() << "pz" << "PZ5" << "11011111100";
    QTest::newRow("unknown") << QStringLiteral("acme") << "pz" << "PZ5" << "11011111100";
}

void TestSkin::select()
{
    QFETCH(QString, key);
    Skin skin;
    skin.SelectSkin(key);
    QTEST(skin.CurrentKey(), "current");
    QTEST(skin.Current().displayName, "displayName");
    QTEST(switches(skin), "switches");
    QCOMPARE(skin.Current().product, QStringLiteral("PZ5"));
}

void TestSkin::selectionSignals()
{
    Skin skin; // the first selection emitted before anyone could listen
    QCOMPARE(skin.CurrentKey(), QStringLiteral("pz"));
    QSignalSpy spy(&skin, &Skin::SignalNewSkin);
    // "PZ" comes down to the key already selected, so nothing is emitted. Next "wrf" is a real
    // change and "WRF " is the same key again, which makes one signal for the three calls.
    skin.SelectSkin(QStringLiteral("PZ"));
    QCOMPARE(spy.count(), 0);
    skin.SelectSkin(QStringLiteral("wrf"));
    skin.SelectSkin(QStringLiteral("WRF "));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(Skin::Instance(), &skin);
    QVERIFY(skin.WhiteboardAlways());
}

void TestSkin::displayName_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::newRow("marlo") << QStringLiteral("marlo") << QStringLiteral("Marlowfern");
    QTest::newRow("capital") << QStringLiteral("Marlo") << QStringLiteral("Marlowfern");
    QTest::newRow("empty") << QString() << QStringLiteral("PZ5");
    // Unlike select(), where an unknown key falls back to "pz", the name lookup hands the key back
    // with its capital intact.
    QTest::newRow("unknown kept") << QStringLiteral("Acme") << QStringLiteral("Acme");
}

void TestSkin::displayName()
{
    QFETCH(QString, key);
    Skin skin;
    QTEST(skin.SkinDisplayName(key), "name");
}

void TestSkin::keyInForce_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QVariant>("accountSkin");
    QTest::addColumn<QVariant>("fileSkin");
    QTest::addColumn<QString>("key");
    QTest::newRow("fresh") << QString() << QVariant() << QVariant() << "pz";
    // With no user the installation's key decides, although the account's "marlo" is stored too.
    // With a user only the account's key counts: a missing or blank one gives "pz", not the "wrf"
    // of the installation.
    QTest::newRow("installation") << QString() << QVariant("marlo") << QVariant("WRF") << "wrf";
    QTest::newRow("account without skin") << "ann" << QVariant() << QVariant("wrf") << "pz";
    QTest::newRow("account blank skin") << "ann" << QVariant("   ") << QVariant("wrf") << "pz";
    QTest::newRow("account WRF") << "ann" << QVariant("WRF") << QVariant("marlo") << "wrf";
}

void TestSkin::keyInForce()
{
    QFETCH(QString, user);
    QFETCH(QVariant, accountSkin);
    QFETCH(QVariant, fileSkin);
    QFETCH(QString, key);
    if (!user.isEmpty())
        QCOMPARE(settingsSetEncoded(QStringLiteral("pref_acctUsername"), user), S_OK);
    // An invalid QVariant leaves the key out of the store, which is a different case from the row
    // that stores blanks.
    if (accountSkin.isValid())
        settingsSetValue(QStringLiteral("pref_acctSkin"), accountSkin);
    if (fileSkin.isValid())
        settingsSetValue(QStringLiteral("file__skin"), fileSkin);
    QCOMPARE(Skin::CurrentSkinKey(), key);
    Skin skin;
    QCOMPARE(skin.CurrentKey(), key);
    // Whoever compares a stored key with an edition sees the same form the selection uses.
    QCOMPARE(Skin::IsEdition(Skin::CurrentSkinKey(), QStringLiteral("wrf")), key == QLatin1String("wrf"));
}

KX_TEST_MAIN_ISOLATED(TestSkin)
#include "tst_skin.moc"
