// Texts from other participants and from the session's server: the remote command executor's
// table, the client commands, chat debug commands and the server's voice, mute-all and "cmd:"
// commands. Who sent a text decides what it may reach.
#include "tests/mainwindow/pz4bed.h"

#include "mainwindow/participanttostring.h"

#include "panels/cparticipant.h"
#include "panels/participantlistdockwidget.h"
#include "panels/kxtextbrowser.h"
#include "prefs/options.h"
#include "prefs/pref.h"
#include "server/cvoiceparticipant.h"

#include "tests/support/isolatedhome.h"

#include <QDialog>
#include <QLineEdit>
#include <QSignalSpy>

using namespace KxTest;
using Origin = pz4::CommandOrigin;

// QTest::addColumn and QFETCH carry an Origin through QVariant, so QMetaType must know the type.
// The macro has to stand outside any namespace and ahead of the first use of addColumn<Origin>.
Q_DECLARE_METATYPE(pz4::CommandOrigin)

namespace {

constexpr KX::HRESULT kAccessDenied = static_cast<KX::HRESULT>(0x80070005u);
// Arguments no log line may hold: every one of them could be a password.
const QString kSecret = QStringLiteral("Arg-7Qx");

// A setting's value for the run, and what the store keeps once the run's own values are gone.
QString effective(const QString& key)
{
    // The password is stored encoded and has its own reader; the other keys are read through Pref.
    // Reading the password the plain way would not give the text the rows compare with.
    return key == QLatin1String("custom_voipPassword") ? settingsGetEncoded(key, QString())
                                                       : Pref::GetValue(key).toString();
}

} // namespace

// One window with one set of participants serves the whole suite. Qt Test runs the slots in the
// order of their declaration, so what a test leaves in the window (participants, offers, roles) is
// there for the next one. Only what init() resets starts afresh.
class TestPz4Commands : public QObject
{
    Q_OBJECT

private:
    // Answers every box with Yes or OK for the whole suite: one collector, so no box is missed.
    std::unique_ptr<BoxCollector> boxes;
    // Declared after the collector, so the window also goes first if the members are destroyed
    // without cleanupTestCase having run.
    std::unique_ptr<Pz4Bed> bed;
    // The tables call callId again with the same names, for example callId("eve"), and rely on
    // getting the same text as these members hold.
    const QString own = callId("own");
    const QString mod = callId("moderator");
    const QString sam = callId("sam");
    const QString eve = callId("eve");

    // Goes through bed each time, so it may be called only between initTestCase and
    // cleanupTestCase.
    ParticipantListDockWidget* dock() { return bed->ui().dockParticipants; }
    // The boxes shown since `seen`, but for the start-up connectivity test's, which finds no
    // service here.
    QStringList boxesSince(int seen) const
    {
        // The collector's list grows over the whole suite. A test notes its size first and passes
        // that as `seen`: with 4 texts noted and 2 shown since, mid(4) yields just those 2.
        QStringList shown;
        for (const QString& text : boxes->texts.mid(seen))
            if (!text.startsWith(QLatin1String("E2010503")))
                shown << text;
        return shown;
    }
    CParticipant* find(const QString& call)
    {
        // Starts as null because the lookup's result code is dropped: a call that is not listed
        // has to read as null, which later checks such as !find(al) depend on.
        CParticipant* p = nullptr;
        dock()->FindParticipantByCall(call, &p);
        return p;
    }
    // Only "mod" and "eve" are matched and every other word means Sam, so a row with a new sender
    // needs a branch here.
    QString senderCall(const QString& sender) { return sender == "mod" ? mod : sender == "eve" ? eve : sam; }

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Qt Test calls this before each data row, not just once for each test function.
    void init();

    // Qt Test pairs a slot with its table by the _data suffix: it fills the table once, then runs
    // the test for each row. Renaming one of the two without the other leaves QFETCH with no data.
    void executor_data();
    void executor();
    void executorRunsOnlyWhatItsCallerMay();
    void clientCommands_data();
    void clientCommands();
    void versionAnnouncement();
    // Has to stay behind clientCommands: it makes Sam an offer of support in the shared window,
    // while the rows "PIN asked without an offer" and "support declined without an offer" need a
    // window in which none was made.
    void remoteSupportHandshake();
    void chat_data();
    void chat();
    void serverCommandField_data();
    void serverCommandField();
    void muteAll_data();
    void muteAll();
    void endFromTheServer();
    void voiceAnnouncements();
    void handLinesInTheChat();
    void participantText_data();
    void participantText();
    void endFromAModeratorWhoLeft();
};

