// The registry with the real session client and server client: the marks and names the session
// client reaches through its links, the panels' session calls reaching the engine and the
// server, and callers named from the stand-in server's caller-id directory.
#include "panelsfixture.h"

#include "session/kxstateengine.h"
#include "session/panoptixclient.h"
#include "session/sessionlinks.h"
#include "tests/server/xpstestbed.h"
#include "tests/session/requestengine.h"
#include "tests/support/isolatedhome.h"
#include "tests/support/shownmarkup.h"

using namespace PanelsTest;

namespace {

const QUuid kOwn(QStringLiteral("{E5000000-0000-4000-8000-000000000000}"));
const QUuid kPeer(QStringLiteral("{A1000000-0000-4000-8000-000000000000}"));

// The client id stays null here; a test that ties the caller to a client sets guid itself.
CVoiceParticipant Caller(const QString& callerId, const QString& channel)
{
    CVoiceParticipant v;
    v.callerId = callerId;
    v.channel = channel;
    return v;
}

} // namespace

class TestParticipantSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void marksFromTheSessionClient();
    void namesForTheSessionClient();
    void linksGoWithTheRegistry();
    void callsReachTheEngineAndServer();
    void callerNames_data();
    void callerNames();
    void callerLookupRules();

private:
    ParticipantListDockWidget& Dock() { return *m_dock; }
    // Tests use the result unchecked, so ask only for calls that init() has entered.
    CParticipant* ByCall(const QUuid& call)
    {
        CParticipant* p = nullptr;
        m_dock->FindParticipantByCall(call.toString(), &p);
        return p;
    }

    TestCa m_ca;
    std::unique_ptr<XpsTestBed> m_bed;
    std::unique_ptr<KxStateEngine> m_store;
    std::unique_ptr<PanoptixClient> m_client;
    // Set by the factory while the client is being constructed and handed to that client. It is a
    // plain pointer for reading the log and must not be used once the client is gone.
    RequestEngine* m_engine = nullptr;
    std::unique_ptr<ParticipantListDockWidget> m_dock;
    std::unique_ptr<ParticipantListView> m_view;
};

void TestParticipantSession::initTestCase()
{
    XpsTestBed::InitOnce(m_ca, QStringLiteral("PanoptixTestParticipantSession"));
}

void TestParticipantSession::init()
{
    m_bed = std::make_unique<XpsTestBed>(m_ca);
    m_store = std::make_unique<KxStateEngine>();
    QVERIFY(m_store->StartHub());
    // The store becomes the process's instance before the client is built and stays so until the
    // client is gone, so the client never runs without it.
    KxStateEngine::SetInstance(m_store.get());
    // This has to be in place before the client is constructed, because the constructor asks for
    // its engine; the check on m_engine below proves that it did. The lambda holds this test
    // object, which is why cleanup() removes it.
    PanoptixClient::SetEngineFactory([this](QWidget*, IPanoptix** out, IPanoptixEvents*) {
        m_engine = new RequestEngine;
        m_engine->own = kOwn;
        m_engine->peer = kPeer;
        *out = m_engine;
        return KX::S_OK;
    });
    m_client = std::make_unique<PanoptixClient>(nullptr);
    QVERIFY(m_engine);
    m_client->QEventConnected(PanoptixClient::CallIdText(kOwn), true);
    m_dock = std::make_unique<ParticipantListDockWidget>();
    m_view = std::make_unique<ParticipantListView>();
    m_dock->AttachTableView(m_view.get());
    m_dock->AddLocalParticipant(kOwn.toString(), m_client->MyClientGuid(), QStringLiteral("Me"));
    m_dock->SlotParticipantEnter(kPeer.toString(), Id("C1"), TerminalType::Client, QStringLiteral("Ann"));
    // Drops whatever the set-up itself asked of the engine, so that a test compares only its own
    // requests.
    m_engine->Take();
}

void TestParticipantSession::cleanup()
{
    // The registry goes first, while the view attached to it and the client it is linked with
    // still exist. The process-wide hooks are cleared after the client and before the store they
    // refer to is freed.
    m_dock.reset();
    m_view.reset();
    m_client.reset();
    m_engine = nullptr;
    PanoptixClient::SetEngineFactory(nullptr);
    KxStateEngine::SetInstance(nullptr);
    m_store.reset();
    m_bed.reset();
}

