// The participant registry: lookups and names, voice callers, peers' status texts, listeners that
// look participants up, the chat dock's re-announcement and the counts.
#include "panelsfixture.h"

#include "tests/support/isolatedhome.h"

#include <QThread>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

using namespace PanelsTest;

namespace {

CVoiceParticipant Caller(const QString& callerId, const QString& channel, const QString& guid = QString(),
                         bool muted = true)
{
    CVoiceParticipant v;
    v.callerId = callerId;
    v.channel = channel;
    v.guid = QUuid(guid);
    v.muted = muted;
    return v;
}

// Ends the process with a message if the work it guards does not finish in time: a registry that
// deadlocks on its own lock would otherwise hang until the suite's time-out.
class Watchdog
{
public:
    explicit Watchdog(int seconds)
        : m_thread([this, seconds] {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (!m_done.wait_for(lock, std::chrono::seconds(seconds), [this] { return m_finished; }))
                qFatal("the registry did not finish: a listener deadlocked on its lock");
        })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_one();
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    std::thread m_thread;
};

} // namespace

class TestParticipantRegistry : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void lookups();
    void uniqueNames();
    void namesAreNotHidden();
    void renaming_data();
    void renaming();
    void forgedModeratorIsIgnored();
    void statusRoundTrip_data();
    void statusRoundTrip();
    void twoPhoneCallers();
    void callerIdInChannelIsListed();
    void voiceLegOfADesktopClient();
    void voiceBridgeEntriesAreSkipped();
    void listenersMayLookUp();
    void reannouncement();
    void listenersMayLetGo();
    void clearedWhileTheLocalRecordIsMade();
    void recorderAndPlayerAreCounted();
    void playerStaysOutOfTheLists();
    void rolesAreTheServicesWord();
    void clearingOnCallChange();
    void sendersSkipCallers();
    void whiteboardPresenter();
    void localMutedFromTheBridge();

private:
    ParticipantListDockWidget& Dock() { return *m_bed->dock; }
    CParticipant* Named(const QString& name) { return m_bed->Named(name); }

    std::unique_ptr<RegistryBed> m_bed;
};

void TestParticipantRegistry::init()
{
    m_bed = std::make_unique<RegistryBed>();
}

void TestParticipantRegistry::cleanup()
{
    m_bed.reset();
}

void TestParticipantRegistry::lookups()
{
    Dock().SlotParticipantEnter(Id("A1"), Id("C1"), TerminalType::Client, "Ann");
    Dock().AddLocalParticipant(Id("E5"), Id("C5"), "Me");
    Dock().AddPlayer(Id("F6"));
    Dock().AddRecorder(Id("F6"));
    CParticipant* p = nullptr;
    for (auto find : {&ParticipantListDockWidget::FindParticipantByCall, &ParticipantListDockWidget::FindParticipantByClient,
                      &ParticipantListDockWidget::FindParticipantByChannel, &ParticipantListDockWidget::FindParticipantByName}) {
        p = Named("Ann");
        QCOMPARE((Dock().*find)(QString(), &p), KX::E_FAIL);
        QVERIFY(!p);
    }
    QCOMPARE(Dock().FindParticipantByCall(Id("A1").toLower(), &p), KX::S_OK);
    QCOMPARE(p->displayName, QStringLiteral("Ann"));
    QCOMPARE(Dock().FindParticipantByClient(Id("C1"), &p), KX::S_OK);
    // The Player answers before the Recorder, even for the same call, and neither is in a map.
    QCOMPARE(Dock().FindParticipantByCall(Id("F6"), &p), KX::S_FALSE);
    QCOMPARE(p, Dock().PlayerParticipant());
    // Any text that holds the local call, in any case.
    QCOMPARE(Dock().FindParticipantByCall("call " + Id("E5").toLower() + " x", &p), KX::S_OK);
    QCOMPARE(p, Dock().LocalParticipant());
    QCOMPARE(Dock().FindParticipantByName("ann", &p), KX::E_FAIL);
    int rows = 0;
    Dock().GetCount(&rows);
    QCOMPARE(rows, 2);
    QCOMPARE(Dock().GetParticipant(2, &p), KX::E_FAIL);
    QVERIFY(!p);
    QString status;
    QCOMPARE(Dock().GetLocalStatusString(status), KX::S_OK);
    QCOMPARE(status, QStringLiteral("0110000000100110"));
    QCOMPARE(ParticipantListDockWidget::PhoneFeaturesText(0), QStringLiteral("None"));
    QCOMPARE(ParticipantListDockWidget::PhoneFeaturesText(3), QStringLiteral("Basic Voip"));
    QCOMPARE(ParticipantListDockWidget::PhoneFeaturesText(16 | 32), QString());
    QCOMPARE(ParticipantListDockWidget::PhoneFeaturesText(1 | 4 | 8 | 64), QStringLiteral("Basic Toll TollFree Custom"));
}

