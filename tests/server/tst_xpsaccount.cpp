/*
 * Signs in against local web servers that give prepared replies, and compares what comes out at
 * four places: the receiver's answer, the signals of Xps, the account it keeps, and the stored
 * settings. Validate sends the request and waits until the receiver's answer count rises, so a
 * test can read the result as soon as it returns. The bed and the receiver are replaced for each
 * test and each data row, but the settings are not tied to them, so tests that look at a key first
 * put it in a known state. The last test sends profile updates instead and counts which of them
 * reach the server.
 */
#include "xpstestbed.h"

#include "tests/support/isolatedhome.h"

using namespace KX;

// Signing in: the account record as the replies fill it, what is stored, and the switch to the
// account's own authentication server.
class TestXpsAccount : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void fullReply();
    void replyDefaults_data();
    void replyDefaults();
    void refusedAndTimedOut();
    void repliesThatAreNoDocument_data();
    void repliesThatAreNoDocument();
    void signOutRemovesVoiceAccount();
    void authenticationServer_data();
    void authenticationServer();
    void aliasRule();
    void profileNotTakenGoesAgain();

private:
    // Gives back m_receiver, not a new object, so a second call in the same test changes what the
    // first pointer shows. Null means the request was refused at once or no answer came within
    // kWaitMs; callers test for it before they read any field.
    XpsReceiver* Validate(const QString& user = QStringLiteral("ann@example.com"));

    // Declared first and therefore destroyed last: each bed is built on this certificate
    // authority, which serves the whole run.
    TestCa m_ca;
    std::unique_ptr<XpsTestBed> m_bed;
    std::unique_ptr<XpsReceiver> m_receiver;
};

void TestXpsAccount::initTestCase()
{
    XpsTestBed::InitOnce(m_ca, QStringLiteral("PanoptixTestXpsAccount"));
}

void TestXpsAccount::init()
{
    // QtTest calls this before each data row too, so request lists and answer counts start afresh
    // for every row.
    m_bed = std::make_unique<XpsTestBed>(m_ca);
    m_receiver = std::make_unique<XpsReceiver>();
}

void TestXpsAccount::cleanup()
{
    m_receiver.reset();
    m_bed.reset();
    // Settings survive the bed. authenticationServer expects this key to be empty unless its row
    // switches servers, so a value left by one row would fail the next.
    settingsRemove(QStringLiteral("custom_webserver_url"));
}

XpsReceiver* TestXpsAccount::Validate(const QString& user)
{
    // The receiver adds up its answers over several calls, so the wait is for a rise and not for a
    // fixed number. In refusedAndTimedOut the second call starts from the first one's count and
    // returns only when a further answer has come.
    const int before = m_receiver->answers;
    if (Failed(m_bed->xps->ValidateLogin(user, QStringLiteral(" s3cret "), m_receiver.get(), QStringLiteral("ctx"))))
        return nullptr;
    if (!QTest::qWaitFor([&] { return m_receiver->answers > before; }, XpsTestBed::kWaitMs))
        return nullptr;
    return m_receiver.get();
}

