// The window's plain texts and numbers: the account line of the call report, the interface scale
// of a DPI, and the one-shot version override.
#include "mainwindow/accounttypetext.h"
#include "mainwindow/pz4.h"
#include "server/caccountinfo.h"

#include "core/services/appversion.h"
#include "core/services/settingsstore.h"

#include "tests/support/isolatedhome.h"

#include <QtTest>

// Checks version, account and scale results against literal expected values. Qt Test runs the
// slots in declaration order and calls each test once per row of its _data slot, so the version
// check has to stay at the top. The other two tests share no state and only compare a function's
// result with the row.
class TestPz4Texts : public QObject
{
    Q_OBJECT

private slots:
    void versionOverrideIsReadOnce();
    void accountTypeText_data();
    void accountTypeText();
    void dpiScale_data();
    void dpiScale();
};

// First in the process: the version is fixed by the first query.
void TestPz4Texts::versionOverrideIsReadOnce()
{
    QCOMPARE(settingsOpen(), KX::S_OK);
    const QString key = QStringLiteral("version");
    settingsSetValue(key, QStringLiteral("9.8.7.6"));
    QCOMPARE(GetAppVersion(), QStringLiteral("9.8.7.6"));
    // The invalid default tells a missing key from a stored one: the first query has used the
    // override up. The next query must therefore answer from memory.
    QVERIFY(!settingsGetValue(key, QVariant(), false).isValid());
    QCOMPARE(GetAppVersion(), QStringLiteral("9.8.7.6"));
    QVERIFY(GetVersionText().startsWith(QLatin1String("PZ9.8.7.6 on ")));
    settingsClose();
}

void TestPz4Texts::accountTypeText_data()
{
    QTest::addColumn<CAccountInfo>("account");
    QTest::addColumn<QString>("text");

    // Base record for the staff and unvalidated rows, which copy it; a change here shifts their
    // expected texts too.
    CAccountInfo full;
    full.validated = true;
    full.isHost = true;
    full.skin = QStringLiteral("wrf-server");
    full.editionName = QStringLiteral("wrf");
    full.premium = true;
    full.isActive = true;
    full.seats = 10;
    full.voipEnabled = true;
    full.voiceQueueCount = 2;
    QTest::newRow("premium host, seats, voice, queues") << full << "wrf Host [Premium], 10 Seats, VoIP, 2 Queues";

    // With no edition name the skin takes its place, so "wrf" becomes "wrf-server"; zero queues
    // leave no part behind.
    CAccountInfo staff = full;
    staff.editionName.clear();
    staff.ge = true;
    staff.voipEnabled = false;
    staff.voiceQueueCount = 0;
    QTest::newRow("staff, edition unresolved") << staff << "wrf-server Host [Premium], 10 Seats, Kestrix Employee";

    // Relies on the defaults of the record for everything but validation.
    CAccountInfo guest;
    guest.validated = true;
    QTest::newRow("inactive basic guest") << guest << "Guest [Basic] [InActive]";

    CAccountInfo counts = guest;
    counts.isActive = true;
    counts.seats = -1;
    counts.voiceQueueCount = -3;
    QTest::newRow("no counts below one") << counts << "Guest [Basic]";

    // The other fields stay filled, to show that the missing validation overrides them all.
    CAccountInfo unvalidated = full;
    unvalidated.validated = false;
    QTest::newRow("not validated") << unvalidated << "Not Validated";
}

void TestPz4Texts::accountTypeText()
{
    QFETCH(CAccountInfo, account);
    QFETCH(QString, text);
    QCOMPARE(AccountTypeText(account), text);
}

void TestPz4Texts::dpiScale_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<double>("scale");
    // Rows sit on both sides of the steps: 72 / 96 = 0.75 is held at 1.0, 97 already rounds up to
    // 1.25, and 145 goes from 1.5 straight to 2.0.
    QTest::newRow("72") << 72 << 1.0;
    QTest::newRow("96") << 96 << 1.0;
    QTest::newRow("97") << 97 << 1.25;
    QTest::newRow("120") << 120 << 1.25;
    QTest::newRow("144") << 144 << 1.5;
    QTest::newRow("145") << 145 << 2.0;
}

void TestPz4Texts::dpiScale()
{
    QFETCH(int, dpi);
    QFETCH(double, scale);
    QCOMPARE(pz4::DpiScale(dpi), scale);
}

KX_TEST_MAIN_ISOLATED(TestPz4Texts)
#include "tst_pz4texts.moc"