// Brings the window into a call without a network by handing it the events directly: first the
// validated account, then the connected call, then the local participant, then the others. The
// collector is made before the window, so boxes raised while it starts up are answered too.
void TestPz4Commands::initTestCase()
{
    QCOMPARE(settingsOpenApplication(QStringLiteral("PanoptixTestPz4Commands")), KX::S_OK);
    boxes = std::make_unique<BoxCollector>(QMessageBox::Yes);
    bed = std::make_unique<Pz4Bed>();
    CAccountInfo account;
    account.validated = true;
    bed->window->SlotXpsAccountInfo(account);
    bed->client()->QEventConnected(own, true);
    bed->window->SlotConnectedCall(true);
    // The local participant gets a client id of his own besides the call. voiceAnnouncements reads
    // it back to announce that his own voice leg was dropped.
    QCOMPARE(dock()->AddLocalParticipant(own, callId("ownclient"), QStringLiteral("Ann")), KX::S_OK);
    const QPair<QString, const char*> others[] = {{mod, "Mo"}, {sam, "Sam"}, {eve, "Eve"}};
    for (const auto& other : others)
        QVERIFY(bed->AddParticipant(other.first, QString::fromLatin1(other.second)));
    // The server's record of the moderator; Sam only says so of himself.
    QCOMPARE(dock()->SetParticipantState(mod, EParticipantState::moderator, true), KX::S_OK);
    // Sam's claim goes in by the same slot as his later texts. The "sam" rows in the tables mean
    // something only while this leaves him without the moderator flag.
    bed->window->SlotPXClientCommandReceived(sam, QStringLiteral("s:0000100000000000"), false);
    QVERIFY(!find(sam)->moderator);
}

void TestPz4Commands::cleanupTestCase()
{
    // The window goes before the collector, so a box raised while it is torn down still finds
    // someone to answer it.
    bed.reset();
    boxes.reset();
    settingsClearRunValues();
}

// Resets options, run values, the recorded engine calls and the microphone. It does not touch
// participants, the client's own moderator role or agent->callActive, so a test that changes those
// puts them back itself.
void TestPz4Commands::init()
{
    Options::Reset();
    settingsClearRunValues();
    // clientCommands compares the complete list, so a line left from an earlier row would fail the
    // next one.
    bed->engine->wire.clear();
    bed->phone->SetMicMute(false);
}

// Each row names who sends the command, what it returns, whether it answers and what becomes of
// one setting. A value set by the server holds for the run only, while a local one is also kept; a
// moderator's attempts to set one are denied.
void TestPz4Commands::executor_data()
{
    QTest::addColumn<Origin>("origin");
    QTest::addColumn<QString>("command");
    QTest::addColumn<qint64>("result");
    QTest::addColumn<bool>("replied");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("forTheRun"); // the key's value right after the command
    QTest::addColumn<QString>("kept");      // its value once the run is over

    // A null string. As key it means that no setting is checked; as forTheRun or kept it means
    // "the same as before the command", which executor tells apart with isNull().
    const QString none;
    const auto L = Origin::Local;
    const auto M = Origin::Moderator;
    const auto S = Origin::Server;
    // Qt Test checks the type of each streamed value against its column, so the result codes are
    // widened to qint64 here instead of being streamed as they are.
    const qint64 ok = KX::S_OK;
    const qint64 fail = KX::E_FAIL;
    const qint64 denied = kAccessDenied;
    QTest::newRow("VERSION") << L << "VERSION" << ok << true << none << none << none;
    QTest::newRow("Info from a moderator") << M << "Info" << ok << true << none << none << none;
    QTest::newRow("stats from the server") << S << "stats x" << ok << true << none << none << none;
    // A command word has to match as a whole; beginning with "version" is not enough.
    QTest::newRow("versionx") << L << "versionx" << fail << false << none << none << none;
    // Arguments are split at blanks and only the first is stored: "customvoipuser Arg-7Qx more"
    // sets "Arg-7Qx".
    QTest::newRow("user, first argument kept")
        << L << ("customvoipuser " + kSecret + " more") << ok << false << "custom_voipUser" << kSecret << kSecret;
    QTest::newRow("password from a moderator")
        << M << ("customvoippwd " + kSecret) << denied << false << "custom_voipPassword" << none << none;
    // The server's password is in force right after the command, and once the run values are
    // cleared the key reads as it did before.
    QTest::newRow("password from the server")
        << S << ("customvoippwd " + kSecret) << ok << false << "custom_voipPassword" << kSecret << none;
    QTest::newRow("voice server from the server")
        << S << ("customvoipip " + kSecret) << ok << false << "custom_voipServerAddress" << kSecret << none;
    QTest::newRow("caller id, local") << L << ("customvoipcallid " + kSecret) << ok << false
                                      << "custom_voipCallerid" << kSecret << kSecret;
    QTest::newRow("testsvr from the server")
        << S << ("testsvr " + kSecret) << ok << false << "custom_voipTestServerAddress" << kSecret << none;
    // testserver and testsvr are two words for the same setting, so both must obey the same rule
    // about who may use them.
    QTest::newRow("testserver from a moderator")
        << M << ("testserver " + kSecret) << denied << false << "custom_voipTestServerAddress" << none << none;
    QTest::newRow("debug on") << L << "debug on" << ok << false << "custom_debug" << "true" << "true";
    // The command word may be in any case, but its argument may not: "ON" is not "on", so it
    // switches debugging off and still returns S_OK.
    QTest::newRow("debug ON is off") << L << "debug ON" << ok << false << "custom_debug" << "false" << "false";
    // A missing argument fails and leaves the value alone. "false" is what the key reads here
    // because the rows before it put the default back.
    QTest::newRow("debug alone") << L << "debug" << fail << false << "custom_debug" << "false" << "false";
    QTest::newRow("debug on from the server")
        << S << "debug on" << ok << false << "custom_debug" << "true" << "false";
    QTest::newRow("debug-to-log from a moderator")
        << M << "debug-to-log on" << denied << false << "custom_debug_to_log" << "false" << "false";
    QTest::newRow("inlatency, local") << L << "inlatency 120" << ok << false << "pref_audioInlatency" << "120"
                                      << "120";
    QTest::newRow("outlatency from the server")
        << S << "outlatency 80" << ok << false << "pref_audioOutlatency" << "80" << none;
    QTest::newRow("usegdi without a number") << S << "usegdi" << fail << false << none << none << none;
    QTest::newRow("data server, local") << L << "c:dataip|10.1.2.3" << ok << false << "custom_dataIp"
                                        << "10.1.2.3" << "10.1.2.3";
    // Start-up words, those with the "c:" prefix, are for the local user only: even the server,
    // which may set the voice server's address, is denied this one.
    QTest::newRow("data server from the server")
        << S << ("c:dataip|" + kSecret) << denied << false << "custom_dataIp" << none << none;
    // The local user may use the word, so the blank and extra argument give E_FAIL and not the
    // denial of the row above. Nothing is stored, not even the part before the blank.
    QTest::newRow("start-up word with an argument")
        << L << ("c:dataip|" + kSecret + " x") << fail << false << "custom_dataIp" << none << none;
    QTest::newRow("start-up word from a moderator") << M << "c:open" << denied << false << none << none << none;
    QTest::newRow("nc with an argument") << S << "nc x" << fail << false << none << none << none;
    // The unknown word is itself the secret, so the refusal must not write the word to the log
    // either.
    QTest::newRow("unknown") << S << kSecret << fail << false << none << none << none;
}