void TestParticipantRegistry::uniqueNames()
{
    SignalLog log(m_bed->dock.get());
    Dock().SlotParticipantEnter(Id("A1"), Id("C1"), TerminalType::Client, "Anna");
    Dock().SlotParticipantEnter(Id("A2"), Id("C2"), TerminalType::Client, "Anna");
    Dock().SlotParticipantEnter(Id("A2"), Id("C2"), TerminalType::Client, "Anna");
    Dock().SlotParticipantEnter(Id("A3"), Id("C3"), TerminalType::Client, "anna");
    QCOMPARE(Rows(Dock()).size(), 3);
    QVERIFY(Named("Anna") && Named("Anna (1)") && Named("anna"));
    QCOMPARE(log.Take().filter("enter").size(), 3);
    Dock().SlotParticipantLeave(Id("A1"));
    Dock().SlotParticipantEnter(Id("A4"), Id("C4"), TerminalType::Client, "Anna");
    QCOMPARE(Named("Anna")->callGuid, QUuid(Id("A4")));
    QCOMPARE(Dock().SlotParticipantLeave(Id("A1")), KX::E_FAIL);
    // The chat channels are registered and announced, without a row.
    Dock().SlotParticipantEnter(kPublicChatChannel, kPublicChatChannel, TerminalType::Channel, "Public Chat");
    QVERIFY(Named("Public Chat"));
    QCOMPARE(Rows(Dock()).size(), 3);
    QCOMPARE(log.Take().last(), QStringLiteral("enter Public Chat"));
}

// A name that begins like the streaming service's is a name like any other.
void TestParticipantRegistry::namesAreNotHidden()
{
    Dock().SlotParticipantEnter(Id("A1"), Id("C1"), TerminalType::Client, "StreamoraWatcher");
    Dock().SlotParticipantEnter(Id("A2"), Id("C2"), TerminalType::Client, "ruzuvevare");
    QCOMPARE(Rows(Dock()), (QStringList{"blank | StreamoraWatcher |  | 5 | #a0a0a4 | --",
                                        "blank | ruzuvevare |  | 5 | #a0a0a4 | --"}));
    QCOMPARE(Dock().SlotParticipantEnter(Id("A3"), Id("C3"), TerminalType::Client, "  "), KX::S_OK);
    QCOMPARE(Rows(Dock()).size(), 2);
}

void TestParticipantRegistry::renaming_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("nameAfter");
    QTest::addColumn<QString>("rowAfter");
    QTest::newRow("other case") << "BOB" << 1 << "Bob" << "Bob";
    QTest::newRow("blanks around the same name") << " Bob  " << 1 << "Bob" << "Bob";
    QTest::newRow("taken") << "Ann" << 0 << "Ann" << "Ann (1)";
    QTest::newRow("blanks around a taken name") << "  Ann " << 0 << "Ann" << "Ann (1)";
    QTest::newRow("empty") << "" << int(KX::E_FAIL) << "Bob" << "Bob";
    QTest::newRow("blanks only") << "   " << int(KX::E_FAIL) << "Bob" << "Bob";
}

