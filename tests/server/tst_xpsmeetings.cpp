/*
 * Checks how planned sessions are listed, added, changed and removed, from the request on the wire
 * to the answer at the requester and the recent room kept in the settings. The commands start from
 * the same Room(), so a returned value can be traced to either the sent room or the server's
 * reply. A successful add or create makes the client fetch the list again by itself, which is why
 * the tests count commands as well as answers. The account data comes in through links that init()
 * sets and cleanup() clears.
 */
#include "xpstestbed.h"

#include "tests/support/isolatedhome.h"

#include <QSettings>

using namespace KX;

namespace {

// Hears the planned-session answers a requester is bound to.
class MeetingReceiver : public QObject
{
    Q_OBJECT
public:
    // Each answer becomes one text such as "add(1,901,654321,Team & Co)": the kind, success as 1
    // or 0, the id, the access code and the name. One comparison thus covers all of them and the
    // order of arrival.
    QStringList heard;
    // Holds the latest list only; each further answer replaces it.
    CPlannedSessionVector sessions;
    CPlannedSession session;
public slots:
    void SlotXpsGetSessions(bool ok, const CPlannedSessionVector& list)
    {
        heard.append(QStringLiteral("list(%1,%2)").arg(ok).arg(list.size()));
        sessions = list;
    }
    void SlotXpsAddSession(bool ok, const CPlannedSession& s) { Note("add", ok, s); }
    void SlotXpsUpdateSession(bool ok, const CPlannedSession& s) { Note("update", ok, s); }
    void SlotXpsRemoveSession(bool ok, const CPlannedSession& s) { Note("remove", ok, s); }

private:
    void Note(const char* name, bool ok, const CPlannedSession& s)
    {
        // Code and name are filled in by a single arg() call with two texts, so a percent sign
        // followed by a digit in the code is not taken for another placeholder.
        heard.append(QStringLiteral("%1(%2,%3,%4,%5)").arg(QLatin1String(name)).arg(ok).arg(s.meetingId).arg(s.accessCode, s.name));
        session = s;
    }
};

using Command = std::function<HRESULT(Xps&, QObject*)>;

// Values picked to show encoding and range errors. The id is 2^63 + 5 = 9223372036854775813, just
// beyond the largest signed 64-bit number, and the name, PIN and dial-in number hold "&", "#" and
// "+", which must be escaped in an address.
CPlannedSession Room()
{
    CPlannedSession s;
    s.meetingId = (quint64(1) << 63) + 5;
    s.name = QStringLiteral("Q&A 1");
    s.accessCode = QStringLiteral("123456");
    s.voiceOptions = CPlannedSession::kVoip | CPlannedSession::kToll;
    s.guestUnmuteSelf = false;
    s.guestSeeParticipantList = true;
    s.guestPublicChat = true;
    s.speed = 1;
    s.moderatorPin = QStringLiteral("42#");
    s.customDialIn = QStringLiteral("+1 555");
    s.customGuestAc = QStringLiteral("9");
    s.voiceFeatures = QStringLiteral("cmx");
    return s;
}

QSettings RecentRooms()
{
    // The object has to be created in the return statement itself, because a QSettings can be
    // neither copied nor moved.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kestrix"), QStringLiteral("Panoptix"));
}

} // namespace

// Lets Qt Test store the command of a row in its data table. It has to stand outside the namespace
// and before the first addColumn<Command>().
Q_DECLARE_METATYPE(Command)

// Listing, adding, changing and deleting the account's planned sessions.
class TestXpsMeetings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void commands_data();
    void commands();
    void list();
    void addReplies_data();
    void addReplies();
    void createMeetingRemembersTheName();

private:
    TestCa m_ca;
    std::unique_ptr<XpsTestBed> m_bed;
};

void TestXpsMeetings::initTestCase()
{
    XpsTestBed::InitOnce(m_ca, QStringLiteral("PanoptixTestXpsMeetings"));
}

