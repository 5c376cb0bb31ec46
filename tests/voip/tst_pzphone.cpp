// The phone controller's own rules, against an agent that records what reaches it.
#include "../support/isolatedhome.h"
#include "core/services/logwindow.h"
#include "core/services/settingsstore.h"
#include "prefs/pref.h"
#include "prefs/setup.h"
#include "voip/iphonehost.h"
#include "voip/pzphone.h"
#include "voip/sipx.h"
#include "voip/sipxrules.h"

#include <QApplication>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Takes the place of the SIP agent under the phone controller: each override notes its arguments
// and reports success without touching a network. Dial and accept requests arrive through the
// event loop, so tests wait for them with QTRY; mutes, accounts and registrations arrive inside
// the call and are compared at once.
class RecordingAgent : public sipx
{
public:
    QList<QVariantList> dials;
    QList<bool> mutes, registrations;
    QList<int> accepts;
    // Lies outside the speeds in use, where -1 stands for no preference and 0 is the lowest, so an
    // accept that never came cannot pass for a real speed.
    int acceptSpeed = -9;
    QStringList accounts;

    KX::HRESULT Initialize() override
    {
        // The base Initialize is not called, so the flag is set by hand.
        m_initialised = true;
        return KX::S_OK;
    }
    KX::HRESULT SlotVoipDial(QString callerId, QString number, QString server, int, ESpeed speed, bool mute) override
    {
        // The unnamed int argument is left out, so an expected entry has five values: caller id,
        // number, server, speed, mute.
        dials << QVariantList{callerId, number, server, int(speed), mute};
        return KX::S_OK;
    }
    KX::HRESULT SlotVoipSetMicMute(bool mute) override
    {
        mutes << mute;
        return KX::S_OK;
    }
    KX::HRESULT SlotVoipAccept(int call, ESpeed speed, QString) override
    {
        accepts << call;
        acceptSpeed = speed;
        return KX::S_OK;
    }
    KX::HRESULT SetRegister(bool on) override
    {
        registrations << on;
        return KX::S_OK;
    }
    KX::HRESULT SetAccount(bool outgoing, QString user, QString password, QString display, QString callerId,
                           QString local, QString server) override
    {
        // Only user, password and server are kept, in the form user/password@server. The arguments
        // still go to StoreAccount, so the base class holds the account as well.
        accounts << user + QLatin1Char('/') + password + QLatin1Char('@') + server;
        return StoreAccount(outgoing, user, password, display, callerId, local, server);
    }
    KX::HRESULT RescanDevices(bool) override
    {
        // Builds one device of each kind. Index 0 (Mic) has input only, index 1 (Speaker) has
        // output only, and index 2 (Headset) has both: i != 1 gives the inputs 0 and 2, i != 0 the
        // outputs 1 and 2. A device's place among the inputs can therefore differ from its stack
        // index.
        QVector<SipAudioDevInfo> list(3);
        const char* names[] = {"Mic", "Speaker", "Headset"};
        for (int i = 0; i < 3; ++i) {
            list[i].name = QString::fromLatin1(names[i]);
            list[i].inputCount = i != 1 ? 1 : 0;
            list[i].outputCount = i != 0 ? 2 : 0;
            list[i].stackIndex = i;
        }
        StoreDeviceList(SipxRules::DeviceList(list));
        return KX::S_OK;
    }
    // Reports success without opening anything, so a device choice counts as applied.
    KX::HRESULT ApplyDevices(bool) override { return KX::S_OK; }
};

// Writes down only the two voice-state calls, since these are what the tests compare; the other
// methods do nothing or return a neutral value.
class RecordingHost : public IPhoneHost
{
public:
    QStringList calls;
    // A bool is formatted as a number, so the entries read "connecting 1" and "connecting 0".
    void SetVoiceConnecting(bool c) override { calls << QStringLiteral("connecting %1").arg(c); }
    void SetVoiceConnected(bool c, bool o, bool e) override
    {
        calls << QStringLiteral("connected %1 out %2 enc %3").arg(c).arg(o).arg(e);
    }
    void Dial(const QString&, bool, bool, bool) override {}
    KX::HRESULT KeypadPressed(char, bool) override { return 0; }
    bool IsConnectedCall() override { return false; }
    void LeaveMeeting() override {}
    void SetHidden(bool) override {}
    void ReportEvent(const QVariantMap&) override {}
    void ShowAllWindows() override {}
    void NetworkStartup() override {}
    KX::HRESULT CallerIdLookup(const QString&, bool, QObject*) override { return 0; }
};

} // namespace