void TestParticipantRegistry::renaming()
{
    QFETCH(QString, name);
    QFETCH(int, result);
    QFETCH(QString, nameAfter);
    QFETCH(QString, rowAfter);
    Dock().SlotParticipantEnter(Id("A1"), Id("C1"), TerminalType::Client, "Ann");
    Dock().SlotParticipantEnter(Id("B2"), Id("C2"), TerminalType::Client, "Bob");
    CParticipant* bob = Named("Bob");
    QCOMPARE(Dock().RenameParticipant(bob, name), result);
    QCOMPARE(bob->name, nameAfter);
    QCOMPARE(bob->displayName, rowAfter);
    QCOMPARE(Named(rowAfter), bob);
    QCOMPARE(Rows(Dock()).at(1).section(" | ", 1, 1), rowAfter);
    QCOMPARE(Dock().IndexReport().filter("name ").size(), 2);
}

// A peer's own status text says what it does (voice, data, mute, hand, support), not what it may.
void TestParticipantRegistry::forgedModeratorIsIgnored()
{
    Dock().SlotParticipantEnter(Id("A1"), Id("C1"), TerminalType::Client, "Mallory");
    CParticipant* mallory = Named("Mallory");
    QCOMPARE(Dock().SetParticipantStatus(Id("A1"), "0000100000000000"), KX::S_OK);
    QVERIFY(!mallory->moderator);
    QCOMPARE(Dock().SetParticipantStatus(Id("A1"), "1111111111111111"), KX::S_OK);
    // The accepted hand (position 8) lowers the raised one (7).
    QCOMPARE(Flags(mallory), QStringLiteral("1110000010100111"));
    QVERIFY(!mallory->moderator && !mallory->host && !mallory->presenter && !mallory->controller);
    // The right comes from the server's record; a later text cannot take it away either.
    Dock().SetParticipantState(Id("A1"), EParticipantState::moderator, true);
    Dock().SetParticipantStatus(Id("A1"), "0000000000000000");
    QVERIFY(mallory->moderator);
    QCOMPARE(Dock().SetParticipantStatus(Id("F6"), "1"), KX::E_FAIL);
}

void TestParticipantRegistry::statusRoundTrip_data()
{
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QString>("applied");
    // Positions: voice data muted, then the hand (7, 8) and support (15); rights stay as they were.
    QTest::newRow("all clear") << "0000000000000000" << "0000000000100110";
    QTest::newRow("on voice, speaking") << "1100000000000000" << "1100000000100110";
    QTest::newRow("muted on voice") << "1110000000000000" << "1110000000100110";
    QTest::newRow("hand raised") << "1110000100000000" << "1110000100100110";
    QTest::newRow("hand accepted") << "1100000010000000" << "1100000010100110";
    QTest::newRow("support session") << "0110000000000001" << "0110000000100111";
    QTest::newRow("three characters") << "011" << "0110000000100110";
    QTest::newRow("not a one") << "x1y" << "0100000000100110";
    QTest::newRow("longer") << "0110000000000001111" << "0110000000100111";
}

// What A's registry sends as its status is what B's registry then shows for A.
void TestParticipantRegistry::statusRoundTrip()
{
    QFETCH(QString, sent);
    QFETCH(QString, applied);
    ParticipantListDockWidget other;
    other.SlotParticipantEnter(Id("A1"), Id("C1"), TerminalType::Client, "Ann");
    CParticipant* ann = nullptr;
    other.FindParticipantByName("Ann", &ann);
    QCOMPARE(other.SetParticipantStatus(Id("A1"), sent), KX::S_OK);
    QCOMPARE(Flags(ann), applied);

    // Now from a real local record: A's state, sent and applied by B.
    Dock().AddLocalParticipant(Id("A1"), Id("C1"), "Ann");
    CParticipant* me = Dock().LocalParticipant();
    for (int kind : {0, 2, 7, 8, 15})
        Dock().UpdateParticipantState(me, EParticipantState(kind), sent.mid(kind, 1) == "1");
    QString status;
    Dock().GetLocalStatusString(status);
    other.SetParticipantStatus(Id("A1"), status);
    for (int kind : {0, 1, 2, 7, 8, 15})
        QCOMPARE(ann->Flag(EParticipantState(kind)), me->Flag(EParticipantState(kind)));
}