// The same call is passed in all rows, so the outcome turns on origin and command alone. The
// setting is read three times: before the command, right after it, and once the run values are
// cleared.
void TestPz4Commands::executor()
{
    QFETCH(Origin, origin);
    QFETCH(QString, command);
    QFETCH(qint64, result);
    QFETCH(bool, replied);
    QFETCH(QString, key);
    QFETCH(QString, forTheRun);
    QFETCH(QString, kept);

    LogCapture captured;
    const QString before = key.isEmpty() ? QString() : effective(key);
    // Starts filled so that the row shows the command clearing it: without an answer, the reply
    // must come back null and not merely unchanged.
    QString reply = QStringLiteral("left over");
    QCOMPARE(qint64(bed->window->ExecuteRemoteCommand(mod, command, reply, origin)), result);
    QCOMPARE(!reply.isEmpty(), replied);
    if (replied)
        QCOMPARE(reply, pz4::ReportedVersionText());
    else
        QVERIFY(reply.isNull());
    if (!key.isEmpty()) {
        QCOMPARE(effective(key), forTheRun.isNull() ? before : forTheRun);
        // Drops what was set for the run only, so the next read shows what the store itself holds.
        // For "debug on" from the server the value goes from "true" back to "false".
        settingsClearRunValues();
        QCOMPARE(effective(key), kept.isNull() ? before : kept);
        // Back to the start for the next row.
        if (key == QLatin1String("custom_voipPassword"))
            settingsRemoveEncoded(key);
        else if (Pref::Find(key))
            Pref::SetValue(key, Pref::Find(key)->Default(), true);
        else
            settingsRemove(key);
    }
    // Checked after the setting has been put back, so the lines logged by that step are covered as
    // well.
    for (const QString& line : captured.Lines())
        QVERIFY2(!line.contains(kSecret), qPrintable(line));
}