void TestXpsMeetings::init()
{
    m_bed = std::make_unique<XpsTestBed>(m_ca);
    updateXpsLinks([](XpsLinks& links) {
        // These numbers are what list() later expects in calcVoiceDialIn, depending on the voice
        // options of the session.
        links.signedInAccount = [] {
            CAccountInfo account;
            account.basic = QStringLiteral("+1 555 0001");
            account.toll = QStringLiteral("+1 555 0002");
            account.tollFree = QStringLiteral("800 555");
            account.premium = true;
            return account;
        };
    });
    // A known earlier room, so that the "refused" row can tell "left alone" from "overwritten" or
    // "emptied".
    QSettings recent = RecentRooms();
    recent.setValue(QStringLiteral("qml_recent_room_name"), QStringLiteral("Earlier room"));
    recent.setValue(QStringLiteral("qml_recent_room_number"), QStringLiteral("111"));
}

void TestXpsMeetings::cleanup()
{
    // The links are not part of the bed and would outlast it. The skin key is cleared here as
    // well, because createMeetingRemembersTheName() sets it and may stop before it clears it.
    updateXpsLinks([](XpsLinks& links) {
        links.signedInAccount = nullptr;
        links.accountSkinKey = nullptr;
    });
    m_bed.reset();
}

void TestXpsMeetings::commands_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("parameters");
    QTest::addColumn<QString>("heard");
    QTest::addColumn<bool>("listsAgain");

    // The fields of Room() as they are sent: kVoip | kToll gives "vtn=6", and "42#" becomes
    // "42%23". The private chat flag is not set in Room() and goes out as "pr=0". The access code
    // is not among the fields.
    const QString fields = QStringLiteral("&vtn=6&unmuteSelf=0&l=1&pr=0&pu=1&s=1&n=Q%26A%201&vp=42%23&vn=%2B1%20555&vg=9&vf=cmx");
    QTest::newRow("list") << Command([](Xps& x, QObject* r) { return x.GetMeetings(r); })
                          << "&command=getMeetings&locationkey=LK-1" << "list(1,3)" << false;
    QTest::newRow("add") << Command([](Xps& x, QObject* r) { return x.AddMeeting(Room(), r); })
                         << "&command=addMeeting&locationkey=LK-1" + fields << "add(1,901,654321,Team & Co)" << true;
    // An id beyond the signed range goes out as the server's unsigned number. Update and remove
    // answers hand back the sent room, whatever id or code the answer names.
    QTest::newRow("update") << Command([](Xps& x, QObject* r) { return x.UpdateMeeting(Room(), r); })
                            << "&command=updateMeeting&locationkey=LK-1&i=9223372036854775813" + fields
                            << "update(1,9223372036854775813,123456,Q&A 1)" << false;
    QTest::newRow("remove") << Command([](Xps& x, QObject* r) { return x.RemoveMeeting(Room(), r); })
                            << "&command=removeMeeting&locationkey=LK-1&i=9223372036854775813"
                            << "remove(1,9223372036854775813,123456,Q&A 1)" << false;
    // Created without a requester: the answer goes to whoever listens for good.
    QTest::newRow("create") << Command([](Xps& x, QObject*) { return x.CreateMeeting("Quick & room"); })
                            << "&command=createMeeting&locationkey=LK-1&n=Quick%20%26%20room" << "" << true;
}

void TestXpsMeetings::commands()
{
    QFETCH(Command, command);
    QFETCH(QString, parameters);
    QFETCH(QString, heard);
    QFETCH(bool, listsAgain);

    MeetingReceiver receiver;
    QSignalSpy added(m_bed->xps.get(), &Xps::SignalXpsAddSession);
    QSignalSpy listed(m_bed->xps.get(), &Xps::SignalXpsGetSessions);
    QVERIFY(Succeeded(command(*m_bed->xps, &receiver)));
    QVERIFY(m_bed->WaitForCommands(1));
    const QString target = QString::fromLatin1(m_bed->Commands().first().target);
    // Cuts off everything before the command, including the sequence number, and removes skin and
    // version, so that "&command=getMeetings&locationkey=LK-1" is left of a list request.
    QCOMPARE(target.mid(target.indexOf(QStringLiteral("&command="))).remove(QRegularExpression("&skin=[^&]*|&version=[^&]*")),
             parameters);
    // value(0) gives an empty text as long as nothing has been heard, so polling is fine before
    // the first answer. The "create" row has no requester and is followed by the signal instead.
    if (!heard.isEmpty())
        QTRY_COMPARE_WITH_TIMEOUT(receiver.heard.value(0), heard, XpsTestBed::kWaitMs);
    else
        QTRY_COMPARE_WITH_TIMEOUT(added.size(), 1, XpsTestBed::kWaitMs);
    if (listsAgain) {
        // The fresh list goes to every lasting receiver, not to the one who added.
        QVERIFY(m_bed->WaitForCommands(2));
        QCOMPARE(StandInControlApi::Command(m_bed->Commands().at(1)), QStringLiteral("getMeetings"));
        QTRY_COMPARE_WITH_TIMEOUT(listed.size(), 1, XpsTestBed::kWaitMs);
        // Whoever added a session must not get the list that follows as a second answer.
        QCOMPARE(receiver.heard.size(), heard.isEmpty() ? 0 : 1);
    } else {
        // No second request is expected, so there is nothing to wait for but time; a stray list
        // request would arrive within it.
        QTest::qWait(200);
        QCOMPARE(m_bed->Commands().size(), 1);
    }
}