// The presenter, voice and moderator marks come from the engine's grants and the server's
// answers, through the session client's links into the registry.
void TestParticipantSession::marksFromTheSessionClient()
{
    m_client->QEventPresentationGranted(PanoptixClient::CallIdText(kPeer), true);
    QVERIFY(ByCall(kPeer)->presenter);
    // No event takes the mark from Ann: granting the presentation to the own call is enough to
    // move it, so there is one presenter at a time.
    m_client->QEventPresentationGranted(PanoptixClient::CallIdText(kOwn), true);
    QVERIFY(ByCall(kOwn)->presenter);
    QVERIFY(!ByCall(kPeer)->presenter);

    // The server made Ann a moderator: the client finds her call through the registry.
    connect(m_bed->xps.get(), &Xps::SignalXpsModeratorStatus, m_client.get(), &PanoptixClient::SlotXpsModeratorStatus);
    // Sender and receiver live in the same thread, so the slot has run by the time emit returns
    // and the mark can be checked at once.
    emit m_bed->xps->SignalXpsModeratorStatus(true, Id("C1"), true);
    QVERIFY(ByCall(kPeer)->moderator);
    // The two grants above asked nothing of the engine, so the message to Ann's call is the only
    // entry.
    QCOMPARE(m_engine->Take(), QStringList{"SendText peer c:moderator:true"});
    // The same client id in lower case must still find Ann, or her mark would stay set.
    emit m_bed->xps->SignalXpsModeratorStatus(true, Id("C1").toLower(), false);
    QVERIFY(!ByCall(kPeer)->moderator);
}

void TestParticipantSession::namesForTheSessionClient()
{
    QCOMPARE(SessionServices::participantNameByCall(PanoptixClient::CallIdText(kPeer)), QStringLiteral("Ann"));
    QCOMPARE(SessionServices::participantNameByCall(Id("F6")), QString());
    QString call;
    QCOMPARE(SessionServices::participantCallByClient(Id("C1"), &call), KX::S_OK);
    // Compared as ids, so that braces or letter case in the returned text do not matter.
    QCOMPARE(QUuid(call), kPeer);
    QCOMPARE(SessionServices::participantCallByClient(Id("C9"), &call), KX::E_FAIL);
    // A telephone caller has no call to name.
    CVoiceParticipant caller = Caller(QString(), QStringLiteral("SIP/1"));
    // Unlike C9, C7 comes with a voice entry, but one without a call. E_FAIL therefore does not
    // mean that nobody has that client id.
    caller.guid = QUuid(Id("C7"));
    Dock().AddOrUpdateVoiceParticipant(caller);
    QCOMPARE(SessionServices::participantCallByClient(Id("C7"), &call), KX::E_FAIL);
}

void TestParticipantSession::linksGoWithTheRegistry()
{
    m_dock.reset();
    QCOMPARE(SessionServices::participantNameByCall(PanoptixClient::CallIdText(kPeer)), QString());
    // The null pointer checks that, with no registry to ask, the lookup fails without writing a
    // result.
    QCOMPARE(SessionServices::participantCallByClient(Id("C1"), nullptr), KX::E_FAIL);
    m_client->QEventPresentationGranted(PanoptixClient::CallIdText(kPeer), true); // nobody to mark: no crash
}

// The process's own panel session drives the running session client and server client.
void TestParticipantSession::callsReachTheEngineAndServer()
{
    IPanelSession* session = panelSession();
    const QString peer = PanoptixClient::CallIdText(kPeer);
    session->GrantPresentation(peer, true);
    session->GrantControl(peer, true);
    session->GrantMedia(peer, 0x54505553, true);
    session->SendClientStatus(peer, QStringLiteral("remotesupport"), m_client->MyCallGuid());
    // The log keeps the order of the calls and writes the media number in hexadecimal. The status
    // text is built as "c:", the word, a colon and the own call.
    QCOMPARE(m_engine->Take(), (QStringList{"GrantPresentation peer 1", "GrantControl peer 1", "GrantMedia peer 54505553 1",
                                            "SendText peer c:remotesupport:" + PanoptixClient::CallIdText(kOwn)}));
    const PanelRights rights = session->Rights();
    QCOMPARE(rights.ownCall, PanoptixClient::CallIdText(kOwn));
    QVERIFY(!rights.moderator && !rights.host);

    // A telephone caller is disconnected by its channel.
    QVERIFY(KX::Succeeded(session->Zap(QStringLiteral("SIP/100-1"), nullptr)));
    // Zap returns before the server has seen the command; last() on a still empty list would be
    // invalid.
    QVERIFY(m_bed->WaitForCommands(1));
    const RecordedRequest zap = m_bed->Commands().last();
    QCOMPARE(StandInControlApi::Command(zap), QStringLiteral("zap"));
    // The channel travels in the field named guid, in the place of a call id.
    QCOMPARE(StandInControlApi::Value(zap, QStringLiteral("guid")), QStringLiteral("SIP/100-1"));
}