void TestXpsAccount::fullReply()
{
    // Both spies have to exist before the sign-in, because a spy records only what is emitted
    // after its creation.
    QSignalSpy queues(m_bed->xps.get(), &Xps::SignalXpsVoiceQueues);
    QSignalSpy infos(m_bed->xps.get(), &Xps::SignalXpsAccountInfo);
    const XpsReceiver* receiver = Validate();
    QVERIFY(receiver);
    // The first sign-in request must carry voip=0.
    QCOMPARE(StandInControlApi::Value(m_bed->Commands().first(), QStringLiteral("voip")), QStringLiteral("0"));
    QCOMPARE(receiver->httpStatus, 200);
    QCOMPARE(receiver->serverStatus, 0);
    QCOMPARE(receiver->context, QStringLiteral("ctx"));
    // A reference into the receiver's copy of the record, not the account kept by Xps.
    const CAccountInfo& a = receiver->account;
    QVERIFY(a.validated);
    QCOMPARE(a.id, QStringLiteral("A-1001"));
    QVERIFY(a.isHost && a.createAdhoc && a.fm && a.ge);
    QVERIFY(a.sal); // from "ge" when the reply has none
    QCOMPARE(a.username, QStringLiteral("ann@example.com"));
    QCOMPARE(a.eMail, a.username);
    QCOMPARE(a.lastName, QStringLiteral("O'Neil & Sons"));
    QCOMPARE(a.company, QStringLiteral("Café Müller"));
    QCOMPARE(a.voipUser, QStringLiteral("sip-ann"));
    // Set and cleared flags are mixed here, so a parser that gave every flag the same value would
    // fail.
    QVERIFY(a.voipEnabled && a.voipTelephone && !a.voipToll && a.voipTollFree && !a.voipMailbox);
    QCOMPARE(a.alias, QStringLiteral("Annie"));
    QCOMPARE(a.seats, 25);
    QVERIFY(a.premium && a.wb && a.guestPrivateChat && !a.guestSeeParticipantList && a.guestPublicChat);
    // The spaces at both ends belong to the expected value: this field is not trimmed, and its
    // ampersand arrives as a plain character.
    QCOMPARE(a.urlSyncSnr, QStringLiteral(" https://sync.example.com/snr?a=1&b=2 "));
    QCOMPARE(a.tollFree, QStringLiteral("+1 800 0003"));
    QCOMPARE(a.speed, 1);
    QCOMPARE(a.locationId, 7);
    QCOMPARE(a.msg, QStringLiteral("Maintenance <b>tonight</b>"));
    QCOMPARE(a.test, QStringLiteral("123456789"));
    // The record delivered with the answer counts no queues yet; the queue signal does.
    QCOMPARE(a.voiceQueueCount, 0);
    QCOMPARE(queues.size(), 1);
    // Argument 0 of the signal is an account and argument 1 the list. The account is the signal's
    // own copy, which is why its count can be 2 while the receiver's is 0.
    const auto list = queues.first().at(1).value<CVoipQueueList>();
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.at(0).ac, 4001);
    QVERIFY(list.at(0).l);
    QCOMPARE(list.at(0).hc, 1);
    QCOMPARE(list.at(1).ac, 0);
    QVERIFY(!list.at(1).l);
    QCOMPARE(queues.first().at(0).value<CAccountInfo>().voiceQueueCount, 2);
    QCOMPARE(infos.size(), 1);

    // Each key is read with a default that differs from the expected value, so a setting that was
    // never written fails the comparison. The two SIP credentials are read with
    // settingsGetEncoded, the other keys with the plain getters.
    QCOMPARE(settingsGetString(QStringLiteral("file__skin"), QString(), false), QStringLiteral("pz"));
    QCOMPARE(settingsGetBool(QStringLiteral("pref_couldWb"), false, false), true);
    QCOMPARE(settingsGetString(QStringLiteral("pref_voipServerAddress_Pz5"), QString(), false),
             QStringLiteral("voice.example.com"));
    QCOMPARE(settingsGetEncoded(QStringLiteral("pref_voipUser"), QString()), QStringLiteral("sip-ann"));
    QCOMPARE(settingsGetEncoded(QStringLiteral("pref_voipPassword"), QString()), QStringLiteral("sip-pw"));
    // The data server the account names, once the list holds it.
    QCOMPARE(m_bed->xps->GetDataServer().id, 0);
}

void TestXpsAccount::replyDefaults_data()
{
    QTest::addColumn<QString>("variant");
    QTest::addColumn<bool>("isHost");
    QTest::addColumn<QString>("alias");
    QTest::addColumn<QString>("skin");
    QTest::addColumn<int>("speed");

    // The two replies differ in the host flag and the edition: the minimal one yields a host with
    // an empty skin, the guest one a non-host with skin "pz". Neither sets a speed.
    QTest::newRow("minimal") << "minimal" << true << "Bob" << "" << 0;
    QTest::newRow("guest with fixed alias") << "guest" << false << "Front Desk" << "pz" << 0;
}

void TestXpsAccount::replyDefaults()
{
    QFETCH(QString, variant);
    QFETCH(bool, isHost);
    QFETCH(QString, alias);
    QFETCH(QString, skin);
    QFETCH(int, speed);

    // A marker that separates "not written" from "written as empty". With the minimal reply the
    // skin is empty and the key must still read "before"; with the guest reply it must have become
    // "pz".
    settingsSetValue(QStringLiteral("file__skin"), QStringLiteral("before"));
    m_bed->api.SetVariant(QStringLiteral("validateLogin"), variant);
    const XpsReceiver* receiver = Validate();
    QVERIFY(receiver);
    const CAccountInfo& a = receiver->account;
    QCOMPARE(a.isHost, isHost);
    QCOMPARE(a.alias, alias);
    QCOMPARE(a.skin, skin);
    QCOMPARE(a.speed, speed);
    QVERIFY(!a.sal);
    // No SIP user: nothing of a SIP account is kept.
    QVERIFY(a.voipPassword.isEmpty() && a.voipCallerId.isEmpty());
    // An empty edition is not stored.
    QCOMPARE(settingsGetString(QStringLiteral("file__skin"), QString(), false),
             skin.isEmpty() ? QStringLiteral("before") : skin);
}