// The rows whose effect is not a setting: what the window, the phone and the peers see.
void TestPz4Commands::executorRunsOnlyWhatItsCallerMay()
{
    QSignalSpy restored(bed->window, &pz4::SignalRestoreWindow);
    QSignalSpy chats(bed->window, &pz4::SignalPXSendChat);
    QString reply;
    // Muting and unmuting reach a phone in a call; without one, the phone only ever mutes.
    bed->agent->callActive = true;
    // Plain "open" is open to a moderator, while the start-up word "c:open" is denied to him in
    // the table above.
    QCOMPARE(bed->window->ExecuteRemoteCommand(mod, QStringLiteral("open"), reply, Origin::Moderator), KX::S_OK);
    QCOMPARE(restored.count(), 1);
    QCOMPARE(bed->window->ExecuteRemoteCommand(mod, QStringLiteral("MUTE"), reply, Origin::Moderator), KX::S_OK);
    QVERIFY(bed->phone->IsMicMuted());
    // The phone and the participant list each hold a mute state; the command has to reach both.
    QVERIFY(find(own)->muted);
    QCOMPARE(bed->window->ExecuteRemoteCommand(mod, QStringLiteral("unmute"), reply, Origin::Server), KX::S_OK);
    QVERIFY(!bed->phone->IsMicMuted());
    // Put back by hand, because init() does not reset it and the agent is shared with the tests
    // that follow.
    bed->agent->callActive = false;

    // The call text of a null id, which belongs to nobody in the list. The notice is still
    // addressed to it, so the caller need not be a listed participant.
    const QString nobody = PanoptixClient::CallIdText(QUuid());
    QCOMPARE(bed->window->ExecuteRemoteCommand(nobody, QStringLiteral("nc"), reply, Origin::Server), KX::S_OK);
    QCOMPARE(chats.count(), 1);
    QCOMPARE(chats.first(), (QVariantList{nobody, QStringLiteral("Could not find updated exe")}));
    QCOMPARE(bed->window->ExecuteRemoteCommand(mod, QStringLiteral("nc"), reply, Origin::Moderator), kAccessDenied);
    // The count is still 1: the denied command sent no notice to the moderator.
    QCOMPARE(chats.count(), 1);
}

// In text and wire, %1 stands for the sender's call, filled in by the test. An empty wire and an
// empty shown together mean that the text was ignored without a trace.
void TestPz4Commands::clientCommands_data()
{
    QTest::addColumn<QString>("sender"); // "mod": recorded moderator; "sam": says so of himself
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("wire"); // what reached the engine, with %1 the sender's call
    QTest::addColumn<QStringList>("shown");

    const QString version = QStringLiteral("SendCommand %1 c:r:version:") + pz4::ReportedVersionText();
    const QStringList nothing;
    QTest::newRow("zap") << "mod" << "zap" << nothing
                         << QStringList{"E0010302: You were disconnected by a moderator"};
    QTest::newRow("End") << "mod" << "End" << nothing << QStringList{"E0010303: The meeting was ended by a moderator"};
    // Orders count only as the whole text, in any case: "End" ends the meeting, "zap now" does
    // nothing.
    QTest::newRow("zap now") << "mod" << "zap now" << nothing << nothing;
    QTest::newRow("zap from a self-announced moderator") << "sam" << "zap" << nothing << nothing;
    QTest::newRow("recorder:duration:abc") << "sam" << "recorder:duration:abc" << nothing << nothing;
    QTest::newRow("c:version") << "sam" << "c:version" << QStringList{version} << nothing;
    // A reply gets no reply. If it were answered like an unknown key, two clients could go on
    // answering each other without end.
    QTest::newRow("a reply") << "sam" << "c:r:version:PZ1" << nothing << nothing;
    // The answer repeats the key but not the value: "c:colour:Arg-7Qx" comes back as
    // "c:r:colour:not_supported".
    QTest::newRow("unknown key") << "sam" << ("c:colour:" + kSecret)
                                 << QStringList{"SendCommand %1 c:r:colour:not_supported"} << nothing;
    QTest::newRow("hand") << "mod" << "c:hand:done" << nothing << nothing;
    // A participant may give up control he holds himself, naming his own call. Naming someone
    // else's call works only for a recorded moderator, as the next two rows show.
    QTest::newRow("control given back") << "sam" << "c:revokecontrol:%1" << QStringList{"GrantControl %1 0"}
                                        << nothing;
    QTest::newRow("control taken from another by a participant")
        << "sam" << ("c:revokecontrol:" + callId("eve")) << nothing << nothing;
    QTest::newRow("control taken from another by a moderator")
        << "mod" << ("c:revokecontrol:" + callId("eve")) << QStringList{"GrantControl " + callId("eve") + " 0"}
        << nothing;
    QTest::newRow("control asked, yes") << "sam" << "c:remotecontrol:%1" << QStringList{"GrantControl %1 1"}
                                        << QStringList{"Allow Sam to take remote control of your system?"};
    // The call named must be the sender's own. Otherwise the local user is not even asked, so
    // nobody can obtain control on behalf of another.
    QTest::newRow("control asked for another call")
        << "sam" << ("c:remotecontrol:" + callId("eve")) << nothing << nothing;
    QTest::newRow("PIN asked without an offer") << "sam" << "c:remotepin:%1" << nothing << nothing;
    QTest::newRow("support declined without an offer") << "sam" << "c:remotesupport:reject" << nothing << nothing;
}