// Telephone callers have no call id: each is known by its channel.
void TestParticipantRegistry::twoPhoneCallers()
{
    SignalLog log(m_bed->dock.get());
    Dock().AddOrUpdateVoiceParticipant(Caller("", "SIP/100-1"));
    Dock().AddOrUpdateVoiceParticipant(Caller("", "sip/100-2"));
    Dock().AddOrUpdateVoiceParticipant(Caller("", "IAX2/7-3"));
    QCOMPARE(Rows(Dock()), (QStringList{"microphone2_off | Phone |  | 5 | #ff00ff | --",
                                        "microphone2_off | Phone (1) |  | 5 | #ff00ff | --",
                                        "microphone2_off | PZ5 Voice |  | 5 | #ff00ff | --"}));
    QCOMPARE(log.Take().filter("listed"), (QStringList{"listed SIP/100-1 Phone 0", "listed SIP/100-2 Phone (1) 0",
                                                       "listed IAX2/7-3 PZ5 Voice 0"}));
    // Each answers to its own key.
    CParticipant* p = nullptr;
    QCOMPARE(Dock().FindParticipantByCall("SIP/100-2", &p), KX::S_OK);
    QCOMPARE(p->displayName, QStringLiteral("Phone (1)"));
    QCOMPARE(Dock().VoiceParticipantLeft(Caller("", "SIP/100-1")), KX::S_OK);
    QCOMPARE(Rows(Dock()).size(), 2);
    QVERIFY(!Named("Phone") && Named("Phone (1)"));
    QCOMPARE(log.Take().filter("listed"), QStringList{"unlisted SIP/100-1"});
}

void TestParticipantRegistry::callerIdInChannelIsListed()
{
    Dock().AddOrUpdateVoiceParticipant(Caller(" 5550100 ", "SIP/5550100-00a1"));
    QCOMPARE(Rows(Dock()), QStringList{"microphone2_off | 5550100 |  | 5 | #ff00ff | --"});
}

// A desktop client that also dials in: its voice leg carries the client id as its name and gets
// no row of its own; the data announcement names it, and it is one participant with one row.
void TestParticipantRegistry::voiceLegOfADesktopClient()
{
    SignalLog log(m_bed->dock.get());
    Dock().AddOrUpdateVoiceParticipant(Caller(Id("C1"), "SIP/" + Id("C1") + "-7", Id("C1")));
    QCOMPARE(Rows(Dock()), QStringList());
    Dock().SlotParticipantEnter(Id("A1"), Id("C1"), TerminalType::Client, "Ann");
    QCOMPARE(Rows(Dock()), QStringList{"microphone2_off | Ann |  | 5 | #ff00ff | --"});
    // The data session gives the client a new call: the record moves, still one row.
    Dock().SlotParticipantEnter(Id("A2"), Id("C1"), TerminalType::Client, "Ann");
    QCOMPARE(Rows(Dock()).size(), 1);
    CParticipant* p = nullptr;
    QCOMPARE(Dock().FindParticipantByCall(Id("A2"), &p), KX::S_OK);
    QCOMPARE(Dock().FindParticipantByCall(Id("A1"), &p), KX::E_FAIL);
    QCOMPARE(log.Take().filter(QRegularExpression("^(listed|enter)")), (QStringList{"enter " + Id("C1"), "listed A1 Ann 0"}));
}

void TestParticipantRegistry::voiceBridgeEntriesAreSkipped()
{
    CParticipant* p = nullptr;
    CVoiceParticipant bridge = Caller("123", "SIP/1");
    bridge.callerName = "pz4";
    QCOMPARE(Dock().AddVoiceParticipant(false, bridge, p), KX::E_FAIL);
    QCOMPARE(Dock().AddVoiceParticipant(false, Caller("NONE", "SIP/2"), p), KX::E_FAIL);
    QCOMPARE(Rows(Dock()), QStringList());
}