// The rows fix which detail follows the name: a number wins over a company ("Ann (+1 555 0102)"
// although Acme is given), a company over a city, and a country serves when neither number nor
// company is there. The tip lists just the fields that the reply holds.
void TestParticipantSession::callerNames_data()
{
    QTest::addColumn<QString>("variant");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("tip");

    QTest::newRow("caller name and number") << "ok" << "O'NEIL ANN (+1 555 0100)"
        << "caller-id:'D-17';caller-name:'O'NEIL ANN';number:'+1 555 0100';company:'Café & Co';first name:'Ann';"
           "last name:'O'Neil';type:'mobile';city:Springfield;state:IL;zip:62701;country:US;show:'Ann O'Neil, Springfield'";
    QTest::newRow("first and last name at a company") << "names" << "Ann O'Neil at Café & Co"
        << "caller-id:'5550101';company:'Café & Co';first name:'Ann';last name:'O'Neil';city:Springfield";
    QTest::newRow("first name and number") << "number" << "Ann (+1 555 0102)"
        << "caller-id:'5550102';number:'+1 555 0102';company:'Acme';first name:'Ann'";
    QTest::newRow("last name in a country") << "country" << "Smith in CA"
        << "caller-id:'5550103';last name:'Smith';type:'landline';country:CA";
    // A number and a company alone make no name, so the row keeps 5550100 from the voice entry,
    // while the tip still shows the reply's own 5550104.
    QTest::newRow("no name keeps the caller id") << "nameless" << "5550100"
        << "caller-id:'5550104';number:'+1 555 0104';company:'Acme';city:Springfield";
    // The directory's words are shown as written, markup and all.
    QTest::newRow("markup in the company") << "markup" << "Ann at <table><tr><td><table><tr><td>Acme</td></tr></table></td></tr></table><img src=\"file:///etc/hostname\">"
        << "company:'<table><tr><td><table><tr><td>Acme</td></tr></table></td></tr></table><img src=\"file:///etc/hostname\">';first name:'Ann'";
    QTest::newRow("empty reply changes nothing") << "empty" << "5550100" << "";
    QTest::newRow("unknown number") << "unknown" << "5550100" << "";
}

// A caller on the bridge is looked up once; the directory's answer names the caller and
// describes it in the row's tool tip.
void TestParticipantSession::callerNames()
{
    QFETCH(QString, variant);
    QFETCH(QString, name);
    QFETCH(QString, tip);
    // The variant and the spy must be ready before the caller is added, since adding it is what
    // sends the lookup.
    m_bed->api.SetVariant(QStringLiteral("four11.lookup"), variant);
    QSignalSpy answered(m_bed->xps.get(), &Xps::SignalXpsFour11);
    Dock().AddOrUpdateVoiceParticipant(Caller(QStringLiteral("5550100"), QStringLiteral("SIP/5550100-1")));
    QTRY_COMPARE_WITH_TIMEOUT(answered.size(), 1, XpsTestBed::kWaitMs);
    const RecordedRequest lookup = m_bed->Commands().last();
    QCOMPARE(StandInControlApi::Value(lookup, QStringLiteral("number")), QStringLiteral("5550100"));
    QCOMPARE(StandInControlApi::Value(lookup, QStringLiteral("quick")), QStringLiteral("0"));
    CParticipant* caller = nullptr;
    QCOMPARE(Dock().FindParticipantByChannel(QStringLiteral("sip/5550100-1"), &caller), KX::S_OK);
    QCOMPARE(caller->displayName, name);
    QModelIndex index;
    QVERIFY(Dock().FindParticipantRow(caller, ParticipantListDockWidget::ColumnName, &index));
    const QString shownTip = KxTest::shownToolTip(index.data(Qt::ToolTipRole).toString());
    // The tip's line breaks, of either kind, become semicolons so that the expected text fits on
    // one line. The replacing works on a copy because shownTip is const.
    QCOMPARE(QString(shownTip).replace(QChar::LineSeparator, QLatin1Char(';')).replace(QLatin1Char('\n'), QLatin1Char(';')), tip);
}

void TestParticipantSession::callerLookupRules()
{
    // Too long to be a number worth looking up, or a participant of the data session: no lookup.
    Dock().AddOrUpdateVoiceParticipant(Caller(QStringLiteral("123456789012345678901"), QStringLiteral("SIP/2")));
    // This number is short enough to be looked up, as callerNames() shows; it is Ann's client id
    // and her data connection that must prevent it.
    CVoiceParticipant ann = Caller(QStringLiteral("5550100"), QStringLiteral("SIP/3"));
    ann.guid = QUuid(Id("C1"));
    ByCall(kPeer)->dataConnected = true;
    Dock().AddOrUpdateVoiceParticipant(ann);
    // Nothing signals that a request was not sent, so the event loop gets a moment in which a
    // wrong one could reach the server.
    QTest::qWait(200);
    QCOMPARE(m_bed->Commands().size(), 0);
    // A late answer for a caller who has since joined the data session keeps the caller's name.
    CParticipant* p = ByCall(kPeer);
    CFour11 details;
    details.cnam = QStringLiteral("SOMEONE");
    // The answer is matched by channel, and SIP/3 now belongs to Ann's record. The details are
    // stored there although the name is left alone; a channel that nobody has, such as SIP/9,
    // fails.
    QCOMPARE(Dock().SlotXpsFour11(true, QStringLiteral("SIP/3"), details), KX::S_OK);
    QCOMPARE(p->displayName, QStringLiteral("Ann"));
    QCOMPARE(p->callerDetails.cnam, QStringLiteral("SOMEONE"));
    QCOMPARE(Dock().SlotXpsFour11(true, QStringLiteral("SIP/9"), details), KX::E_FAIL);
}

KX_TEST_MAIN_ISOLATED(TestParticipantSession)
#include "tst_participantsession.moc"