void TestPz4Commands::clientCommands()
{
    QFETCH(QString, sender);
    QFETCH(QString, text);
    QFETCH(QStringList, wire);
    QFETCH(QStringList, shown);

    LogCapture captured;
    const int seen = boxes->texts.size();
    const QString call = senderCall(sender);
    // Rows without %1 pass through arg() unchanged; the others name the sender's own call this
    // way.
    bed->window->SlotPXClientCommandReceived(call, text.arg(call), false);
    // Boxes are shown, not waited for.
    QTRY_COMPARE(boxesSince(seen), shown);
    QStringList expected;
    for (const QString& line : wire)
        expected << line.arg(call);
    // Compared after the wait for the box, since the grant in "control asked, yes" follows from
    // the collector's Yes.
    QCOMPARE(bed->engine->wire, expected);
    for (const QString& line : captured.Lines())
        QVERIFY2(!line.contains(kSecret), qPrintable(line));
}

void TestPz4Commands::versionAnnouncement()
{
    CParticipant* p = find(sam);
    bed->window->SlotPXClientCommandReceived(sam, QStringLiteral("v:5.1:Linux:info:build"), false);
    QCOMPARE((QStringList{p->clientVersion, p->clientOs, p->clientInfo, p->clientBuild}),
             (QStringList{"5.1", "Linux", "info", "build"}));
    // A field that is present but empty overwrites the old value: info and build, set by the text
    // before, become empty.
    bed->window->SlotPXClientCommandReceived(sam, QStringLiteral("v:5.2:Linux::"), false);
    QCOMPARE((QStringList{p->clientVersion, p->clientOs, p->clientInfo, p->clientBuild}),
             (QStringList{"5.2", "Linux", "", ""}));
    // Fields that are missing altogether are another matter: "v:5.3" changes the version and
    // leaves the system at "Linux".
    bed->window->SlotPXClientCommandReceived(sam, QStringLiteral("v:5.3"), false);
    QCOMPARE((QStringList{p->clientVersion, p->clientOs}), (QStringList{"5.3", "Linux"}));
}

// Plays both ends of the handshake in turn: first this client offers support, asks for the PIN and
// is declined, then it is offered support by others. Each stage clears the wire or notes the box
// count first, so its checks see only its own effects.
void TestPz4Commands::remoteSupportHandshake()
{
    // This client offers support to Sam, who asked for it.
    bed->window->SlotPXMediaRequested(sam, PanoptixClient::kMediaSupport, true);
    // The question is shown, not waited for; the collector answers it.
    QTRY_VERIFY(!QApplication::activeModalWidget());
    bed->engine->wire.clear();
    bed->window->SlotPXPresentationInformation(true, true, false, false);
    QCOMPARE(bed->engine->wire, QStringList{QStringLiteral("SendCommand %1 c:remotesupport:%2").arg(sam, own)});
    bed->engine->wire.clear();

    // Eve asks for a PIN she was never offered support for: nothing opens.
    bed->window->SlotPXClientCommandReceived(eve, "c:remotepin:" + eve, false);
    QVERIFY(!QApplication::activeModalWidget());
    // Sam asks for his PIN: it is typed here and goes back to Sam alone, encoded.
    QTimer::singleShot(0, this, [] {
        // The timer is started before the request, so this runs in whichever event loop comes
        // next: the dialog's own, if the request waits in it, or the one of the QTRY check below.
        QTRY_VERIFY(qobject_cast<QDialog*>(QApplication::activeModalWidget()));
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QLineEdit* edit = dialog->findChild<QLineEdit*>();
        QCOMPARE(edit->echoMode(), QLineEdit::Password);
        edit->setText(QStringLiteral("73x91"));
        // Saves a picture of the dialog only when the variable is set; the test's result does not
        // depend on it.
        if (qEnvironmentVariableIsSet("KX_SCREENSHOT_DIR"))
            dialog->grab().save(qEnvironmentVariable("KX_SCREENSHOT_DIR") + QStringLiteral("/pz4-remote-pin.png"));
        dialog->accept();
    });
    LogCapture captured;
    bed->window->SlotPXClientCommandReceived(sam, "c:remotepin:" + sam, false);
    QTRY_COMPARE(bed->engine->wire.size(), 1);
    const QString sent = bed->engine->wire.first();
    QVERIFY(sent.startsWith(QStringLiteral("SendCommand %1 c:remotepin:PIN=").arg(sam)));
    // section() from index 1 takes everything after the first "PIN=", even if the encoded text
    // should contain that mark again.
    QCOMPARE(settingsDecodeText(sent.section(QStringLiteral("PIN="), 1)), QStringLiteral("73x91"));
    QVERIFY(captured.Lines().filter(QStringLiteral("73x91")).isEmpty());
    // The encoded form must stay out of the log as well: settingsDecodeText turns it back into the
    // PIN without any further input.
    QVERIFY(captured.Lines().filter(sent.section(QStringLiteral("PIN="), 1)).isEmpty());

    // Sam declines; Eve's word for him counts for nothing.
    int seen = boxes->texts.size();
    bed->window->SlotPXClientCommandReceived(eve, QStringLiteral("c:remotesupport:reject"), false);
    // Both texts are sent before the check, and exactly one box is expected: a second would mean
    // that Eve's refusal had counted. "REJECT" also shows that the word's case does not matter.
    bed->window->SlotPXClientCommandReceived(sam, QStringLiteral("c:remotesupport:REJECT"), false);
    QTRY_COMPARE(boxesSince(seen), QStringList{"E0010304: Your remote support request was declined."});

    // Eve offers support naming Sam as the supporter: not taken. Sam offers himself: the
    // presentation grant asks the local user before anything is shared.
    bed->engine->wire.clear();
    seen = boxes->texts.size();
    bed->window->SlotPXClientCommandReceived(eve, "c:remotesupport:" + sam, false);
    // A presentation grant after Eve's text must raise no question, which shows that her offer
    // left nothing pending. The same grant after Sam's own offer does raise one.
    bed->window->SlotPXPresentationGranted(own, true);
    QCOMPARE(boxesSince(seen), QStringList());
    bed->window->SlotPXClientCommandReceived(sam, "c:remotesupport:" + sam, false);
    bed->window->SlotPXPresentationGranted(own, true);
    QTRY_COMPARE(boxesSince(seen), QStringList{"Allow Sam to provide you with remote support?"});
    // Looks for one line instead of comparing the whole wire, so other calls made along with the
    // grant do not matter.
    QTRY_VERIFY(bed->engine->wire.contains("GrantControl " + sam + " 1"));
}