// Every signal's listener looks participants up; with a signal raised under the registry's own
// lock this never returns.
void TestParticipantRegistry::listenersMayLookUp()
{
    Watchdog watchdog(60);
    SignalLog log(m_bed->dock.get());
    int lookups = 0;
    log.inside = [this, &lookups] {
        CParticipant* p = nullptr;
        Dock().FindParticipantByName("Ann", &p);
        Dock().FindParticipantByCall(Id("A1"), &p);
        Dock().FindParticipantByClient(Id("C1"), &p);
        Dock().FindParticipantByChannel("SIP/1", &p);
        int rows = 0;
        Dock().GetCount(&rows);
        for (int row = 0; row < rows; ++row)
            Dock().GetParticipant(row, &p);
        Dock().IndexReport();
        ++lookups;
    };
    Dock().AddLocalParticipant(Id("E5"), Id("C5"), "Me");
    Dock().SlotParticipantEnter(kPublicChatChannel, kPublicChatChannel, TerminalType::Channel, "Public Chat");
    Dock().AddOrUpdateVoiceParticipant(Caller(Id("C1"), "SIP/1"));
    Dock().SlotParticipantEnter(Id("A1"), Id("C1"), TerminalType::Client, "Ann");
    Dock().SetParticipantStatus(Id("A1"), "1110000100000001");
    Dock().SetParticipantState(Id("A1"), EParticipantState::presenter, true);
    Dock().SetParticipantState(Id("E5"), EParticipantState::presenter, true);
    Dock().ReannounceParticipants();
    Dock().VoiceParticipantLeft(Caller(Id("C1"), "SIP/1"));
    Dock().SlotParticipantLeave(Id("A1"));
    Dock().SlotConnectedCall(false);
    QCOMPARE(lookups, log.lines.size());
    QVERIFY(lookups > 20);
}

// Only the chat dock's own signals carry the re-announcement; the channels come back first.
void TestParticipantRegistry::reannouncement()
{
    Dock().SlotParticipantEnter(Id("A1"), Id("C1"), TerminalType::Client, "Ann");
    Dock().SlotParticipantEnter(Id("B2"), Id("C2"), TerminalType::Client, "Bob");
    Dock().SlotParticipantEnter(kModeratorsChatChannel, kModeratorsChatChannel, TerminalType::Channel, "All Moderators");
    Dock().SlotParticipantEnter(kPublicChatChannel, kPublicChatChannel, TerminalType::Channel, "Public Chat");
    SignalLog log(m_bed->dock.get());
    // A listener that lets a participant go while the list is rebuilt: it is not announced again.
    connect(m_bed->dock.get(), &ParticipantListDockWidget::SignalReannounceLeave, this, [this](CParticipant* p) {
        if (p->displayName == "Public Chat")
            Dock().SlotParticipantLeave(Id("A1"));
    });
    Dock().ReannounceParticipants();
    QCOMPARE(log.lines, (QStringList{"reannounce leave Public Chat", "leave Ann", "unlisted A1",
                                     "reannounce leave All Moderators", "reannounce leave Bob",
                                     "reannounce enter Public Chat", "reannounce enter All Moderators",
                                     "reannounce enter Bob"}));
}