void TestXpsMeetings::list()
{
    MeetingReceiver receiver;
    QVERIFY(Succeeded(m_bed->xps->GetMeetings(&receiver)));
    QTRY_COMPARE_WITH_TIMEOUT(receiver.heard, QStringList{QStringLiteral("list(1,3)")}, XpsTestBed::kWaitMs);
    // The three sessions are references into receiver.sessions. The next list replaces that
    // content, so the failing request has to come after the last use of them.
    const CPlannedSession& full = receiver.sessions.at(0);
    // This is 2^64 - 1, the largest id there can be; reading it as a signed number would lose it.
    QCOMPARE(full.meetingId, Q_UINT64_C(18446744073709551615));
    QCOMPARE(full.name, QStringLiteral("Board & Staff"));
    QCOMPARE(full.accessCode, QStringLiteral("123456"));
    QVERIFY(full.canDelete && full.canEdit && full.persistent && full.guestUnmuteSelf && full.otp && full.isOpen);
    QVERIFY(full.guestSeeParticipantList && full.guestPrivateChat && full.guestPublicChat);
    QCOMPARE(full.phone, 3);
    QCOMPARE(full.speed, 1);
    QCOMPARE((QStringList{full.voiceFeatures, full.moderatorPin, full.customDialIn, full.customGuestAc, full.created,
                          full.moderatorCount}),
             (QStringList{"cm", "4242", "+1 555 0103", "9911", "2026-12-01 10:00", "2"}));
    QCOMPARE(full.seatCount, 4);
    QVERIFY(full.isRecording);
    // Basic: the account's number and the access code to dial, whatever the server listed.
    QVERIFY(!full.voip);
    QCOMPARE(full.calcVoiceDialIn, QStringLiteral("+1 555 0001"));
    // The access code with "#" added. The session's own guest code "9911" and dial-in number "+1
    // 555 0103" are read, as checked above, but do not decide what is shown to dial.
    QCOMPARE(full.calcGuestAc, QStringLiteral("123456#"));
    QVERIFY(full.premiumDialIn);

    // Missing or unreadable values give the readers' defaults, not the record's own.
    const CPlannedSession& sparse = receiver.sessions.at(1);
    QCOMPARE(sparse.meetingId, Q_UINT64_C(0));
    QCOMPARE(sparse.speed, 0);
    QVERIFY(!sparse.guestUnmuteSelf);
    QCOMPARE(sparse.seatCount, 0);
    QCOMPARE(sparse.voiceOptions, CPlannedSession::kBasic);
    QVERIFY(!sparse.voip);
    QVERIFY(!sparse.isRecording);

    // Same id twice: both kept, in reply order; toll and toll-free listed, the server's code kept.
    const CPlannedSession& third = receiver.sessions.at(2);
    QCOMPARE(third.meetingId, full.meetingId);
    QCOMPARE(third.name, QStringLiteral("Third"));
    // Both numbers of the account apply here and are joined with "or".
    QCOMPARE(third.calcVoiceDialIn, QStringLiteral("+1 555 0002 or 800 555"));
    QCOMPARE(third.calcGuestAc, QStringLiteral("55#"));
    QVERIFY(third.isRecording);

    // A failed list is an empty one.
    StandInControlApi::Behaviour failing;
    failing.failStatus = 500;
    m_bed->api.Set(QStringLiteral("getMeetings"), failing);
    QVERIFY(Succeeded(m_bed->xps->GetMeetings(&receiver)));
    QTRY_COMPARE_WITH_TIMEOUT(receiver.heard.size(), 2, XpsTestBed::kWaitMs);
    // The requester is told even when the server fails, with 0 for success and no sessions.
    QCOMPARE(receiver.heard.last(), QStringLiteral("list(0,0)"));
}