void TestXpsAccount::refusedAndTimedOut()
{
    // An account has to be in place first, as the test is about what two kinds of failure do to
    // it: silence keeps it, a refusal removes it.
    m_bed->SignIn();
    QCOMPARE(m_bed->xps->GetAccount().username, QStringLiteral("ann@example.com"));

    // The silence limit must run out before Validate's own wait of kWaitMs, or Validate returns
    // null and the status is never looked at.
    KxConnection::SetTimeouts(XpsTestBed::kWaitMs, XpsTestBed::kSilenceMs);
    StandInControlApi::Behaviour silent;
    silent.silent = true;
    m_bed->api.Set(QStringLiteral("validateLogin"), silent);
    const XpsReceiver* receiver = Validate();
    QVERIFY(receiver);
    // No answer is reported as status -1, with a record that names the configured server in
    // authUrl but holds no user name. That record goes to the receiver only and does not replace
    // the kept account.
    QCOMPARE(receiver->serverStatus, -1);
    QCOMPARE(receiver->account.authUrl, QStringLiteral("https://127.0.0.1:%1").arg(m_bed->web.Port()));
    QVERIFY(receiver->account.username.isEmpty());
    // The kept account is untouched by a server that did not answer.
    QCOMPARE(m_bed->xps->GetAccount().username, QStringLiteral("ann@example.com"));

    // Clears the silent behaviour set above, so that the next sign-in does get a reply.
    m_bed->api.Reset();
    m_bed->api.SetVariant(QStringLiteral("validateLogin"), QStringLiteral("refused"));
    receiver = Validate();
    QVERIFY(receiver);
    QCOMPARE(receiver->serverStatus, 403);
    // Two Validate calls went to this receiver, the silent one and the refused one, and each may
    // be answered just once.
    QCOMPARE(receiver->calls.size(), 2);
    QVERIFY(!m_bed->xps->HasAccount());
}

void TestXpsAccount::repliesThatAreNoDocument_data()
{
    QTest::addColumn<QString>("variant");
    QTest::newRow("empty") << "empty";
    QTest::newRow("4096 random bytes") << "random";
    QTest::newRow("another root") << "other-root";
}

// A reply that is not the server's document signs nobody in and leaves nothing behind.
void TestXpsAccount::repliesThatAreNoDocument()
{
    QFETCH(QString, variant);
    // An earlier test can leave file__skin behind, so both keys are removed before the sign-in.
    // Only then do the checks at the end show that this reply wrote nothing.
    settingsRemove(QStringLiteral("file__skin"));
    settingsRemove(QStringLiteral("file__host"));
    m_bed->api.SetVariant(QStringLiteral("validateLogin"), variant);
    QSignalSpy infos(m_bed->xps.get(), &Xps::SignalXpsAccountInfo);
    const XpsReceiver* receiver = Validate();
    QVERIFY(receiver);
    QCOMPARE(receiver->serverStatus, Xps::kCodeMalformedReply);
    QVERIFY(!receiver->account.validated);
    QVERIFY(!m_bed->xps->GetAccount().validated);
    QVERIFY(!m_bed->xps->HasAccount());
    // Listeners are told of the failed attempt too, and exactly once.
    QCOMPARE(infos.size(), 1);
    // The default passed is an invalid QVariant, so a valid result could only come from a stored
    // value, even an empty one.
    QVERIFY(!settingsGetValue(QStringLiteral("file__skin"), QVariant(), false).isValid());
    QVERIFY(!settingsGetValue(QStringLiteral("file__host"), QVariant(), false).isValid());
}

void TestXpsAccount::signOutRemovesVoiceAccount()
{
    m_bed->SignIn();
    // Makes sure there is a password to remove; without this the check for an empty value below
    // could pass when nothing had ever been stored.
    QCOMPARE(settingsGetEncoded(QStringLiteral("pref_voipPassword"), QString()), QStringLiteral("sip-pw"));
    QSignalSpy infos(m_bed->xps.get(), &Xps::SignalXpsAccountInfo);
    // A user name of blanks only is the request to sign out. No event loop runs between this call
    // and the checks, so the receiver's answer and the signal must both be delivered before
    // ValidateLogin returns.
    QCOMPARE(m_bed->xps->ValidateLogin(QStringLiteral("  "), QString(), m_receiver.get(), QStringLiteral("out")), S_OK);
    QCOMPARE(m_receiver->calls, QStringList{QStringLiteral("validate")});
    QCOMPARE(m_receiver->serverStatus, 0);
    QCOMPARE(m_receiver->context, QStringLiteral("out"));
    QCOMPARE(infos.size(), 1);
    QVERIFY(settingsGetEncoded(QStringLiteral("pref_voipUser"), QString()).isEmpty());
    QVERIFY(settingsGetEncoded(QStringLiteral("pref_voipPassword"), QString()).isEmpty());
    // The one command counted is the sign-in made by SignIn.
    QCOMPARE(m_bed->Commands().size(), 1); // the sign-out itself sends nothing
}