// A listener that lets a participant go from inside a signal about it: the registry stops
// touching the record there.
void TestParticipantRegistry::listenersMayLetGo()
{
    Dock().SlotParticipantEnter(Id("A1"), Id("C1"), TerminalType::Client, "Ann");
    Dock().AddOrUpdateVoiceParticipant(Caller("", "SIP/1"));
    Dock().AddRecorder(Id("F6"));
    connect(m_bed->dock.get(), &ParticipantListDockWidget::SignalParticipantUpdate, this,
            [this](CParticipant* p) { Dock().ParticipantLeft(p); });
    connect(m_bed->dock.get(), &ParticipantListDockWidget::SignalParticipantLeave, this, [this](CParticipant* p) {
        if (p->displayName == "Phone")
            Dock().SlotConnectedCall(false);
    });
    QCOMPARE(Dock().SetParticipantState(Id("A1"), EParticipantState::presenter, true), KX::S_OK);
    QVERIFY(!Named("Ann"));
    QCOMPARE(Dock().VoiceParticipantLeft(Caller("", "SIP/1")), KX::S_OK);
    QCOMPARE(Dock().IndexReport(), QStringList());
    QCOMPARE(Rows(Dock()), QStringList());
}

// A call change reached from inside the local record's first update (a nested event loop does
// that): the record's later steps are not announced, and every listener only ever saw live records.
void TestParticipantRegistry::clearedWhileTheLocalRecordIsMade()
{
    m_bed->session.rights.moderator = true;
    m_bed->session.rights.host = true;
    Dock().SlotParticipantEnter(Id("A1"), Id("C1"), TerminalType::Client, "Ann");
    SignalLog log(m_bed->dock.get());
    bool cleared = false;
    connect(m_bed->dock.get(), &ParticipantListDockWidget::SignalParticipantUpdate, this, [&](CParticipant* p) {
        if (p->isLocal && !std::exchange(cleared, true))
            Dock().SlotConnectedCall(false);
    });
    QCOMPARE(Dock().AddLocalParticipant(Id("E5"), Id("C5"), "Me"), KX::S_FALSE);
    QVERIFY(cleared);
    const int clearedAt = log.lines.indexOf("update Me");
    QVERIFY(clearedAt >= 0);
    QCOMPARE(log.lines.mid(clearedAt + 1).filter("Me"), QStringList());
    QVERIFY(!Dock().LocalParticipant());
    QCOMPARE(Rows(Dock()), QStringList());
    QCOMPARE(Dock().IndexReport(), QStringList());
    QCOMPARE(Dock().AddLocalParticipant(Id("E5"), Id("C5"), "Me"), KX::S_OK);
    QCOMPARE(Rows(Dock()).size(), 1);
}

void TestParticipantRegistry::recorderAndPlayerAreCounted()
{
    Dock().SlotParticipantEnter(Id("A1"), Id("C1"), TerminalType::Client, "Ann");
    Dock().SetParticipantStatus(Id("A1"), "01");
    QVERIFY(Dock().windowTitle().endsWith(" 1/1/0"));
    QCOMPARE(Dock().AddRecorder(Id("F6")), KX::S_OK);
    QCOMPARE(Dock().AddRecorder(Id("F6")), KX::S_FALSE);
    QCOMPARE(Dock().AddPlayer(Id("F7")), KX::S_OK);
    QCOMPARE(Dock().AddPlayer(Id("F8")), KX::S_OK);
    QVERIFY(Dock().PlayerParticipant()->playback);
    QCOMPARE(Dock().PlayerParticipant()->callGuid, QUuid(Id("F8")));
    QCOMPARE(Rows(Dock()).size(), 1);
    QVERIFY2(Dock().windowTitle().endsWith(" 3/3/0"), qPrintable(Dock().windowTitle()));
    QCOMPARE(Dock().toolTip(), QStringLiteral("Participant List: 3 Total, 3 in Presentation, 0 on Voice Bridge"));
    QCOMPARE(Dock().RemoveRecorder(Id("F7")), KX::E_FAIL);
    QCOMPARE(Dock().RemoveRecorder(Id("F6")), KX::S_OK);
    QVERIFY(Dock().windowTitle().endsWith(" 2/2/0"));
}

