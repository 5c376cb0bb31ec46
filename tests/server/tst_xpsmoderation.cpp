/*
 * Checks the commands a moderator can give in a running session: the parameters each one sends,
 * the answer its requester hears, and the refusal of calls that lack an argument. The session id
 * and access code are not passed to the lock, unlock, end and zap commands but read through links
 * that init() sets, so those links must be in place before a command is sent. Answers are noted as
 * short texts that repeat what was asked for, which shows whether a reply was matched to its own
 * request.
 */
#include "xpstestbed.h"

#include "tests/support/isolatedhome.h"

using namespace KX;

namespace {

// Hears the moderation answers a requester is bound to, as "name(args)".
class ModerationReceiver : public QObject
{
    Q_OBJECT
public:
    // In order of arrival, with truth values written as 1 or 0: "mute(1,0)" is an unmute that
    // succeeded.
    QStringList heard;
public slots:
    void SlotXpsModeratorStatus(bool ok, const QString& guid, bool moderator)
    {
        heard.append(QStringLiteral("moderator(%1,%2,%3)").arg(ok).arg(guid).arg(moderator));
    }
    void SlotXpsMute(bool ok, bool mute) { heard.append(QStringLiteral("mute(%1,%2)").arg(ok).arg(mute)); }
    void SlotXpsMuteAll(bool ok, bool mute) { heard.append(QStringLiteral("muteAll(%1,%2)").arg(ok).arg(mute)); }
    // Present although no row expects it to be called: a requester without this slot could not
    // show that the zap answer passes it by.
    void SlotXpsZap(bool ok, const QString& guid) { heard.append(QStringLiteral("zap(%1,%2)").arg(ok).arg(guid)); }
    void SlotXpsLock(bool ok, const QString& code) { heard.append(QStringLiteral("lock(%1,%2)").arg(ok).arg(code)); }
    void SlotXpsUnLock(bool ok, const QString& code) { heard.append(QStringLiteral("unlock(%1,%2)").arg(ok).arg(code)); }
    void SlotXpsEndSession(bool ok, const QString& code)
    {
        heard.append(QStringLiteral("end(%1,%2)").arg(ok).arg(code));
    }
};

} // namespace

// The moderation commands: their exact requests and the answer each requester gets.
class TestXpsModeration : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void commands_data();
    void commands();
    void missingArguments();
    void failureKeepsTheContext();

private:
    TestCa m_ca;
    std::unique_ptr<XpsTestBed> m_bed;
};

void TestXpsModeration::initTestCase()
{
    XpsTestBed::InitOnce(m_ca, QStringLiteral("PanoptixTestXpsModeration"));
}

void TestXpsModeration::init()
{
    m_bed = std::make_unique<XpsTestBed>(m_ca);
    updateXpsLinks([](XpsLinks& links) {
        // The id and the code look quite different, so a request that used the wrong one is
        // recognised at once.
        links.currentSessionGuid = [] { return QStringLiteral("{5E551011-0000-4000-8000-000000000001}"); };
        links.currentAccessCode = [] { return QStringLiteral("123 456"); };
    });
}

void TestXpsModeration::cleanup()
{
    // The links live outside the bed, so they are taken back here and do not reach into the next
    // test.
    updateXpsLinks([](XpsLinks& links) {
        links.currentSessionGuid = nullptr;
        links.currentAccessCode = nullptr;
    });
    m_bed.reset();
}

using Command = std::function<HRESULT(Xps&, QObject*)>;
// Needed before the first addColumn<Command>(), so that a row can carry the call it tests.
Q_DECLARE_METATYPE(Command)