// A text that is neither answered nor shown was recognised as a command and swallowed. Only the
// last row is ordinary chat.
void TestPz4Commands::chat_data()
{
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<bool>("shown");

    // Blanks around the text and the case of the prefix do not matter; a third # is accepted too,
    // as the next row shows.
    QTest::newRow("##dbg version from a moderator") << "mod" << "  ##DBG version " << true << false;
    QTest::newRow("###dbg version") << "mod" << "###dbg version" << true << false;
    QTest::newRow("##dbg from a self-announced moderator") << "sam" << "##dbg version" << false << false;
    QTest::newRow("prefix and blanks") << "mod" << "##dbg    " << false << false;
    QTest::newRow("##dbgx") << "mod" << "##dbgx version" << false << false;
    // A text beginning with ## stays out of the chat even when it is no command and its sender is
    // no moderator.
    QTest::newRow("## hello") << "sam" << "## hello" << false << false;
    QTest::newRow("refused word") << "mod" << ("##dbg customvoippwd " + kSecret) << false << false;
    QTest::newRow(".EMOTICONS ON") << "sam" << ".EMOTICONS ON" << false << false;
    // The switch must be the whole text. With a word after it, it is shown like any other message.
    QTest::newRow(".emoticons on please") << "sam" << ".emoticons on please" << false << true;
}

void TestPz4Commands::chat()
{
    QFETCH(QString, sender);
    QFETCH(QString, text);
    QFETCH(bool, answered);
    QFETCH(bool, shown);

    LogCapture captured;
    QSignalSpy chats(bed->window, &pz4::SignalPXSendChat);
    // The chat view is shared by all rows, so an earlier text could otherwise be taken for this
    // row's.
    bed->ui().browserChat->clear();
    const QString call = senderCall(sender);
    bed->window->SlotPXChatReceived(call, text, false);
    QCOMPARE(chats.count(), answered ? 1 : 0);
    if (answered)
        QCOMPARE(chats.first(), (QVariantList{call, pz4::ReportedVersionText()}));
    QCOMPARE(bed->ui().browserChat->toPlainText().contains(text.trimmed()), shown);
    QVERIFY(settingsGetEncoded(QStringLiteral("custom_voipPassword"), QString()).isEmpty());
    for (const QString& line : captured.Lines())
        QVERIFY2(!line.contains(kSecret), qPrintable(line));
}

void TestPz4Commands::serverCommandField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    // Blanks around the value are cut off: " Bob " is read as "Bob".
    QTest::newRow("field") << "enter:\ncname: Bob \ncid:555" << "cname" << "Bob";
    QTest::newRow("last line") << "enter:\ncname:Bob\ncid:555" << "cid" << "555";
    // The first line holds the command's name and is never searched, even when it looks like a
    // field: "cid:1" there yields nothing.
    QTest::newRow("never on the first line") << "cid:1\ncname:Bob" << "cid" << "";
    QTest::newRow("key case matters") << "state:\nCID:123" << "cid" << "";
    QTest::newRow("start of a line only") << "state:\nxcid:123" << "cid" << "";
    QTest::newRow("missing") << "leave:\ncname:Bob" << "guid" << "";
}