// The Player's presenting changes its record, not the lists that follow participants' updates: a
// list that took it in would count it after the playback, when no leave tells it to let go.
void TestParticipantRegistry::playerStaysOutOfTheLists()
{
    Dock().SlotParticipantEnter(Id("A1"), Id("C1"), TerminalType::Client, "Ann");
    QCOMPARE(Dock().AddPlayer(Id("F7")), KX::S_OK);
    SignalLog log(m_bed->dock.get());
    QCOMPARE(Dock().SetParticipantState(Id("F7"), EParticipantState::presenter, true), KX::S_OK);
    QVERIFY(Dock().PlayerParticipant()->presenter);
    QCOMPARE(Dock().RemovePlayer(Id("F7")), KX::S_OK);
    QVERIFY2(log.lines.filter(QStringLiteral("Player")).isEmpty(), qPrintable(log.lines.join('|')));
    QVERIFY(!Dock().PlayerParticipant());
    QVERIFY(Dock().windowTitle().endsWith(" 1/0/0"));
}

// A row names the role the service gave, or none: nobody is a guest on a guess, the host is the
// host, and a language switch writes the roles again in its words.
void TestParticipantRegistry::rolesAreTheServicesWord()
{
    const auto role = [this](const QString& name) {
        for (const QString& row : Rows(Dock())) {
            const QStringList cells = row.split(QStringLiteral(" | "));
            if (cells.value(1) == name)
                return cells.value(2);
        }
        return QStringLiteral("(no row)");
    };
    Dock().AddLocalParticipant(Id("E5"), Id("C5"), "Me");
    Dock().SlotParticipantEnter(Id("A1"), Id("C1"), TerminalType::Client, "Ann");
    Dock().SlotParticipantEnter(Id("B2"), Id("C2"), TerminalType::Client, "Bob");
    QCOMPARE(role("Me"), QStringLiteral("Guest"));
    QCOMPARE(role("Ann"), QString());
    QCOMPARE(role("Bob"), QString());
    QCOMPARE(Dock().SetToldRole(Named("Ann"), true, true), KX::S_OK);
    QCOMPARE(Dock().SetToldRole(Named("Bob"), false, false), KX::S_OK);
    QCOMPARE(role("Ann"), QStringLiteral("Host Moderator"));
    QCOMPARE(role("Bob"), QStringLiteral("Guest"));
    QVERIFY(Named("Ann")->host && Named("Ann")->moderator);
    QCOMPARE(Dock().SetToldRole(Named("Bob"), false, true), KX::S_OK);
    QCOMPARE(role("Bob"), QStringLiteral("Guest Moderator"));

    const ParticipantRoleWords english = participantRoleWords();
    ParticipantRoleWords words;
    words.host = QStringLiteral("Anfitri\u00e3o");
    words.guest = QStringLiteral("Convidado");
    words.moderator = QStringLiteral("Moderador");
    setParticipantRoleWords(words);
    QCOMPARE(role("Ann"), QStringLiteral("Anfitri\u00e3o Moderador"));
    QCOMPARE(role("Bob"), QStringLiteral("Convidado Moderador"));
    QCOMPARE(role("Me"), QStringLiteral("Convidado"));
    setParticipantRoleWords(english);
    QCOMPARE(role("Bob"), QStringLiteral("Guest Moderator"));
}

void TestParticipantRegistry::clearingOnCallChange()
{
    m_bed->session.rights.moderator = true;
    Dock().SetLogParticipants(true);
    Dock().AddLocalParticipant(Id("E5"), Id("C5"), "Me");
    Dock().SlotParticipantEnter(Id("A1"), Id("C1"), TerminalType::Client, "Ann");
    Dock().AddOrUpdateVoiceParticipant(Caller("", "SIP/1"));
    Dock().AddRecorder(Id("F6"));
    m_bed->host.Take();
    SignalLog log(m_bed->dock.get());
    Dock().SlotConnectedCall(true);
    QCOMPARE(log.lines, QStringList());
    QCOMPARE(m_bed->host.Take(), (QStringList{"wb pointer A1", "wb pointer E5"}));
    QCOMPARE(Rows(Dock()), QStringList());
    QCOMPARE(Dock().IndexReport(), QStringList());
    QVERIFY(!Dock().LocalParticipant() && !Dock().RecorderParticipant());
    QVERIFY(Dock().windowTitle().endsWith(" 0/0/0"));
    QCOMPARE(Dock().AddLocalParticipant(Id("E5"), Id("C5"), "Me"), KX::S_OK);
    QCOMPARE(Dock().AddLocalParticipant(Id("E5"), Id("C5"), "Me"), KX::E_FAIL);
}