void TestXpsModeration::commands_data()
{
    // "parameters" is the end of the request after the location key, "heard" the text expected at
    // the requester. An empty "heard" marks the zap rows, whose answer is followed by the signal.
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("variant");
    QTest::addColumn<QString>("parameters");
    QTest::addColumn<QString>("heard");

    // The id from init() as it appears in an address: its braces become %7B and %7D.
    const QString session = QStringLiteral("%7B5E551011-0000-4000-8000-000000000001%7D");
    QTest::newRow("add moderator") << Command([](Xps& x, QObject* r) { return x.AddModerator("{C1}", "S 1", r); })
                                   << "ok" << "&guid=%7BC1%7D&session=S%201" << "moderator(1,{C1},1)";
    QTest::newRow("add moderator, not taken")
        << Command([](Xps& x, QObject* r) { return x.AddModerator("{C1}", "S", r); }) << "unchanged"
        << "&guid=%7BC1%7D&session=S" << "moderator(0,{C1},1)";
    // An empty session is allowed for the moderator commands and is sent as "session=", whereas
    // the mute commands refuse it.
    QTest::newRow("remove moderator") << Command([](Xps& x, QObject* r) { return x.RemoveModerator("{C1}", "", r); })
                                      << "ok" << "&guid=%7BC1%7D&session=" << "moderator(1,{C1},0)";
    // The call takes the session first and the participant second; the request names them the
    // other way round.
    QTest::newRow("mute") << Command([](Xps& x, QObject* r) { return x.Mute("123 456", "p&1", true, r); }) << "ok"
                          << "&guid=p%261&session=123%20456&b=1" << "mute(1,1)";
    QTest::newRow("unmute") << Command([](Xps& x, QObject* r) { return x.Mute("9", "p", false, r); }) << "ok"
                            << "&guid=p&session=9&b=0" << "mute(1,0)";
    QTest::newRow("mute all, two excluded")
        << Command([](Xps& x, QObject* r) { return x.MuteAll("9", true, false, {"{A}", "{B}"}, r); }) << "ok"
        << "&session=9&b=1&moderators=0&exclude=%7BA%7D%2C%7BB%7D" << "muteAll(1,1)";
    QTest::newRow("mute all, none excluded")
        << Command([](Xps& x, QObject* r) { return x.MuteAll("9", false, true, {}, r); }) << "ok"
        << "&session=9&b=0&moderators=1&exclude=" << "muteAll(1,0)";
    // Zap answers everybody connected, never the requester.
    QTest::newRow("zap a participant") << Command([](Xps& x, QObject* r) { return x.Zap("{P1}", r); }) << "ok"
                                       << "&guid=%7BP1%7D&session=" + session << "";
    QTest::newRow("zap a phone line") << Command([](Xps& x, QObject* r) { return x.Zap("SIP/77", r); }) << "ok"
                                      << "&guid=SIP%2F77&session=123%20456" << "";
    // The request carries both the session id and the access code as "pin", but the answer names
    // only the access code.
    QTest::newRow("lock") << Command([](Xps& x, QObject* r) { return x.LockSession(r); }) << "ok"
                          << "&session=" + session + "&pin=123%20456" << "lock(1,123 456)";
    QTest::newRow("unlock") << Command([](Xps& x, QObject* r) { return x.UnlockSession(r); }) << "ok"
                            << "&session=" + session + "&pin=123%20456" << "unlock(1,123 456)";
    QTest::newRow("end session") << Command([](Xps& x, QObject* r) { return x.CloseSession(r); }) << "ok"
                                 << "&session=" + session + "&pin=123%20456" << "end(1,123 456)";
}

void TestXpsModeration::commands()
{
    QFETCH(Command, command);
    QFETCH(QString, variant);
    QFETCH(QString, parameters);
    QFETCH(QString, heard);

    // Set in every row, though only the moderator rows send these two words. With "unchanged" the
    // answer reports failure, yet its last value is still what was asked for:
    // "moderator(0,{C1},1)".
    for (const char* word : {"addModerator", "removeModerator"})
        m_bed->api.SetVariant(QLatin1String(word), variant);
    ModerationReceiver receiver;
    QSignalSpy zaps(m_bed->xps.get(), &Xps::SignalXpsZap);
    QVERIFY(Succeeded(command(*m_bed->xps, &receiver)));
    QVERIFY(m_bed->WaitForCommands(1));
    const QString target = QString::fromLatin1(m_bed->Commands().first().target);
    // Comparing the end of the request also catches a parameter added behind the expected ones. On
    // failure the full target is printed.
    QVERIFY2(target.endsWith(QStringLiteral("&locationkey=LK-1") + parameters), qPrintable(target));
    if (heard.isEmpty()) {
        QVERIFY(zaps.wait(XpsTestBed::kWaitMs));
        QCOMPARE(zaps.first().at(0).toBool(), true);
        // The signal has been seen; the pause gives a late call to the requester's own slot time
        // to show up.
        QTest::qWait(50);
        QVERIFY(receiver.heard.isEmpty());
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(receiver.heard, QStringList{heard}, XpsTestBed::kWaitMs);
}

// Empty arguments are turned down before anything is sent, so not even a connection is opened. The
// requester is null here because the return value is the only answer.
void TestXpsModeration::missingArguments()
{
    Xps& xps = *m_bed->xps;
    QCOMPARE(xps.Mute(QStringLiteral("9"), QString(), true, nullptr), E_INVALIDARG);
    QCOMPARE(xps.Mute(QString(), QStringLiteral("p"), true, nullptr), E_INVALIDARG);
    QCOMPARE(xps.MuteAll(QString(), true, true, {}, nullptr), E_INVALIDARG);
    QCOMPARE(xps.Zap(QString(), nullptr), E_INVALIDARG);
    QTest::qWait(50);
    QCOMPARE(m_bed->web.Connections(), 0);
}

// A failed reply must still tell the requester what it was about: the access code for the lock,
// and for the mute the state that was asked for, so "mute(0,1)" means that muting failed.
void TestXpsModeration::failureKeepsTheContext()
{
    StandInControlApi::Behaviour failing;
    failing.failStatus = 500;
    m_bed->api.Set(QStringLiteral("mute"), failing);
    m_bed->api.Set(QStringLiteral("lock"), failing);
    ModerationReceiver receiver;
    QVERIFY(Succeeded(m_bed->xps->Mute(QStringLiteral("9"), QStringLiteral("p"), true, &receiver)));
    QVERIFY(Succeeded(m_bed->xps->LockSession(&receiver)));
    QTRY_COMPARE_WITH_TIMEOUT(receiver.heard.size(), 2, XpsTestBed::kWaitMs);
    // Both commands are under way at once and may be answered in either order, so the texts are
    // sorted before they are compared.
    receiver.heard.sort();
    QCOMPARE(receiver.heard, (QStringList{QStringLiteral("lock(0,123 456)"), QStringLiteral("mute(0,1)")}));
}

KX_TEST_MAIN_ISOLATED(TestXpsModeration)
#include "tst_xpsmoderation.moc"