void TestPz4Commands::serverCommandField()
{
    QFETCH(QString, text);
    QFETCH(QString, key);
    QFETCH(QString, value);
    // QString treats null and empty as equal, so the rows with "" accept either for a missing
    // field.
    QCOMPARE(pz4::GetServerCommandField(text, key), value);
}

// The field b says whether to mute, and mod whether moderators are included. The microphone is
// open at the start of each row, so "muted" false means it was left open or opened again.
void TestPz4Commands::muteAll_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("moderator");
    QTest::addColumn<bool>("muted");

    QTest::newRow("b, participant") << "muteall:\nb:true\nmod:false" << false << true;
    QTest::newRow("b, moderator spared") << "muteall:\nb:true\nmod:false" << true << false;
    QTest::newRow("b and mod, moderator") << "MUTEALL:\nb:true\nmod:true" << true << true;
    QTest::newRow("unmute, participant") << "muteall:\nb:false\nmod:false" << false << false;
    // The value must be exactly "true", although the command word itself may be in any case, as
    // "MUTEALL:" shows.
    QTest::newRow("b not exactly true") << "muteall:\nb:TRUE\nmod:true" << false << false;
}

void TestPz4Commands::muteAll()
{
    QFETCH(QString, text);
    QFETCH(bool, moderator);
    QFETCH(bool, muted);
    QCOMPARE(bed->client()->ApplyModeratorFromModerator(moderator), KX::S_OK);
    bed->agent->callActive = true;
    bed->window->SlotPXServerCommandReceived(text, false);
    QCOMPARE(bed->phone->IsMicMuted(), muted);
    bed->agent->callActive = false;
    // The role belongs to the shared client and init() leaves it alone, so it is taken back here
    // for the tests that follow.
    bed->client()->ApplyModeratorFromModerator(false);
}

// The server's own word ends the meeting for everybody; only the whole word counts.
void TestPz4Commands::endFromTheServer()
{
    const int seen = boxes->texts.size();
    bed->window->SlotPXServerCommandReceived(QStringLiteral("end now"), false);
    QCOMPARE(boxesSince(seen), QStringList());
    bed->window->SlotPXServerCommandReceived(QStringLiteral("End"), false);
    QTRY_COMPARE(boxesSince(seen), QStringList{"E0010303: The meeting was ended by a moderator"});
}

// The chat tells of a hand raised and of a hand lowered, but not of a lowering while no hand was up
// (a raise first withdraws any earlier request).
void TestPz4Commands::handLinesInTheChat()
{
    const QString hal = callId("hal");
    QVERIFY(bed->AddParticipant(hal, QStringLiteral("Hal")));
    KxTextBrowser* chat = bed->ui().browserChat;
    chat->clear();
    bed->window->SlotPXMediaRequested(hal, 0x444E4148, false);
    QVERIFY2(!chat->toPlainText().contains(QLatin1String("Hand Lowered")), qPrintable(chat->toPlainText()));
    bed->window->SlotPXMediaRequested(hal, 0x444E4148, true);
    QTRY_VERIFY2(chat->toPlainText().contains(QLatin1String("Hand Raised")), qPrintable(chat->toPlainText()));
    bed->window->SlotPXMediaRequested(hal, 0x444E4148, false);
    QTRY_VERIFY2(chat->toPlainText().contains(QLatin1String("Hand Lowered")), qPrintable(chat->toPlainText()));
    // Takes Hal out of the shared participant list again.
    bed->window->SlotPXParticipantLeave(hal);
}