void TestParticipantRegistry::sendersSkipCallers()
{
    Dock().AddLocalParticipant(Id("E5"), Id("C5"), "Me");
    Dock().SlotParticipantEnter(Id("A1"), Id("C1"), TerminalType::Client, "Ann");
    Dock().SlotParticipantEnter(Id("B2"), Id("C2"), TerminalType::Client, "Bob");
    Dock().SetParticipantState(Id("B2"), EParticipantState::moderator, true);
    Dock().AddOrUpdateVoiceParticipant(Caller("", "SIP/1"));
    m_bed->host.Take();
    Dock().SendChatToAll("hi");
    Dock().SendChatToModerators("mods");
    Dock().SendToEveryone("v:");
    QCOMPARE(m_bed->host.Take(), (QStringList{"chat E5 hi", "chat A1 hi", "chat B2 hi", "chat B2 mods", "command E5 v:",
                                         "command A1 v:", "command B2 v:"}));
}

void TestParticipantRegistry::whiteboardPresenter()
{
    Dock().AddLocalParticipant(Id("E5"), Id("C5"), "Me");
    Dock().SlotParticipantEnter(Id("A1"), Id("C1"), TerminalType::Client, "Ann");
    Dock().SlotParticipantEnter(Id("B2"), Id("C2"), TerminalType::Client, "Bob");
    Dock().SetParticipantState(Id("B2"), EParticipantState::moderator, true);
    m_bed->host.Take();
    const auto colours = [this] {
        QStringList list;
        for (int row = 0; row < Dock().Model()->rowCount(); ++row)
            list << Dock().Model()->index(row, ParticipantListDockWidget::ColumnName).data(Qt::ForegroundRole).value<QColor>().name();
        return list;
    };
    // A guest presenting on the whiteboard is given the board's rights; a moderator has them.
    Dock().SetWhiteboardPresenter(Named("Ann"));
    QCOMPARE(colours(), (QStringList{"#000000", "#ff0000", "#000000"}));
    Dock().SetWhiteboardPresenter(Named("Bob"));
    QCOMPARE(m_bed->host.Take(), QStringList{"wb rights 1"});
    Dock().SetWhiteboardPresenter(nullptr);
    QCOMPARE(colours(), (QStringList{"#000000", "#000000", "#000000"}));
    QCOMPARE(QUuid(Dock().WhiteboardPresenterCall()), QUuid(Id("B2")));
}

void TestParticipantRegistry::localMutedFromTheBridge()
{
    Dock().AddLocalParticipant(Id("E5"), Id("C5"), "Me");
    m_bed->host.micMuted = false;
    Dock().AddOrUpdateVoiceParticipant(Caller("", "SIP/me-1", Id("C5"), false));
    CParticipant* me = Dock().LocalParticipant();
    QVERIFY(me->onVoice && !me->muted);
    m_bed->host.Take();
    // A moderator mutes the local participant on the bridge: the local phone follows.
    Dock().AddOrUpdateVoiceParticipant(Caller("", "SIP/me-1", Id("C5"), true));
    QVERIFY(me->muted);
    QCOMPARE(m_bed->host.Take(), (QStringList{"phone muted 1", "status '' 1110000000100110"}));
    // The bridge's entry leaves with an empty channel: off the bridge, muted, still in the data call.
    Dock().AddOrUpdateVoiceParticipant(Caller("", "", Id("C5"), false));
    QVERIFY(!me->onVoice && !me->muted);
    QCOMPARE(Dock().IndexReport().filter("channel"), QStringList());
}

KX_TEST_MAIN_ISOLATED(TestParticipantRegistry)
#include "tst_participantregistry.moc"
