/*
 * Runs ComputeVoiceTexts on sessions with chosen option bits and checks what it writes into the
 * calculated fields. The table-driven test passes the account in by hand; the other lets the
 * method fetch it through the signedInAccount link. The table test starts from stale texts and
 * from the opposite of the expected voip flag, so a result that was never written cannot pass.
 */
#include "server/cplannedsession.h"
#include "server/xpslinks.h"

#include <QtTest>

// The dial-in texts of a planned session, from its voice options and the account's numbers.
class TestCPlannedSession : public QObject
{
    Q_OBJECT

private slots:
    void voiceTexts_data();
    void voiceTexts();
    void accountFromThePreferences();
};

void TestCPlannedSession::voiceTexts_data()
{
    QTest::addColumn<int>("options");
    QTest::addColumn<QString>("toll");
    QTest::addColumn<bool>("premium");
    QTest::addColumn<bool>("voip");
    QTest::addColumn<QString>("dialIn");
    QTest::addColumn<QString>("modAc");
    QTest::addColumn<QString>("guestAc");
    QTest::addColumn<bool>("premiumDialIn");

    const QString toll = QStringLiteral("+1 555 0002");
    QTest::newRow("basic") << 0x01 << toll << true << false << "+1 555 0001" << "4711#" << "4711#" << true;
    // 0x43 is 0x40, 0x02 and 0x01 together. The 0x01 bit decides: both codes are the access code
    // 4711 with a # appended, and voip ends false despite 0x02.
    QTest::newRow("basic wins over voip and custom") << 0x43 << toll << false << false << "+1 555 0001" << "4711#"
                                                     << "4711#" << false;
    QTest::newRow("custom") << 0x42 << toll << true << false << "+44 20 1234" << "mpin" << "gpin" << true;
    QTest::newRow("toll") << 0x04 << toll << true << false << toll << "" << "kept" << true;
    // With 0x04 and 0x08 both set, the two numbers are joined by "or". In the next row the toll
    // text already holds the toll-free number, which is then not repeated.
    QTest::newRow("toll and toll-free") << 0x0C << toll << false << false << "+1 555 0002 or +1 800 0003" << ""
                                        << "kept" << false;
    QTest::newRow("toll-free already in the text") << 0x0C << QStringLiteral("+1 800 0003") << false << false
                                                   << "+1 800 0003" << "" << "kept" << false;
    // premiumDialIn needs a dial-in text as well as a premium account: this account is premium,
    // yet the empty number gives false.
    QTest::newRow("toll without a number") << 0x04 << QString() << true << false << "" << "" << "kept" << false;
    QTest::newRow("voip only") << 0x02 << toll << true << true << "" << "" << "kept" << false;
    QTest::newRow("nothing") << 0 << toll << true << false << "" << "" << "kept" << false;
}

void TestCPlannedSession::voiceTexts()
{
    QFETCH(int, options);
    QFETCH(QString, toll);
    QFETCH(bool, premium);
    QFETCH(bool, voip);
    QFETCH(QString, dialIn);
    QFETCH(QString, modAc);
    QFETCH(QString, guestAc);
    QFETCH(bool, premiumDialIn);

    CAccountInfo account;
    account.basic = QStringLiteral("+1 555 0001");
    account.toll = toll;
    account.tollFree = QStringLiteral("+1 800 0003");
    account.premium = premium;
    CPlannedSession session;
    session.voiceOptions = options;
    session.accessCode = QStringLiteral("4711");
    session.moderatorPin = QStringLiteral("mpin");
    session.customDialIn = QStringLiteral("+44 20 1234");
    session.customGuestAc = QStringLiteral("gpin");
    // Rows without 0x01 or 0x40 expect this value back, so calcGuestAc must be left alone there;
    // calcVoiceModPin must be emptied in every row.
    session.calcGuestAc = QStringLiteral("kept");
    session.calcVoiceModPin = QStringLiteral("old");
    session.calcVoiceDialIn = QStringLiteral("old");
    session.voip = !voip;
    session.ComputeVoiceTexts(account);
    QCOMPARE(session.voip, voip);
    QCOMPARE(session.calcVoiceDialIn, dialIn);
    QCOMPARE(session.calcVoiceModAc, modAc);
    QCOMPARE(session.calcGuestAc, guestAc);
    QCOMPARE(session.calcVoiceModPin, QString());
    QCOMPARE(session.premiumDialIn, premiumDialIn);
}

void TestCPlannedSession::accountFromThePreferences()
{
    updateXpsLinks([](XpsLinks& links) {
        links.signedInAccount = [] {
            CAccountInfo account;
            account.toll = QStringLiteral("123");
            return account;
        };
    });
    CPlannedSession session;
    session.voiceOptions = CPlannedSession::kToll;
    session.ComputeVoiceTexts();
    QCOMPARE(session.calcVoiceDialIn, QStringLiteral("123"));
    // The same session is computed again without the link: the earlier "123" must give way to an
    // empty text.
    updateXpsLinks([](XpsLinks& links) { links.signedInAccount = nullptr; });
    session.ComputeVoiceTexts();
    QCOMPARE(session.calcVoiceDialIn, QString());
}

QTEST_GUILESS_MAIN(TestCPlannedSession)
#include "tst_cplannedsession.moc"