void TestPz4Commands::voiceAnnouncements()
{
    // A version 5 id is computed from its name, so Bob has the same id in each run.
    const QUuid bob = QUuid::createUuidV5(QUuid(), QStringLiteral("bob"));
    // The caller's name is here the text of a client id, and the lookup by client below finds him
    // through it.
    bed->window->SlotPXServerCommandReceived("enter:\ncname:" + bob.toString() + "\ncid:555\nchan:SIP/7", false);
    CParticipant* caller = nullptr;
    QCOMPARE(dock()->FindParticipantByClient(bob.toString(), &caller), KX::S_OK);
    QVERIFY(caller->onVoice);
    bed->window->SlotPXServerCommandReceived("state:\nchan:SIP/7\ncid:555\nguid:" + bob.toString() + "\nmute:true",
                                             false);
    QVERIFY(caller->muted);
    bed->window->SlotPXServerCommandReceived("leave:\nchan:SIP/7\ncid:555\nguid:" + bob.toString(), false);
    // A caller on the phone only is gone with the voice leg.
    QVERIFY(KX::Failed(dock()->FindParticipantByClient(bob.toString(), &caller)));
    // Someone else's leaving must not set off a redial; -1 means that none is pending.
    QCOMPARE(bed->window->PendingOwnVoiceRedialMs(), -1);

    // A caller that is the data participant who just left is not listed again.
    const QString al = callId("al");
    QVERIFY(bed->AddParticipant(al, QStringLiteral("Al")));
    bed->window->SlotPXParticipantLeave(al);
    QVERIFY(!find(al));
    const int before = dock()->OnVoiceCount();
    // The caller id is the version 5 id made from Al's call, sent in upper case, so the match with
    // the one who left must not depend on case. An unchanged voice count shows that no new entry
    // was made.
    bed->window->SlotPXServerCommandReceived(
        "enter:\ncname:Al\ncid:" + QUuid::createUuidV5(QUuid(), al).toString().toUpper() + "\nchan:SIP/8", false);
    QCOMPARE(dock()->OnVoiceCount(), before);

    // The local user's own voice leg dropped: dialled again a second later.
    const QString ownClient = find(own)->ClientText();
    bed->window->SlotPXServerCommandReceived("leave:\nchan:SIP/9\ncid:1\nguid:" + ownClient, false);
    // Read straight after the slot with no event loop in between, so the redial is still pending
    // and cannot have been carried out yet.
    QCOMPARE(bed->window->PendingOwnVoiceRedialMs(), pz4::kOwnVoiceRedialMs);
}

void TestPz4Commands::participantText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("muted");
    QTest::addColumn<QString>("text");

    const QString nullGuid = QStringLiteral("{00000000-0000-0000-0000-000000000000}");
    QTest::newRow("empty") << "" << false
                           << "caller-name:'' caller-id:'' channel:'' client-guid:'" + nullGuid + "' muted:'false'";
    // The markers in the name must come out as typed. Filling a template by one arg() call after
    // another would replace the name's own %3 with the channel, giving "Al SIP/7" and so on.
    QTest::newRow("muted, %3 and %5 in the name")
        << "Al %3 %5" << true
        << "caller-name:'Al %3 %5' caller-id:'555' channel:'SIP/7' client-guid:'" + nullGuid + "' muted:'true'";
}

void TestPz4Commands::participantText()
{
    QFETCH(QString, name);
    QFETCH(bool, muted);
    QFETCH(QString, text);
    // The client id is left unset in both rows, which is why the expected texts hold the null id
    // in braces.
    CVoiceParticipant voice;
    voice.callerName = name;
    voice.callerId = name.isEmpty() ? QString() : QStringLiteral("555");
    voice.channel = name.isEmpty() ? QString() : QStringLiteral("SIP/7");
    voice.muted = muted;
    QCOMPARE(ParticipantToString(voice), text);
}

// The host's client hangs up before the service ends the meeting, whose notice then comes in the
// name of the moderator who just left: it is shown; a participant who left is not heard, and a
// departed moderator's orders are not obeyed.
void TestPz4Commands::endFromAModeratorWhoLeft()
{
    const QString lea = callId("lea");
    const QString gus = callId("gus");
    // Lea is the host, Gus a guest; both leave.
    QVERIFY(bed->AddParticipant(lea, QStringLiteral("Lea")));
    QVERIFY(bed->AddParticipant(gus, QStringLiteral("Gus")));
    // The role is recorded while Lea is still listed. Once she has left, this earlier record is
    // all that sets her "end" apart from the one Gus sends.
    QCOMPARE(dock()->SetParticipantState(lea, EParticipantState::host, true), KX::S_OK);
    bed->window->SlotPXParticipantLeave(lea);
    bed->window->SlotPXParticipantLeave(gus);
    QVERIFY(!find(lea) && !find(gus));

    const int seen = boxes->texts.size();
    bed->window->SlotPXClientCommandReceived(gus, QStringLiteral("end"), false);
    QCOMPARE(boxesSince(seen), QStringList());
    // Only the notice of the end is still taken from her. The mute order is tried before it, while
    // the microphone is open, so obeying it would show.
    bed->window->SlotPXClientCommandReceived(lea, QStringLiteral("c:mute:1"), false);
    QVERIFY(!bed->phone->IsMicMuted());
    bed->window->SlotPXClientCommandReceived(lea, QStringLiteral("end"), false);
    QTRY_COMPARE(boxesSince(seen), QStringList{"E0010303: The meeting was ended by a moderator"});
}

// Supplies main(). The include after it is needed because the Q_OBJECT class lives in this source
// file: moc's output has to be compiled where the class is visible.
KX_TEST_MAIN_ISOLATED(TestPz4Commands)
#include "tst_pz4commands.moc"
