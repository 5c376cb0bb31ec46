/*
 * Tests the phone bridge, caller-id and invitation commands through a local server with prepared
 * replies. The two tables hold callables, so one test body can run any command: commands()
 * compares the query that was sent and the answer that came back, and refusedBeforeSending() shows
 * that bad arguments open no connection. CallerReceiver turns each answer into a short line of
 * text for these comparisons. The last two tests go through the delivered records field by field,
 * then check what a failed or fruitless request delivers.
 */
#include "xpstestbed.h"

#include "tests/support/isolatedhome.h"

using namespace KX;

namespace {

// Hears the phone-bridge, caller-id and invitation answers a requester is bound to.
class CallerReceiver : public QObject
{
    Q_OBJECT
public:
    // One line per answer, in order of arrival. A bool is printed as 1 or 0, so a successful
    // answer with three callers reads "participants(1,3)".
    QStringList heard;
    // These two hold the latest answer only and are overwritten by the next one.
    CVoiceParticipantList participants;
    CFour11 entry;
public slots:
    void SlotXpsVoiceParticipants(bool ok, const CVoiceParticipantList& list)
    {
        heard.append(QStringLiteral("participants(%1,%2)").arg(ok).arg(list.size()));
        participants = list;
    }
    void SlotXpsFour11(bool ok, const QString& key, const CFour11& found)
    {
        // The key and the text go in with a single arg call, which fills both places in one pass;
        // a percent sign inside the key is then not taken for a place marker.
        heard.append(QStringLiteral("four11(%1,%2,%3)").arg(ok).arg(key, found.show));
        entry = found;
    }
    void SlotXpsSendEmailInvite(bool ok) { heard.append(QStringLiteral("invite(%1)").arg(ok)); }
};

using Command = std::function<HRESULT(Xps&, QObject*)>;

} // namespace

// Needed for addColumn and QFETCH, which carry the callable in a QVariant. The macro has to stand
// outside any namespace, hence its place after the anonymous one.
Q_DECLARE_METATYPE(Command)

// The phone bridge's callers and queues, caller-id lookups and e-mail invitations.
class TestXpsCallers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void commands_data();
    void commands();
    void refusedBeforeSending_data();
    void refusedBeforeSending();
    void participants();
    void callerId();

private:
    TestCa m_ca;
    std::unique_ptr<XpsTestBed> m_bed;
};

void TestXpsCallers::initTestCase()
{
    XpsTestBed::InitOnce(m_ca, QStringLiteral("PanoptixTestXpsCallers"));
}

void TestXpsCallers::init()
{
    // A new bed for every row starts with no recorded requests, so the first command found belongs
    // to the row being run.
    m_bed = std::make_unique<XpsTestBed>(m_ca);
}

void TestXpsCallers::cleanup()
{
    m_bed.reset();
}

void TestXpsCallers::commands_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("parameters");
    QTest::addColumn<QString>("heard");

    // The code is encoded for the query: the space in "12 3&4" becomes %20 and the ampersand %26,
    // which would otherwise start a new parameter.
    QTest::newRow("participants") << Command([](Xps& x, QObject* r) { return x.GetVoiceParticipants("12 3&4", r); })
                                  << "&command=asterisk.getParticipants&locationkey=LK-1&pin=12%203%264"
                                  << "participants(1,3)";
    // Queue commands are answered to nobody.
    QTest::newRow("join queue") << Command([](Xps& x, QObject* r) { return x.JoinVoiceQueue("sales/1", r); })
                                << "&command=asterisk.joinQ&locationkey=LK-1&q=sales%2F1" << "";
    QTest::newRow("leave queue") << Command([](Xps& x, QObject* r) { return x.LeaveVoiceQueue("q=2", r); })
                                 << "&command=asterisk.leaveQ&locationkey=LK-1&q=q%3D2" << "";
    // The third argument is the caller's own key. It does not appear in the query but comes back
    // with the answer, here 42 as text; the next row passes an empty one, which leaves nothing
    // between the commas.
    QTest::newRow("caller id, quick")
        << Command([](Xps& x, QObject* r) { return x.Four11Lookup("+1 555 0100", true, QVariant(42), r); })
        << "&command=four11.lookup&locationkey=LK-1&number=%2B1%20555%200100&quick=1"
        << "four11(1,42,Ann O'Neil, Springfield)";
    QTest::newRow("caller id") << Command([](Xps& x, QObject* r) { return x.Four11Lookup("5550100", false, {}, r); })
                               << "&command=four11.lookup&locationkey=LK-1&number=5550100&quick=0"
                               << "four11(1,,Ann O'Neil, Springfield)";
    // The three flags go out in the order given: false, true, false become ask=0, conf=1 and
    // support=0. The plus sign in the address has to be encoded, because a bare one in a query can
    // be read as a space.
    QTest::newRow("invitation")
        << Command([](Xps& x, QObject* r) { return x.EmailInvite("123 456", "a+b&c=d@example.com", false, true, false, r); })
        << "&command=emailInvite&locationkey=LK-1&ac=123%20456&e=a%2Bb%26c%3Dd%40example.com&ask=0&conf=1&support=0"
        << "invite(1)";
}