void TestXpsAccount::authenticationServer_data()
{
    QTest::addColumn<QString>("authUrl"); // %1: the configured server's port, %2: the other's
    QTest::addColumn<QString>("otherAnswer");   // variant of the other server, "" when it must not be asked
    QTest::addColumn<QString>("otherAuthUrl");
    QTest::addColumn<int>("serverStatus");
    QTest::addColumn<bool>("switched");

    QTest::newRow("none named") << "" << "" << "" << 0 << false;
    // A bare host name without scheme or port is accepted as well, and compared by host alone.
    QTest::newRow("same host, no port") << "127.0.0.1" << "" << "" << 0 << false;
    QTest::newRow("same server, other scheme") << "http://127.0.0.1:%1" << "" << "" << 0 << false;
    // The scheme and the port are the current server's: the same host is the same server.
    QTest::newRow("same host, other port") << "https://127.0.0.1:%2" << "" << "" << 0 << false;
    QTest::newRow("same host, other port over http") << "http://127.0.0.1:%2" << "" << "" << 0 << false;
    QTest::newRow("other host") << "https://localhost:%2" << "" << "" << 99 << false;
    QTest::newRow("other host over http") << "http://localhost:%2" << "" << "" << 99 << false;
}

void TestXpsAccount::authenticationServer()
{
    QFETCH(QString, authUrl);
    QFETCH(QString, otherAnswer);
    QFETCH(QString, otherAuthUrl);
    QFETCH(int, serverStatus);
    QFETCH(bool, switched);

    // The order of these two matters at the end of the test: locals are destroyed in reverse, so
    // the server goes before the object whose handler it calls.
    StandInControlApi otherApi;
    StandInWebServer other;
    other.SetHandler(otherApi.Handler());
    const QSslConfiguration tls = m_ca.ServerConfiguration();
    QVERIFY(other.Start(&tls));
    otherApi.SetVariable(QStringLiteral("AUTH_URL"), otherAuthUrl);
    StandInControlApi::Behaviour answer;
    answer.variant = otherAnswer.isEmpty() ? QStringLiteral("ok") : otherAnswer;
    answer.delayMs = 300;
    otherApi.Set(QStringLiteral("validateLogin"), answer);
    authUrl.replace(QLatin1String("%1"), QString::number(m_bed->web.Port()));
    authUrl.replace(QLatin1String("%2"), QString::number(other.Port()));
    m_bed->api.SetVariable(QStringLiteral("AUTH_URL"), authUrl);
    // Taken before the sign-in, as this is the address that must still be in use afterwards when
    // nothing was switched.
    const QUrl configured = m_bed->xps->webServerUrl();

    QVERIFY(Succeeded(m_bed->xps->ValidateLogin(QStringLiteral("ann@example.com"), QStringLiteral("s3cret"),
                                                m_receiver.get(), QStringLiteral("ctx"))));
    if (!otherAnswer.isEmpty()) {
        // Asked once, with the same credentials; nothing is adopted before it answers.
        QTRY_COMPARE_WITH_TIMEOUT(other.Requests().size(), 1, XpsTestBed::kWaitMs);
        QCOMPARE(StandInControlApi::Command(other.Requests().first()), QStringLiteral("validateLogin"));
        QCOMPARE(other.Requests().first().headers.value("x-kestrix-password"), QByteArray("s3cret"));
        QCOMPARE(m_receiver->answers, 0);
        QCOMPARE(m_bed->xps->webServerUrl(), configured);
        QVERIFY(settingsGetString(QStringLiteral("custom_webserver_url"), QString(), false).isEmpty());
    }
    QTRY_COMPARE_WITH_TIMEOUT(m_receiver->answers, 1, XpsTestBed::kWaitMs);
    // The wait above ends at the first answer; this pause gives a surplus second one time to
    // arrive and be counted.
    QTest::qWait(100);
    QCOMPARE(m_receiver->answers, 1);
    QCOMPARE(m_receiver->serverStatus, serverStatus);
    QCOMPARE(m_receiver->context, QStringLiteral("ctx"));
    QCOMPARE(other.Requests().size(), otherAnswer.isEmpty() ? 0 : 1);
    const QUrl otherUrl = XpsTestBed::Url(true, other.Port());
    QCOMPARE(m_bed->xps->webServerUrl(), switched ? otherUrl : configured);
    QCOMPARE(settingsGetString(QStringLiteral("custom_webserver_url"), QString(), false),
             switched ? otherUrl.toString() : QString());
    // An account is kept exactly when the status is 0, so the rows ending in 99 leave nobody
    // signed in.
    QCOMPARE(m_bed->xps->HasAccount(), serverStatus == 0);
}