// The last column counts the requests: 2 when the addition and the new list go out, 1 when a
// refusal ends the matter. After a refusal the requester gets back the room it sent, with its own
// id and code, and the recent room stays the one from init().
void TestXpsMeetings::addReplies_data()
{
    QTest::addColumn<QString>("variant");
    QTest::addColumn<QString>("heard");
    QTest::addColumn<QString>("recentName");
    QTest::addColumn<QString>("recentNumber");
    QTest::addColumn<int>("commands");

    QTest::newRow("named by the server") << "ok" << "add(1,901,654321,Team & Co)" << "Team & Co" << "654321" << 2;
    // The room keeps the name it was asked for, and the recent room a name.
    QTest::newRow("not named") << "no-name" << "add(1,902,654322,Q&A 1)" << "Q&A 1" << "654322" << 2;
    QTest::newRow("refused") << "refused" << "add(0,9223372036854775813,123456,Q&A 1)" << "Earlier room" << "111" << 1;
}

void TestXpsMeetings::addReplies()
{
    QFETCH(QString, variant);
    QFETCH(QString, heard);
    QFETCH(QString, recentName);
    QFETCH(QString, recentNumber);
    QFETCH(int, commands);

    m_bed->api.SetVariant(QStringLiteral("addMeeting"), variant);
    MeetingReceiver receiver;
    QVERIFY(Succeeded(m_bed->xps->AddMeeting(Room(), &receiver)));
    QTRY_COMPARE_WITH_TIMEOUT(receiver.heard, QStringList{heard}, XpsTestBed::kWaitMs);
    // Read without waiting any further, so the recent room has to be stored by the time the
    // requester hears its answer. Settings objects for the same file share their values within a
    // process, so this one sees what the client wrote.
    QSettings recent = RecentRooms();
    QCOMPARE(recent.value(QStringLiteral("qml_recent_room_name")).toString(), recentName);
    QCOMPARE(recent.value(QStringLiteral("qml_recent_room_number")).toString(), recentNumber);
    QVERIFY(m_bed->WaitForCommands(commands));
    QTest::qWait(100);
    // An exact count after a pause, so a list requested after a refusal would be noticed.
    QCOMPARE(m_bed->Commands().size(), commands);
}

void TestXpsMeetings::createMeetingRemembersTheName()
{
    Xps& xps = *m_bed->xps;
    QCOMPARE(xps.GetNewMeetingName(), QString());
    QVERIFY(Succeeded(xps.CreateMeeting(QStringLiteral("Quick room"))));
    // Checked before any reply can be handled: the name is remembered when the request is made,
    // not when the server confirms it.
    QCOMPARE(xps.GetNewMeetingName(), QStringLiteral("Quick room"));

    // That edition sends nothing and keeps the name.
    // It is followed by a fresh list.
    QVERIFY(m_bed->WaitForCommands(2));
    updateXpsLinks([](XpsLinks& links) { links.accountSkinKey = [] { return QStringLiteral("wrf"); }; });
    // S_FALSE passes as success in Succeeded(), so a caller that needs to know whether a room was
    // requested has to compare the code itself.
    QCOMPARE(xps.CreateMeeting(QStringLiteral("Other")), S_FALSE);
    QCOMPARE(xps.GetNewMeetingName(), QStringLiteral("Quick room"));
    xps.SetNewMeetingName(QString());
    QCOMPARE(xps.GetNewMeetingName(), QString());

    // Without a location key nothing is built, and the name stays.
    updateXpsLinks([](XpsLinks& links) { links.accountSkinKey = nullptr; });
    xps.SetLocationKey(QString());
    QCOMPARE(xps.CreateMeeting(QStringLiteral("Third")), E_FAIL);
    // The name was cleared above, so an empty one shows that "Third" was not stored by the failed
    // call.
    QCOMPARE(xps.GetNewMeetingName(), QString());
    QTest::qWait(100);
    // Still the first createMeeting and the list after it; neither of the later calls sent
    // anything.
    QCOMPARE(m_bed->Commands().size(), 2);
}

KX_TEST_MAIN_ISOLATED(TestXpsMeetings)
#include "tst_xpsmeetings.moc"