void TestXpsCallers::commands()
{
    QFETCH(Command, command);
    QFETCH(QString, parameters);
    QFETCH(QString, heard);

    CallerReceiver receiver;
    QVERIFY(Succeeded(command(*m_bed->xps, &receiver)));
    QVERIFY(m_bed->WaitForCommands(1));
    const QString target = QString::fromLatin1(m_bed->Commands().first().target);
    // Checked first because indexOf gives -1 for a missing marker, and the front would then not be
    // cut off. The message prints the target as it was received.
    QVERIFY2(target.contains(QStringLiteral("&command=")), qPrintable(target));
    // What stands before the command is cut away, and skin and version are removed, so the
    // expected strings hold only the parameters the call itself is responsible for.
    QCOMPARE(target.mid(target.indexOf(QStringLiteral("&command="))).remove(QRegularExpression("&skin=[^&]*|&version=[^&]*")),
             parameters);
    // An empty expectation means that no slot may be called at all, which can only be shown by
    // waiting.
    if (heard.isEmpty()) {
        // Give a wrongly sent answer the time to arrive.
        QTest::qWait(300);
        QVERIFY(receiver.heard.isEmpty());
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(receiver.heard, QStringList{heard}, XpsTestBed::kWaitMs);
}

void TestXpsCallers::refusedBeforeSending_data()
{
    QTest::addColumn<Command>("command");

    // Every row must give E_INVALIDARG; the other arguments are filled in wherever the command
    // takes more than the missing one.
    QTest::newRow("participants without a code")
        << Command([](Xps& x, QObject* r) { return x.GetVoiceParticipants("", r); });
    QTest::newRow("join without a queue") << Command([](Xps& x, QObject* r) { return x.JoinVoiceQueue("", r); });
    QTest::newRow("leave without a queue") << Command([](Xps& x, QObject* r) { return x.LeaveVoiceQueue("", r); });
    QTest::newRow("caller id without a number")
        << Command([](Xps& x, QObject* r) { return x.Four11Lookup("", true, QVariant(), r); });
    QTest::newRow("invitation without a code")
        << Command([](Xps& x, QObject* r) { return x.EmailInvite("", "a@example.com", true, true, true, r); });
    QTest::newRow("invitation without an address")
        << Command([](Xps& x, QObject* r) { return x.EmailInvite("1", "", true, true, true, r); });
    // Addresses that would give the mailer a second recipient, a header or nothing it can use.
    for (const char* address : {"a@example.com, b@example.com", "a@example.com\r\nBcc: b@example.com",
                                "Ann <a@example.com>", "a@b@example.com", "a@localhost", "a example@example.com",
                                "@example.com", "a@", "a@example..com", "a@example.com;b@example.com",
                                "a@example.com,", "a@example.com,,b@example.com", "a@example.com,b"}) {
        // The row runs long after this loop has ended, so the callable keeps its own copy of the
        // text.
        const QString text = QString::fromLatin1(address);
        // simplified() turns the line break in one of the addresses into a space, which keeps the
        // row's name on one line.
        QTest::newRow(qPrintable(QStringLiteral("address ") + text.simplified()))
            << Command([text](Xps& x, QObject* r) { return x.EmailInvite("1", text, true, true, true, r); });
    }
}

void TestXpsCallers::refusedBeforeSending()
{
    QFETCH(Command, command);

    CallerReceiver receiver;
    QCOMPARE(command(*m_bed->xps, &receiver), E_INVALIDARG);
    // A connection or an answer would come through the event loop, so it gets a moment to appear
    // before the two checks.
    QTest::qWait(50);
    // Counts connections and not requests: the arguments must be turned down before the server is
    // contacted at all.
    QCOMPARE(m_bed->web.Connections(), 0);
    QVERIFY(receiver.heard.isEmpty());
}

void TestXpsCallers::participants()
{
    CallerReceiver receiver;
    QVERIFY(Succeeded(m_bed->xps->GetVoiceParticipants(QStringLiteral("9"), &receiver)));
    QTRY_COMPARE_WITH_TIMEOUT(receiver.heard.size(), 1, XpsTestBed::kWaitMs);
    // Reply order; the empty entry ends the list.
    const CVoiceParticipantList& list = receiver.participants;
    QCOMPARE(list.size(), 3);
    QCOMPARE(list.at(0).channel, QStringLiteral("SIP/trunk-0001"));
    QCOMPARE(list.at(0).callerId, QStringLiteral("5550100"));
    QCOMPARE(list.at(0).callerName, QStringLiteral("Ann & Bob"));
    QCOMPARE(list.at(0).muted, true);
    QCOMPARE(list.at(0).guid, QUuid(QStringLiteral("{A0000001-0000-4000-8000-000000000001}")));
    // Named by the data participant's GUID.
    QCOMPARE(list.at(1).callerName, QStringLiteral("$:"));
    // The name "$:" is delivered unchanged together with the GUID; finding the real name is left
    // to whoever uses the list.
    QCOMPARE(list.at(1).guid, QUuid(QStringLiteral("{B0000002-0000-4000-8000-000000000002}")));
    QCOMPARE(list.at(1).muted, false);
    QCOMPARE(list.at(2).callerName, QStringLiteral("Cy"));
    // A caller without a GUID gets the null one, so code that matches callers by GUID has to
    // expect it.
    QVERIFY(list.at(2).guid.isNull());
    QCOMPARE(list.at(2).muted, false);

    // A failed request says so, with no callers.
    StandInControlApi::Behaviour failing;
    // From here on the server answers this command with HTTP status 500.
    failing.failStatus = 500;
    m_bed->api.Set(QStringLiteral("asterisk.getParticipants"), failing);
    QVERIFY(Succeeded(m_bed->xps->GetVoiceParticipants(QStringLiteral("9"), &receiver)));
    // The same receiver is used again, so the wait is for a second line and last() is the new one.
    QTRY_COMPARE_WITH_TIMEOUT(receiver.heard.size(), 2, XpsTestBed::kWaitMs);
    QCOMPARE(receiver.heard.last(), QStringLiteral("participants(0,0)"));
}

void TestXpsCallers::callerId()
{
    CallerReceiver receiver;
    QVERIFY(Succeeded(m_bed->xps->Four11Lookup(QStringLiteral("5550100"), false, QStringLiteral("5550100"), &receiver)));
    QTRY_COMPARE_WITH_TIMEOUT(receiver.heard.size(), 1, XpsTestBed::kWaitMs);
    const CFour11& e = receiver.entry;
    // Gathered into one list so that a value that lands in the wrong field fails the comparison
    // just as a missing one does.
    const QStringList fields{e.id, e.cnam, e.number, e.company, e.firstName, e.lastName,
                             e.type, e.city, e.state, e.zip, e.country, e.show};
    QCOMPARE(fields, (QStringList{"D-17", "O'NEIL ANN", "+1 555 0100", "Café & Co", "Ann", "O'Neil", "mobile",
                                  "Springfield", "IL", "62701", "US", "Ann O'Neil, Springfield"}));

    // Not found: the key comes back, the record stays empty.
    m_bed->api.SetVariant(QStringLiteral("four11.lookup"), QStringLiteral("unknown"));
    QVERIFY(Succeeded(m_bed->xps->Four11Lookup(QStringLiteral("5550199"), false, QStringLiteral("k"), &receiver)));
    QTRY_COMPARE_WITH_TIMEOUT(receiver.heard.size(), 2, XpsTestBed::kWaitMs);
    // The last place is the display text, empty here, while the key "k" lets the requester tell
    // which lookup found nothing.
    QCOMPARE(receiver.heard.last(), QStringLiteral("four11(0,k,)"));
    // The receiver still held the first entry before this answer, so an empty number shows that
    // the new record replaced it.
    QVERIFY(receiver.entry.number.isEmpty());
}

KX_TEST_MAIN_ISOLATED(TestXpsCallers)
#include "tst_xpscallers.moc"