void TestXpsAccount::aliasRule()
{
    // Blanks count as no alias and give "Guest". The call also writes its result into the account,
    // as the next line shows, and an alias with text in it is trimmed.
    QCOMPARE(m_bed->xps->AliasOrGuest(QStringLiteral("   ")), QStringLiteral("Guest"));
    QCOMPARE(m_bed->xps->GetAccount().alias, QStringLiteral("Guest"));
    QCOMPARE(m_bed->xps->AliasOrGuest(QStringLiteral(" Zoe ")), QStringLiteral("Zoe"));
    // This reply gives the account the fixed alias "Front Desk", which from then on wins over
    // whatever is passed in.
    m_bed->api.SetVariant(QStringLiteral("validateLogin"), QStringLiteral("guest"));
    QVERIFY(Validate());
    // A fixed alias cannot be changed by the user.
    QCOMPARE(m_bed->xps->AliasOrGuest(QStringLiteral("Zoe")), QStringLiteral("Front Desk"));
    // No profile update for an account without a user name.
    m_bed->xps->ClearAccount();
    QCOMPARE(m_bed->xps->SetMyInfo(QString(), QString(), QString(), QString(), QString(), QString(), 0, false, false,
                                   false, 0, false, nullptr),
             E_FAIL);
}

// "Unchanged" means unchanged since the server took it: a profile that never left, or that the
// server refused, is sent the next time.
void TestXpsAccount::profileNotTakenGoesAgain()
{
    m_bed->SignIn();
    Xps& xps = *m_bed->xps;
    // All four attempts use the same arguments, so a different outcome can come only from what
    // happened to the attempt before.
    auto send = [&xps](QObject* requester) {
        return xps.SetMyInfo(QStringLiteral("Ann"), QStringLiteral("L"), QStringLiteral("Annie"), QString(), QString(),
                             QString(), 100, false, true, true, 7, false, requester);
    };
    // Without a location key the call fails before anything is sent. The profile must not be
    // remembered as delivered by this failure.
    xps.SetLocationKey(QString());
    QVERIFY(Failed(send(nullptr)));
    xps.SetLocationKey(QStringLiteral("LK-1"));
    m_bed->api.SetVariant(QStringLiteral("setMyInfo"), QStringLiteral("refused"));
    QVERIFY(Succeeded(send(m_receiver.get())));
    QTRY_COMPARE_WITH_TIMEOUT(m_receiver->calls.count(QStringLiteral("setMyInfo")), 1, XpsTestBed::kWaitMs);
    QVERIFY(!m_receiver->success);
    // The identical profile is sent again: the refusal must not have marked it as known to the
    // server.
    m_bed->api.SetVariant(QStringLiteral("setMyInfo"), QStringLiteral("ok"));
    QVERIFY(Succeeded(send(m_receiver.get())));
    QTRY_COMPARE_WITH_TIMEOUT(m_receiver->calls.count(QStringLiteral("setMyInfo")), 2, XpsTestBed::kWaitMs);
    QVERIFY(m_receiver->success);
    // Now it is unchanged: nothing more goes out.
    QCOMPARE(send(m_receiver.get()), S_FALSE);
    // Leaves time for a request that should not have been sent. S_FALSE counts as success for
    // Succeeded, hence the exact comparison above.
    QTest::qWait(100);
    int sent = 0;
    // The list also holds the sign-in, so only setMyInfo is counted. The refused and the accepted
    // attempt make 2; the one without a key and the unchanged one add nothing.
    for (const RecordedRequest& request : m_bed->Commands())
        sent += StandInControlApi::Command(request) == QLatin1String("setMyInfo") ? 1 : 0;
    QCOMPARE(sent, 2);
}

// The test class is declared in a .cpp file, so the code moc generates for it has to be included
// after this line.
KX_TEST_MAIN_ISOLATED(TestXpsAccount)
#include "tst_xpsaccount.moc"