// Each test drives a pzphone from one side and looks at the others: the agent's lists, the host's
// calls, the phone's own signals and the log lines. The host and the log window last for the whole
// run, while the phone and its agent are made anew for each case.
class TestPzphone : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<pzphone> m_phone;
    // Borrowed: the factory hands the agent to the phone, and this class never deletes it. It
    // points to the agent made last, so it changes whenever the phone makes another one.
    RecordingAgent* m_agent = nullptr;
    RecordingHost m_host;
    std::unique_ptr<LogWindow> m_log;

    // Gives a test a new phone with a new recording agent. The server setting is written first
    // because the phone works from it, and the factory is set before ReInitialize because that
    // call makes the agent. The host's list is emptied last, so that calls made during start-up do
    // not count. Without a server the setting is stored as an empty string, and ReInitialize must
    // still succeed.
    void fresh(bool withServer = true)
    {
        settingsSetValue(QStringLiteral("pref_voipServerAddress_Pz5"),
                         withServer ? QStringLiteral("voice.example.com") : QString());
        m_phone = std::make_unique<pzphone>();
        m_phone->SetAgentFactory([this] { return m_agent = new RecordingAgent; });
        QCOMPARE(m_phone->ReInitialize(true), KX::S_OK);
        m_host.calls.clear();
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(settingsOpen(), KX::S_OK);
        m_log = std::make_unique<LogWindow>();
        setPhoneHost(&m_host);
    }
    void cleanupTestCase()
    {
        // The phone goes first, so that the host and the log window still exist while it is torn
        // down.
        m_phone.reset();
        setPhoneHost(nullptr);
        m_log.reset();
    }

    // When both values are valid the smaller one is sent; when only one is valid that one is sent;
    // when neither is, 0 is sent. A plain minimum would not do: for a request of -5 with 2
    // preferred it would give -5, where 2 is wanted.
    void dialSpeed_data()
    {
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("preferred");
        QTest::addColumn<int>("sent");
        QTest::newRow("never faster than preferred") << 2 << 1 << 1;
        QTest::newRow("invalid takes preferred") << 7 << 1 << 1;
        QTest::newRow("slower than preferred stays") << 0 << 2 << 0;
        QTest::newRow("valid, none preferred") << 2 << -1 << 2;
        QTest::newRow("invalid, none preferred: lowest") << 7 << -1 << 0;
        QTest::newRow("negative, none preferred: lowest") << -1 << -1 << 0;
        QTest::newRow("negative takes preferred") << -5 << 2 << 2;
    }

    void dialSpeed()
    {
        QFETCH(int, requested);
        QFETCH(int, preferred);
        QFETCH(int, sent);
        fresh();
        m_phone->SetPreferredQuality(preferred);
        QCOMPARE(m_phone->Dial(QString(), QStringLiteral("1234"), QString(), requested, true), KX::S_OK);
        // The host hears of the attempt inside Dial, before the agent has the request; the dial
        // itself is waited for on the next line.
        QCOMPARE(m_host.calls, QStringList{"connecting 1"});
        QTRY_COMPARE(m_agent->dials.size(), 1);
        QCOMPARE(m_agent->dials.at(0), (QVariantList{QString(), "1234", QString(), sent, true}));
        QCOMPARE(m_agent->mutes, QList<bool>{}); // muted from the start: nothing to change
    }

    // The agent refuses the number: no call state will ever come, so "connecting" ends here.
    void refusedDialEndsConnecting()
    {
        fresh();
        // Dial reports success here because the refusal comes later as an error signal. The return
        // value alone cannot tell the caller that the number was accepted.
        QCOMPARE(m_phone->Dial(QString(), QStringLiteral("1234"), QString(), 1, false), KX::S_OK);
        // The test raises the agent's signal itself, since the recording agent accepts any number.
        emit m_agent->SignalVoipErrorEvent(QStringLiteral("error_making_call"), QStringLiteral("invalid number"));
        QTRY_COMPARE(m_host.calls, (QStringList{"connecting 1", "connecting 0"}));
    }

    void dialWithoutServerOnlyLogs()
    {
        fresh(false);
        QSignalSpy dial(m_phone.get(), &pzphone::SignalVoipDial);
        // The missing server is noticed before anything else happens: no signal leaves and the
        // host is not told. The microphone also stays muted although the call asked for an open
        // one, so a failed dial must not touch the mute state.
        QCOMPARE(m_phone->Dial(QString(), QStringLiteral("1234"), QString(), 1, false), KX::E_FAIL);
        QCOMPARE(dial.size(), 0);
        QVERIFY(m_host.calls.isEmpty());
        QVERIFY(m_phone->IsMicMuted());
    }

    // Everything but digits is dropped first, and then the count decides. Eleven digits with a
    // leading 1 lose the 1, ten digits get brackets and a dash, and other lengths stay bare. So
    // "+1 (555) 123-4567" becomes 15551234567, then 5551234567, then "(555) 123-4567".
    void formatPhoneNumber_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("eleven with leading 1, punctuated") << "+1 (555) 123-4567" << "(555) 123-4567";
        QTest::newRow("the same ten alone") << "5551234567" << "(555) 123-4567";
        QTest::newRow("seven with a dash") << "555-1234" << "5551234";
        QTest::newRow("no digits") << "sip:anonymous" << "";
        // The leading 1 is dropped only from exactly eleven digits. Twelve digits keep it, and
        // eleven that begin with 2 stay whole in the next row.
        QTest::newRow("twelve stay twelve") << "155512345678" << "155512345678";
        QTest::newRow("eleven not starting with 1") << "25551234567" << "25551234567";
    }

    void formatPhoneNumber()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(pzphone::FormatPhoneNumber(in), out);
    }

    // Registration takes effect only if the account is not outgoing-only, has voice, and the phone
    // is enabled. Each of the last three rows breaks one of these conditions alone.
    void setRegistration_data()
    {
        QTest::addColumn<bool>("outgoingOnly");
        QTest::addColumn<bool>("voipAccount");
        QTest::addColumn<bool>("phoneEnabled");
        QTest::addColumn<bool>("effective");
        QTest::newRow("all three hold") << false << true << true << true;
        QTest::newRow("outgoing only") << true << true << true << false;
        QTest::newRow("account without voice") << false << false << true << false;
        QTest::newRow("phone switched off") << false << true << false << false;
    }

    void setRegistration()
    {
        QFETCH(bool, outgoingOnly);
        QFETCH(bool, voipAccount);
        QFETCH(bool, phoneEnabled);
        QFETCH(bool, effective);
        fresh();
        Setup::SetEnablePhone(phoneEnabled, true);
        CAccountInfo account;
        account.voipEnabled = voipAccount;
        m_phone->SlotXpsAccountInfo(account);
        m_phone->SetOutgoingAccount(outgoingOnly);
        // From off: only an effective "on" reaches the agent; the same call again is a no-op.
        QCOMPARE(m_phone->SetRegistration(true, false), effective ? KX::S_OK : KX::S_FALSE);
        // S_FALSE in all rows, for two reasons: where "on" took effect the state is on already,
        // and where it did not the request comes down to "off", which is the state the phone
        // started in.
        QCOMPARE(m_phone->SetRegistration(true, false), KX::S_FALSE);
        QCOMPARE(m_agent->registrations, effective ? QList<bool>{true} : QList<bool>{});
        // Forced: the agent hears the effective value whatever the member holds.
        QCOMPARE(m_phone->SetRegistration(true, true), KX::S_OK);
        // A forced call skips the comparison with the current state but not the conditions, so a
        // request for "on" can still send "off".
        QCOMPARE(m_agent->registrations.last(), effective);
        // Starts as the opposite of the expected value, so the check fails if GetRegistration
        // leaves it unwritten.
        bool out = !effective;
        m_phone->GetRegistration(&out);
        QCOMPARE(out, effective);
        // Turning outgoing-only on afterwards: false goes out only when it was on.
        m_phone->SetOutgoingAccount(true);
        const int before = m_agent->registrations.size();
        // The request still says "on", but outgoing-only now makes it "off". In the first row the
        // agent has heard true twice and now hears false, so the count goes from 2 to 3; in the
        // other rows it stays at 1.
        QCOMPARE(m_phone->SetRegistration(true, false), effective ? KX::S_OK : KX::S_FALSE);
        QCOMPARE(m_agent->registrations.size(), before + (effective ? 1 : 0));
        // The enabled state outlives this phone, so it is put back for the tests that follow.
        Setup::SetEnablePhone(true, true);
    }

    // In each row the agent claims the opposite of what is forwarded, so a phone that merely
    // passed the agent's value on would fail them all. The direction comes from the phone's own
    // record of the call, and an idle phone counts as outgoing.
    void disconnectDirection_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("agentSays");
        QTest::addColumn<bool>("forwarded");
        QTest::newRow("dialled here, agent says incoming") << "dial" << false << true;
        QTest::newRow("offered, agent says outgoing") << "ring" << true << false;
        QTest::newRow("answered incoming") << "answered" << true << false;
        QTest::newRow("idle") << "idle" << false << true;
    }

    void disconnectDirection()
    {
        QFETCH(QString, how);
        QFETCH(bool, agentSays);
        QFETCH(bool, forwarded);
        fresh();
        if (how == QLatin1String("dial"))
            m_phone->Dial(QString(), QStringLiteral("1"), QString(), 1, false);
        // Both "ring" and "answered" start with an offered call; only "answered" goes on to
        // connect below.
        if (how != QLatin1String("dial") && how != QLatin1String("idle"))
            m_phone->SlotVoipInRinging(3, true, QString(), QStringLiteral("5551234"), QString(), QString());
        // The last argument marks the call as encrypted. That is why only this case expects enc 1
        // when the call ends, which shows that the disconnect reports the state the call had.
        if (how == QLatin1String("answered"))
            m_phone->SlotVoipConnected(3, false, true);
        QSignalSpy spy(m_phone.get(), &pzphone::SignalVoipDisconnected);
        // Cleared here so that the last entry checked can only come from the disconnect.
        m_host.calls.clear();
        m_phone->SlotVoipDisconnected(3, agentSays);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(1).toBool(), forwarded);
        QCOMPARE(m_host.calls.last(), QStringLiteral("connected 0 out %1 enc %2")
                                          .arg(int(forwarded))
                                          .arg(int(how == QLatin1String("answered"))));
        QVERIFY(!m_phone->IsIncomingCall()); // idle again: outgoing
        QVERIFY(!m_phone->IsInCall());
    }

    // The phone begins muted, so a first request to mute changes nothing and must not reach the
    // agent. "Reached" is the list of requests with those that repeat the current state taken out.
    void micMuteAppliedAtOnce_data()
    {
        QTest::addColumn<QList<bool>>("requests");
        QTest::addColumn<QList<bool>>("reached");
        QTest::newRow("starts muted") << QList<bool>{true} << QList<bool>{};
        QTest::newRow("unmute, mute") << QList<bool>{false, true} << QList<bool>{false, true};
        QTest::newRow("repeats are dropped") << QList<bool>{false, false, true, true} << QList<bool>{false, true};
    }

    void micMuteAppliedAtOnce()
    {
        QFETCH(QList<bool>, requests);
        QFETCH(QList<bool>, reached);
        fresh();
        QSignalSpy lines(m_log.get(), &LogWindow::SignalAddMessage);
        for (bool mute : requests)
            QCOMPARE(m_phone->SetMicMute(mute), KX::S_OK);
        // No event loop has run: the agent muted inside the call.
        QCOMPARE(m_agent->mutes, reached);
        QCOMPARE(m_phone->IsMicMuted(), requests.last());
        // The log differs from the agent here: for false, false, true, true it gets four lines
        // while the agent gets two calls. The lines come through the event loop, hence the wait.
        QTRY_COMPARE(lines.size(), requests.size()); // a line for every request
        QVERIFY(lines.last().at(0).toString().contains(QStringLiteral("VoIP: Mute Mic: %1").arg(int(requests.last()))));
    }

    void ringingUnmutesAndAnswers()
    {
        fresh();
        QVERIFY(!m_phone->Answer(1, QString())); // nothing offered: outgoing direction
        QSignalSpy ringing(m_phone.get(), &pzphone::SignalVoipInRinging);
        m_phone->SlotVoipInRinging(4, true, QStringLiteral("Ann"), QStringLiteral("1-555-123-4567"), QString(),
                                   QString());
        // One entry only: the phone started muted, and the ringing opened the microphone before
        // anyone answered.
        QCOMPARE(m_agent->mutes, QList<bool>{false});
        // The phone keeps the number formatted for display, while the signal it sends on carries
        // the text as it was offered. "1-555-123-4567" has eleven digits with a leading 1, so the
        // 1 is dropped.
        QCOMPARE(m_phone->GetDialString(), QStringLiteral("(555) 123-4567"));
        QCOMPARE(ringing.size(), 1);
        QCOMPARE(ringing.at(0).at(3).toString(), QStringLiteral("1-555-123-4567"));
        QCOMPARE(m_host.calls, QStringList{"connecting 0"});
        QVERIFY(m_phone->Answer(4, QString()));
        // Answering ends the ringing state at once, while the accept request to the agent is still
        // on its way.
        QVERIFY(!m_phone->IsRinging());
        QTRY_COMPARE(m_agent->accepts, QList<int>{4});
        QCOMPARE(m_agent->acceptSpeed, 0); // no preferred class: the lowest, never none

        // Dialling turns the direction to outgoing, so the same call number that could be answered
        // before is now turned down.
        m_phone->Dial(QString(), QStringLiteral("1"), QString(), 1, true);
        QVERIFY(!m_phone->Answer(4, QString()));
    }

    void selectDevicesByName()
    {
        fresh();
        // Names are looked up in the agent's stored device list, so it has to be filled before
        // anything is selected.
        m_agent->RescanDevices(true);
        QSignalSpy set(m_phone.get(), &pzphone::SignalVoipSetDevices);
        // A changed choice: the agent applied it already, no request goes out.
        QCOMPARE(m_phone->SelectDevicesByName(QStringLiteral("Mic"), QStringLiteral("Speaker"), QStringLiteral("Speaker")), 1);
        // Only the microphone differs from the choice before. One changed device out of three is
        // enough for the result 1.
        QCOMPARE(m_phone->SelectDevicesByName(QStringLiteral("Headset"), QStringLiteral("Speaker"), QStringLiteral("Speaker")), 1);
        QCOMPARE(set.size(), 0);
        // The current names again: the devices are asked for once more.
        QCOMPARE(m_phone->SelectDevicesByName(m_phone->GetMicDeviceName(), m_phone->GetSpeakerDeviceName(),
                                              m_phone->GetRingerDeviceName()),
                 0);
        QCOMPARE(set.size(), 1);
        QCOMPARE(m_phone->GetMicDeviceName(), QStringLiteral("Headset"));
        // The place among devices with an input, not the stack index: the Speaker has none, so Mic
        // is 0 and Headset is 1, although the Headset's stack index is 2.
        QCOMPARE(m_phone->GetMicDeviceIndex(), 1);
        QCOMPARE(m_phone->PlaySound(QString(), true, true, 10, nullptr), KX::E_FAIL);
    }

    void accountReachesAgentButNotTheLog()
    {
        fresh();
        QSignalSpy lines(m_log.get(), &LogWindow::SignalAddMessage);
        CAccountInfo account;
        account.voipUser = QStringLiteral("ann");
        account.voipPassword = QStringLiteral("Zq9-very-secret");
        account.alias = QStringLiteral("Ann");
        m_phone->SlotXpsAccountInfo(account);
        // The account names no server, so the one from the settings is used. This also proves that
        // the password did reach the agent, without which the log check below would mean little.
        QCOMPARE(m_agent->accounts.last(), QStringLiteral("ann/Zq9-very-secret@voice.example.com"));
        // Starting again and dialling make the phone write more lines while it holds the account.
        m_phone->ReInitialize(true);
        m_phone->Dial(QString(), QStringLiteral("1234"), QString(), 1, false);
        // Without a minimum number of lines the loop below could pass on an empty log.
        QTRY_VERIFY(lines.size() >= 3);
        for (const QList<QVariant>& line : lines)
            QVERIFY2(!line.at(0).toString().contains(QLatin1String("Zq9")), qPrintable(line.at(0).toString()));
    }

    // The sign-in can answer before the start made the agent (it loads the voice module once the
    // start window is drawn): the agent made then still gets the account and the registration.
    void accountAndRegistrationBeforeTheAgent()
    {
        // Set up by hand rather than with fresh(), because fresh() calls ReInitialize and would
        // make the agent too early.
        settingsSetValue(QStringLiteral("pref_voipServerAddress_Pz5"), QStringLiteral("voice.example.com"));
        m_phone = std::make_unique<pzphone>();
        m_phone->SetAgentFactory([this] { return m_agent = new RecordingAgent; });
        // Drops the pointer left by an earlier test, so that the check after ReInitialize proves
        // that the factory has run.
        m_agent = nullptr;
        Setup::SetEnablePhone(true, true);
        CAccountInfo account;
        account.voipUser = QStringLiteral("ann");
        account.voipPassword = QStringLiteral("pw");
        account.voipEnabled = true;
        m_phone->SlotXpsAccountInfo(account);
        m_phone->SetOutgoingAccount(false);
        // The result is not checked, as there is no agent to tell yet. What matters is that the
        // phone remembers the request and passes it on later.
        m_phone->SetRegistration(true, false);
        bool ready = false;
        // The callback writes to a local variable, so the test has to wait for it before going on;
        // only then is the agent made.
        m_phone->PrepareAgent([&ready] { ready = true; });
        QTRY_VERIFY(ready);
        QCOMPARE(m_phone->ReInitialize(false), KX::S_OK);
        QVERIFY(m_agent);
        QCOMPARE(m_agent->accounts, QStringList{QStringLiteral("ann/pw@voice.example.com")});
        // Exactly one entry: the request kept from before is delivered once, not once when stored
        // and again at the start.
        QCOMPARE(m_agent->registrations, QList<bool>{true});
        // Made again later, the agent is set up as the caller asks, as before.
        m_phone->ReInitialize(false);
        // The factory has set m_agent to the second agent, so its empty lists show that the kept
        // account and registration are not handed over a second time.
        QVERIFY(m_agent->accounts.isEmpty() && m_agent->registrations.isEmpty());
    }

    // The preferences read the stored server once, at start; the account's server that the
    // sign-in stores later is the one the phone must use.
    void accountServerOverTheRegisteredDefault()
    {
        fresh();
        // Registering takes a copy of the server while the old value is still stored. The setting
        // is changed straight after, so the two now disagree and the test can tell which one the
        // phone reads.
        QVERIFY(Pref::RegisterPlain(QStringLiteral("pref_voipServerAddress_Pz5"), QStringLiteral("voice.example.com")));
        settingsSetValue(QStringLiteral("pref_voipServerAddress_Pz5"), QStringLiteral("127.0.0.1:5099"));
        CAccountInfo account;
        account.voipUser = QStringLiteral("ann");
        account.voipPassword = QStringLiteral("pw");
        account.voipDns = QStringLiteral("127.0.0.1:5099");
        m_phone->SlotXpsAccountInfo(account);
        QCOMPARE(m_agent->accounts.last(), QStringLiteral("ann/pw@127.0.0.1:5099"));
        QCOMPARE(m_phone->Dial(QString(), QStringLiteral("1234"), QStringLiteral("127.0.0.1:5099"), 1, false), KX::S_OK);
        // A reply without a server leaves the one in force.
        account.voipDns.clear();
        m_phone->SlotXpsAccountInfo(account);
        QCOMPARE(m_agent->accounts.last(), QStringLiteral("ann/pw@127.0.0.1:5099"));
        // Registered preferences are shared by the whole program, so they are removed before
        // another test can meet them.
        Pref::DeleteAll();
    }
};

KX_TEST_MAIN_ISOLATED(TestPzphone)
#include "tst_pzphone.moc"
