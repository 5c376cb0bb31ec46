// The window's answers to the session's events: requests of participants with the questions they
// raise and the grants that reach the engine, the balloons and presence news of connection
// changes, a dropped phone leg, the dial pad, the presentation request and auto-support mode.
#include "tests/mainwindow/pz4bed.h"
#include "tests/support/textfit.h"

#include "dialogs/kxmessagebox.h"
#include "panels/cparticipant.h"
#include "panels/kxlineedit.h"
#include "panels/participantlistdockwidget.h"
#include "prefs/options.h"
#include "prefs/pref.h"

#include "core/services/settingsstore.h"

#include "tests/support/isolatedhome.h"
#include "tests/voip/sipppeer.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>

using namespace KxTest;

struct Pz4TestAccess
{
    static void AgreeToSupportLetter(pz4* window) { window->supportLetterAgreed = true; }
};

namespace {

const QString kCode = QStringLiteral("123456789");
// Not a hexadecimal text, so no call id in a log line can hold it by chance.
const QString kPin = QStringLiteral("73x91");

struct Role
{
    bool moderator = false;
    bool modLim = false;
    bool voice = false;
};

// Counts the what's-this hints the application shows. A hint is a popup, which anything the test
// X server does to the pointer or the focus may close again at once: its being shown is what counts.
struct HintWatch : QObject
{
    int shown = 0;
    HintWatch() { qApp->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->inherits("QWhatsThat"))
            ++shown;
        return false;
    }
};

} // namespace

class TestPz4SessionEvents : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Pz4Bed> keypadBed;
    const QString own = callId("own");
    const QString sam = callId("sam");
    const QString mod = callId("mod");
    const QString nobody = callId("nobody");

    // The session client in a joined session of this role, the data call up, and two others in
    // it: Sam, a plain participant, and Mo, a moderator.
    void enter(Pz4Bed& bed, const Role& role)
    {
        // What the session client's call set-up may say on this engine is not under test here.
        BoxCollector setUpNotices;
        CActiveSession record;
        record.requestedAccessCode = record.accessCode = kCode;
        record.dataServerDns = QStringLiteral("127.0.0.1");
        record.isModerator = role.moderator;
        record.modLim = role.modLim;
        record.voip = role.voice;
        QVERIFY(bed.JoinDataCall(record, own));
        QVERIFY(bed.AddParticipant(sam, QStringLiteral("Sam")));
        QVERIFY(bed.AddParticipant(mod, QStringLiteral("Mo"), true));
        bed.engine->wire.clear();
        if (!setUpNotices.texts.isEmpty())
            qWarning() << "set-up notices:" << setUpNotices.texts;
    }

    QString callOf(const QString& who) const
    {
        return who == QLatin1String("sam") ? sam : who == QLatin1String("mod") ? mod : who == QLatin1String("own") ? own : nobody;
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(settingsOpenApplication(QStringLiteral("PanoptixTestPz4SessionEvents")), KX::S_OK);
        WireEngine::recordModeration = true;
    }
    void init()
    {
        Options::Reset();
        // One window at a time: the keypad rows share theirs, no other test sees it.
        if (QLatin1String(QTest::currentTestFunction()) != QLatin1String("keypad"))
            keypadBed.reset();
    }
    void cleanupTestCase() { keypadBed.reset(); }

    void requests_data();
    void requests();
    void questionShowsTheNameAsWritten();
    void connectionChanges_data();
    void connectionChanges();
    void droppedPhoneLegKeepsTheSession();
    void hostsCallShowsTheParticipantHint_data();
    void hostsCallShowsTheParticipantHint();
    void participantAsksToPresent_data();
    void participantAsksToPresent();
    void autoSupportMode();
    void menusFilledBeforeTheyOpen();
    void handAndMuteAnswers();
    void voiceMailAndVoiceSwitch();
    // Last: its rows share one window, which no other window may meet.
    void keypad_data();
    void keypad();
    void excludedWindowLeavesTheCapture();
    void dialDuringACallWaitsForTheHangUp_data();
    void keypadReachesTheFarEnd();
    void dialDuringACallWaitsForTheHangUp();
};

void TestPz4SessionEvents::requests_data()
{
    QTest::addColumn<QString>("kind");     // presentation, control, hand, support, whiteboard
    QTest::addColumn<bool>("moderator");   // the local user's role
    QTest::addColumn<bool>("modLim");
    QTest::addColumn<QString>("from");     // sam, mod, own or unknown
    QTest::addColumn<bool>("requested");
    QTest::addColumn<bool>("letterS");     // the support letter, agreed to by the local user
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("question"); // empty: none asked
    QTest::addColumn<QStringList>("wire");

    const int yes = QMessageBox::Yes;
    const int no = QMessageBox::No;
    const QString samCall = callId("sam").toUpper();
    const QString modCall = callId("mod").toUpper();
    const QString ownCall = callId("own").toUpper();
    const QString unknownCall = callId("nobody").toUpper();
    auto line = [](const char* format, const QString& call) { return QString::fromLatin1(format).arg(call); };

    QTest::newRow("presentation: moderator asked, yes") << "presentation" << true << false << "sam" << true << false
        << yes << "Make Sam the presenter" << QStringList{line("GrantPresentation %1 1", samCall)};
    QTest::newRow("presentation: moderator asked, no") << "presentation" << true << false << "sam" << true << false
        << no << "Make Sam the presenter" << QStringList{line("GrantPresentation %1 0", samCall)};
    QTest::newRow("presentation: from a moderator, refused") << "presentation" << true << false << "mod" << true
        << false << yes << QString() << QStringList{line("GrantPresentation %1 0", modCall)};
    QTest::newRow("presentation: everyone may present, asked") << "presentation" << false << true << "sam" << true
        << false << yes << "Make Sam the presenter" << QStringList{line("GrantPresentation %1 1", samCall)};
    QTest::newRow("presentation: a participant leaves it to the moderators") << "presentation" << false << false
        << "sam" << true << false << yes << QString() << QStringList();
    QTest::newRow("presentation: unknown call") << "presentation" << true << false << "unknown" << true << false
        << yes << QString() << QStringList();
    QTest::newRow("presentation: withdrawn") << "presentation" << true << false << "sam" << false << false << yes
        << QString() << QStringList();

    QTest::newRow("control: asked, yes") << "control" << false << false << "sam" << true << false << yes
        << "Grant remote control to 'Sam'?" << QStringList{line("GrantControl %1 1", samCall)};
    QTest::newRow("control: asked, no") << "control" << false << false << "sam" << true << false << no
        << "Grant remote control to 'Sam'?" << QStringList{line("GrantControl %1 0", samCall)};
    QTest::newRow("control: letter s, known call") << "control" << false << false << "sam" << true << true << no
        << QString() << QStringList{line("GrantControl %1 1", samCall)};
    QTest::newRow("control: letter s, unknown call refused") << "control" << false << false << "unknown" << true
        << true << yes << QString() << QStringList{line("GrantControl %1 0", unknownCall)};
    QTest::newRow("control: withdrawn") << "control" << false << false << "sam" << false << true << yes << QString()
        << QStringList();

    QTest::newRow("support: moderator, yes") << "support" << true << false << "sam" << true << false << yes
        << "Provide remote support to Sam"
        // Once Sam presents, the offer of support goes to him.
        << QStringList{line("GrantPresentation %1 1", samCall), line("GrantMedia %1 54505553 1", samCall),
                       line("SendCommand %1 c:remotesupport:", samCall) + ownCall};
    QTest::newRow("support: moderator, unknown call, no") << "support" << true << false << "unknown" << true << false
        << no << "Provide remote support to Unknown"
        << QStringList{line("GrantPresentation %1 0", unknownCall), line("GrantMedia %1 54505553 0", unknownCall)};
    QTest::newRow("support: participant") << "support" << false << false << "sam" << true << false << yes << QString()
        << QStringList();

    QTest::newRow("whiteboard: moderator, yes") << "whiteboard" << true << false << "sam" << true << false << yes
        << "Allow Sam Whiteboard Sharing" << QStringList{line("GrantMedia %1 4b585742 1", samCall)};
    QTest::newRow("whiteboard: moderator, no") << "whiteboard" << true << false << "sam" << true << false << no
        << "Allow Sam Whiteboard Sharing" << QStringList{line("GrantMedia %1 4b585742 0", samCall)};
    QTest::newRow("whiteboard: own request granted") << "whiteboard" << true << false << "own" << true << false << no
        << QString()
        // The session client asks for a medium it grants to its own call.
        << QStringList{line("GrantMedia %1 4b585742 1", ownCall), "RequestMedia 4b585742 1"};
    QTest::newRow("whiteboard: just started") << "whiteboard-started" << true << false << "sam" << true << false
        << yes << QString() << QStringList();
    QTest::newRow("whiteboard: participant") << "whiteboard" << false << false << "sam" << true << false << yes
        << QString() << QStringList();

    QTest::newRow("hand: raised, whatever the role") << "hand" << false << false << "sam" << true << false << yes
        << QString() << QStringList();
}

void TestPz4SessionEvents::requests()
{
    QFETCH(QString, kind);
    QFETCH(bool, moderator);
    QFETCH(bool, modLim);
    QFETCH(QString, from);
    QFETCH(bool, requested);
    QFETCH(bool, letterS);
    QFETCH(int, answer);
    QFETCH(QString, question);
    QFETCH(QStringList, wire);

    Pz4Bed bed;
    enter(bed, Role{moderator, modLim, false});
    if (letterS) {
        Options::SetOptions(QStringLiteral("s"), Options::Source::CommandLine);
        Pz4TestAccess::AgreeToSupportLetter(bed.window);
    }
    const QString call = callOf(from);
    BoxCollector boxes{QMessageBox::StandardButton(answer)};
    if (kind == QLatin1String("presentation")) {
        bed.window->SlotPXPresentationRequested(call, requested);
    } else if (kind == QLatin1String("control")) {
        bed.window->SlotPXControlRequested(call, requested);
    } else {
        quint32 medium = PanoptixClient::kMediaWhiteboard;
        if (kind == QLatin1String("hand"))
            medium = PanoptixClient::kMediaHand;
        else if (kind == QLatin1String("support"))
            medium = PanoptixClient::kMediaSupport;
        if (kind == QLatin1String("whiteboard-started"))
            bed.window->SlotWbSharingJustStarted();
        bed.window->SlotPXMediaRequested(call, medium, requested);
    }
    // A question is shown, not waited for: the request's handling returns, the answer comes later.
    QTRY_COMPARE(boxes.texts, question.isEmpty() ? QStringList() : QStringList{question});
    QTRY_VERIFY2(bed.engine->wire == wire, qPrintable(bed.engine->wire.join(QLatin1Char('\n'))));
    if (kind == QLatin1String("hand")) {
        CParticipant* who = nullptr;
        bed.ui().dockParticipants->FindParticipantByCall(call, &who);
        QVERIFY(who && who->handRaised);
    }
}

// A name is data: the question shows it as the participant wrote it, never as markup.
void TestPz4SessionEvents::questionShowsTheNameAsWritten()
{
    Pz4Bed bed;
    enter(bed, Role{true, false, false});
    const QString eve = callId("eve");
    QVERIFY(bed.AddParticipant(eve, kMarkupName));
    BoxCollector boxes{QMessageBox::No};
    bed.window->SlotPXPresentationRequested(eve, true);
    QTRY_COMPARE(boxes.shown, QStringList{QStringLiteral("Make %1 the presenter").arg(kMarkupName)});
}

void TestPz4SessionEvents::connectionChanges_data()
{
    QTest::addColumn<QString>("steps"); // D or V, + connected or - disconnected
    QTest::addColumn<QStringList>("balloons");
    QTest::addColumn<int>("presence");

    QTest::newRow("data twice: one change") << "D+ D+" << QStringList{"Connected|You are now Connected to your Data Session"} << 1;
    QTest::newRow("a drop without a connection") << "D- V-" << QStringList() << 0;
    QTest::newRow("voice, then data added, data removed")
        << "V+ D+ D-"
        << QStringList{"Connected|You are now Connected to your Phone Call",
                       "Connected|A Data Session has been added to your Phone Call",
                       "Disconnecting|A Data Session has been removed from your Phone Call"}
        << 3;
    QTest::newRow("data, then voice added, both dropped")
        << "D+ V+ V+ V- D-"
        << QStringList{"Connected|You are now Connected to your Data Session",
                       "Connected|A Phone Call has been added to your Data Session",
                       "Disconnecting|A Phone Call has been removed from your Data Session",
                       "Disconnected|Your Call is Disconnected"}
        << 4;
}

void TestPz4SessionEvents::connectionChanges()
{
    QFETCH(QString, steps);
    QFETCH(QStringList, balloons);
    QFETCH(int, presence);

    Pz4Bed bed;
    QStringList shown;
    connect(bed.window, &pz4::SignalTrayBalloon, this,
            [&shown](const QString& title, const QString& text) { shown << title + QLatin1Char('|') + text; });
    QSignalSpy presenceNews(bed.window, &pz4::SignalPresenceCallStatus);
    for (const QString& step : steps.split(QLatin1Char(' '))) {
        const bool up = step.at(1) == QLatin1Char('+');
        if (step.at(0) == QLatin1Char('D'))
            bed.window->SlotConnectedData(up, true, false);
        else
            bed.window->SlotConnectedVoip(up, true, false);
    }
    QCOMPARE(shown, balloons);
    QCOMPARE(presenceNews.count(), presence);
}

void TestPz4SessionEvents::droppedPhoneLegKeepsTheSession()
{
    Pz4Bed bed;
    enter(bed, Role{false, false, true});
    bed.agent->callActive = true;
    QSignalSpy hangUps(bed.window, &pz4::SignalPXHangUp);
    bed.window->SlotVoipDisconnected(3, true);
    QTest::qWait(100);
    QCOMPARE(hangUps.count(), 0);
    QVERIFY(bed.client()->IsConnected());
    QVERIFY(bed.window->IsConnectedCall());
}

void TestPz4SessionEvents::hostsCallShowsTheParticipantHint_data()
{
    QTest::addColumn<bool>("host");
    QTest::addColumn<int>("countBefore");
    QTest::addColumn<bool>("shown");
    QTest::newRow("host's first call") << true << 0 << true;
    QTest::newRow("host's third call") << true << 2 << true;
    QTest::newRow("host's fourth call") << true << 3 << false;
    QTest::newRow("guest") << false << 0 << false;
}

void TestPz4SessionEvents::hostsCallShowsTheParticipantHint()
{
    QFETCH(bool, host);
    QFETCH(int, countBefore);
    QFETCH(bool, shown);
    const QString counter = QStringLiteral("count_hostData");
    QCOMPARE(settingsSetValue(counter, countBefore), KX::S_OK);
    Pz4Bed bed;
    CAccountInfo account;
    account.validated = true;
    account.isHost = host;
    bed.window->SlotXpsAccountInfo(account);
    bed.window->show();
    HintWatch hints;
    enter(bed, Role{true, false, false});
    if (shown) {
        QTRY_COMPARE(hints.shown, 1);
    } else {
        QTest::qWait(200);
        QCOMPARE(hints.shown, 0);
    }
    QCOMPARE(settingsGetInt(counter, 0, false), host ? countBefore + 1 : countBefore);
    bed.window->SlotHideHelp();
}

void TestPz4SessionEvents::keypad_data()
{
    QTest::addColumn<char>("key");
    QTest::addColumn<int>("tone");
    const char keys[] = "123A456B789C*0#D";
    for (int i = 0; i < 16; ++i)
        QTest::newRow(qPrintable(QStringLiteral("key %1").arg(QLatin1Char(keys[i])))) << keys[i] << 4 + i;
}

void TestPz4SessionEvents::keypad()
{
    QFETCH(char, key);
    QFETCH(int, tone);
    QCOMPARE(pz4::ToneForKey(key), tone);
    // One window for the rows: each only presses a key.
    std::unique_ptr<Pz4Bed>& bed = keypadBed;
    if (!bed)
        bed = std::make_unique<Pz4Bed>();
    bed->ui().editNumber->setReadOnly(false);
    bed->ui().editNumber->clear();
    bed->agent->callActive = false;
    QCOMPARE(bed->window->KeypadPressed(key), int(KX::S_FALSE));
    QCOMPARE(bed->ui().editNumber->text(), QString(QLatin1Char(key)));
    bed->agent->callActive = true;
    bed->agent->tones.clear();
    QCOMPARE(bed->window->KeypadPressed(key), int(KX::S_OK));
    QTRY_COMPARE(bed->agent->tones, QList<int>{tone});
    QCOMPARE(bed->ui().editNumber->text(), QString(QLatin1Char(key)));
    bed->agent->callActive = false;
    QCOMPARE(bed->window->KeypadPressed('x'), int(KX::E_FAIL));
}

void TestPz4SessionEvents::participantAsksToPresent_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("wire");
    QTest::newRow("yes: the request goes out") << int(QMessageBox::Yes) << QStringList{"RequestPresentation 1"};
    QTest::newRow("no: nothing is sent") << int(QMessageBox::No) << QStringList();
}

void TestPz4SessionEvents::participantAsksToPresent()
{
    QFETCH(int, answer);
    QFETCH(QStringList, wire);
    Pz4Bed bed;
    enter(bed, Role{});
    BoxCollector boxes{QMessageBox::StandardButton(answer)};
    bed.window->SlotActionStartPresentation();
    QCOMPARE(boxes.texts, QStringList{"Request presentation?"});
    QCOMPARE(bed.engine->wire, wire);
}

void TestPz4SessionEvents::autoSupportMode()
{
    LogCapture log;
    {
        Pz4Bed bed;
        enter(bed, Role{});
        QAction* action = bed.ui().actionAuto_Support_Mode;
        action->setChecked(true);
        answerInput(kPin);
        bed.window->SlotActionAuto_Support_Mode();
        QVERIFY(action->isChecked());
        QVERIFY(Pref::GetBool(QStringLiteral("pref_autoRemote")));
        QCOMPARE(Pref::GetString(QStringLiteral("pref_autoRemoteAC")), kCode);

        auto boxes = [] {
            QList<KxMessageBox*> found;
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* box = qobject_cast<KxMessageBox*>(widget))
                    found << box;
            }
            return found;
        };
        QTRY_COMPARE(boxes().size(), 1);
        KxMessageBox* box = boxes().first();
        QVERIFY(box->isVisible());
        QCOMPARE(box->windowTitle(), QStringLiteral("Automatic Remote Support Mode"));
        // Only the supporter the PIN went to is let in unasked: the box says so, whole.
        QStringList texts;
        for (QLabel* label : box->findChildren<QLabel*>())
            texts << label->text();
        QVERIFY2(texts.join('|').contains(QLatin1String("from the supporter with your PIN")), qPrintable(texts.join('|')));
        QCOMPARE(KxTest::ClippedTexts(box).join(QLatin1Char('|')), QString());
        QVERIFY(box->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!box->isModal());
        // Shown again, the same box comes back.
        bed.window->SlotConnectedCall(false);
        bed.window->SlotConnectedCall(true);
        QCOMPARE(boxes().size(), 1);

        // Its window's close button leaves the mode as its exit button does.
        box->close();
        QTRY_VERIFY(!action->isChecked());
        QVERIFY(!Pref::GetBool(QStringLiteral("pref_autoRemote")));
        QCOMPARE(Pref::GetString(QStringLiteral("pref_autoRemoteAC")), kCode);
        QVERIFY(!box->isVisible());
    }
    QVERIFY(log.Lines().filter(kPin).isEmpty());
    settingsSync();
    QFile file(settingsFileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(!file.readAll().contains(kPin.toUtf8()));
}

void TestPz4SessionEvents::menusFilledBeforeTheyOpen()
{
    Pz4Bed bed;
    enter(bed, Role{});
    auto texts = [](QMenu* menu) {
        QStringList entries;
        for (QAction* action : menu->actions())
            entries << (action->isSeparator() ? QStringLiteral("-")
                                              : action->text() + (action->isChecked() ? QStringLiteral(" *") : QString()));
        return entries;
    };

    // Account profiles: the current one checked; the commands carry their own numbers.
    QMenu* profiles = bed.ui().menuProfileManage;
    bed.window->SlotAccountProfiles({"a", "b"}, 1, false);
    QVERIFY(profiles->isEnabled());
    QCOMPARE(texts(profiles), (QStringList{"a", "b *", "-", "Manage Account Profiles"}));
    QCOMPARE(profiles->actions().at(1)->data(), QVariant(1));
    QCOMPARE(profiles->actions().last()->data(), QVariant(-2));
    bed.window->SlotAccountProfiles({"a", "b"}, 0, true);
    QCOMPARE(texts(profiles), (QStringList{"-", "Revert", "-", "Manage Account Profiles"}));

    // Moderators: only others who may moderate, moderators marked; a non-host's choice sends nothing.
    CParticipant* samRecord = nullptr;
    bed.ui().dockParticipants->FindParticipantByCall(sam, &samRecord);
    bed.ui().dockParticipants->UpdateParticipantState(samRecord, EParticipantState::canModerate, true);
    CParticipant* moRecord = nullptr;
    bed.ui().dockParticipants->FindParticipantByCall(mod, &moRecord);
    bed.ui().dockParticipants->UpdateParticipantState(moRecord, EParticipantState::canModerate, true);
    bed.ui().dockParticipants->UpdateParticipantState(bed.window->GetMyParticipant(), EParticipantState::canModerate,
                                                      true);
    bed.window->SlotManageModeratorsAboutToShow();
    QMenu* moderators = bed.ui().actionChange_Moderators->menu();
    QStringList entries = texts(moderators);
    QCOMPARE(entries.mid(0, 2), (QStringList{"Click to grant/revoke privilege", "-"}));
    entries = entries.mid(2);
    entries.sort();
    QCOMPARE(entries, (QStringList{"Mo (Mod)", "Sam"}));
    QVERIFY(!moderators->actions().first()->isEnabled());
    bed.engine->wire.clear();
    moderators->actions().last()->trigger();
    QCOMPARE(bed.engine->wire, QStringList());
}

// The answers are the real results, and asking is no doing.
void TestPz4SessionEvents::handAndMuteAnswers()
{
    Pz4Bed bed;
    enter(bed, Role{false, false, true});
    bed.agent->callActive = true;
    CParticipant* me = bed.window->GetMyParticipant();
    bed.phone->SetMicMute(true);
    QVERIFY(!bed.window->InitialMuteState());
    QVERIFY(bed.phone->IsMicMuted());
    bool muted = false;
    QCOMPARE(bed.window->GetMicMuted(&muted), int(KX::S_OK));
    QVERIFY(muted);

    // A moderator accepts the local raised hand: the hand comes down and the microphone opens.
    bed.ui().dockParticipants->UpdateParticipantState(me, EParticipantState::handRaised, true);
    bed.engine->wire.clear();
    QSignalSpy granted(bed.window, &pz4::SignalLocalParticipantHandGranted);
    QCOMPARE(bed.window->HandGrantedForCall(me, true), int(KX::S_OK));
    QVERIFY(!bed.phone->IsMicMuted());
    QVERIFY(me->handAccepted && !me->handRaised);
    QCOMPARE(granted.count(), 1);
    QCOMPARE(bed.engine->wire.filter(QStringLiteral("RequestMedia")), QStringList{"RequestMedia 444e4148 0"});

    CParticipant* samRecord = nullptr;
    bed.ui().dockParticipants->FindParticipantByCall(sam, &samRecord);
    QCOMPARE(bed.window->HandGrantedForCall(samRecord, true), int(KX::S_OK));
    QVERIFY(samRecord->handAccepted);
    QCOMPARE(bed.window->HandGrantedForCall(nullptr, true), int(KX::E_FAIL));
}

void TestPz4SessionEvents::voiceMailAndVoiceSwitch()
{
    Pz4Bed bed;
    CAccountInfo account;
    account.validated = account.voipEnabled = account.ge = true;
    bed.window->SlotXpsAccountInfo(account);
    const QString ready = bed.window->StatusText();
    struct Row
    {
        int oldCount, newCount;
        QString status;
    };
    for (const Row& row : {Row{0, 1, "1 new voicemail"}, Row{2, 1, "1 new and 2 old voicemails"},
                           Row{1, 3, "3 new and 1 old voicemail"}, Row{3, 0, ready}}) {
        bed.window->SlotVoipMail(row.oldCount, row.newCount);
        QCOMPARE(bed.window->StatusText(), row.status);
        QCOMPARE(bed.window->VoiceMailCount(), row.newCount);
    }
    // During a call the count is kept and the status bar left alone.
    bed.agent->callActive = true;
    bed.window->SlotVoipMail(0, 4);
    QCOMPARE(bed.window->StatusText(), ready);
    QCOMPARE(bed.window->VoiceMailCount(), 4);
    bed.agent->callActive = false;

    // Voice on stays on when asked to be on.
    QVERIFY(Setup::IsPhoneEnabled());
    QCOMPARE(bed.window->SetVoipEnabled(0), KX::S_FALSE);
    QVERIFY(Setup::IsPhoneEnabled());
    // An account that is not a host's always has voice on.
    bed.window->SlotActionEnableVoip();
    QVERIFY(Setup::IsPhoneEnabled());
    QVERIFY(!bed.ui().actionEnableVoip->isVisible());
}

// The overlay's and the preview's window calls reach the real engine's capture list, whose
// windows the grab paints out.
void TestPz4SessionEvents::excludedWindowLeavesTheCapture()
{
    Pz4Bed bed(true, false);
    IPanoptix* engine = bed.client()->Engine();
    QVERIFY(engine);
    QWidget overlay;
    const WId id = overlay.winId();
    const auto hidden = [&] {
        bool answer = false;
        return engine->IsWindowHidden(int(id), &answer) == KX::S_OK && answer;
    };
    QVERIFY(!hidden());
    QVERIFY(bed.window->excludeWindowFromCapture(id, true));
    QVERIFY(hidden());
    QVERIFY(bed.window->includeWindowInCapture(id, true));
    QVERIFY(!hidden());
    // The overlay's file dialogs leave the capture through the include call's false.
    QVERIFY(bed.window->includeWindowInCapture(id, false));
    QVERIFY(hidden());
    QVERIFY(bed.window->includeWindowInCapture(id, true));
    QVERIFY(!hidden());
}

void TestPz4SessionEvents::dialDuringACallWaitsForTheHangUp_data()
{
    QTest::addColumn<bool>("callEnds");
    QTest::newRow("the call ends") << true;
    QTest::newRow("the call stays: time-out") << false;
}

// With the audio tuner open during a call, a new dial hangs up first and returns at once; the
// dial follows when the call has ended, or after the time-out. A second dial in between takes
// the first one's place without a second hang-up.
void TestPz4SessionEvents::dialDuringACallWaitsForTheHangUp()
{
    QFETCH(bool, callEnds);
    Pz4Bed bed;
    enter(bed, Role{});
    QWidget* tuner = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        tuner = widget->inherits("DialogVoipTuner") ? widget : tuner;
    QVERIFY(tuner);
    tuner->show();
    const int hangUpsBefore = bed.engine->Calls().count(QStringLiteral("HangUp"));

    bed.window->Dial(QStringLiteral("5551234"), true, false, true, pz4::DialSource::Local);
    QVERIFY(bed.agent->dialled.isEmpty());
    QCOMPARE(bed.engine->Calls().count(QStringLiteral("HangUp")), hangUpsBefore + 1);
    bed.window->Dial(QStringLiteral("5559876"), true, false, true, pz4::DialSource::Local);
    QVERIFY(bed.agent->dialled.isEmpty());
    QCOMPARE(bed.engine->Calls().count(QStringLiteral("HangUp")), hangUpsBefore + 1);

    if (callEnds) {
        bed.store->SetConnected(own, QString(), PanoptixClient::kDataChannel, false, true, false);
        QTRY_COMPARE_WITH_TIMEOUT(bed.agent->dialled, QStringList{QStringLiteral("5559876")}, pz4::kHangUpWaitMs / 2);
    } else {
        QTest::qWait(pz4::kHangUpWaitMs / 2);
        QVERIFY(bed.agent->dialled.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(bed.agent->dialled, QStringList{QStringLiteral("5559876")}, pz4::kHangUpWaitMs * 2);
    }
    QTest::qWait(100);
    QCOMPARE(bed.agent->dialled.size(), 1);
    tuner->hide();
}

// Every key of the dial pad, from the window's buttons (A to D from the phone host, which has
// them), reaches a real far end in order as a DTMF INFO: sipp checks each body.
void TestPz4SessionEvents::keypadReachesTheFarEnd()
{
    SippPeer sipp;
    // sipp's clock runs from here, before the bed is built, which is slow under a loaded race check.
    sipp.UseTimeout(120);
    QVERIFY(sipp.StartServer(QStringLiteral("uas_answer_keypad.xml"),
                             {QStringLiteral("-set"), QStringLiteral("rtpport"),
                              QString::number(SippPeer::FreeUdpPort())}));
    BoxCollector boxes;
    LogCapture log;
    Pz4Bed bed;
    // The preferences the window registered are read from there.
    bed.UseRealPhone(sipp.Address());
    if (QTest::currentTestFailed())
        return;
    QSignalSpy connected(bed.phone, &pzphone::SignalVoipConnected);
    QSignalSpy disconnected(bed.phone, &pzphone::SignalVoipDisconnected);
    bed.window->Dial(QStringLiteral("1234"), true, false, false, pz4::DialSource::Local);
    const auto why = [&] {
        return boxes.texts.join(QLatin1Char('\n')) + QLatin1Char('\n')
            + log.Lines().filter(QRegularExpression(QStringLiteral("(?i)voip|sip"))).join(QLatin1Char('\n'))
            + QLatin1Char('\n') + sipp.Output();
    };
    QTRY_VERIFY2_WITH_TIMEOUT(connected.size() == 1, qPrintable(why()), 30000);
    // A person presses the keys in the main window, which the login window, shown since start-up
    // for want of an account here, would keep from the pointer.
    if (QWidget* login = bed.window->GetLoginWindow())
        login->hide();
    // The keypad is on the phone window, which the Call action brings up.
    bed.ui().actionPhone->trigger();
    QTRY_VERIFY(bed.ui().btn5->isVisible());

    const QHash<char, QPushButton*> buttons{
        {'0', bed.ui().btn0}, {'1', bed.ui().btn1}, {'2', bed.ui().btn2}, {'3', bed.ui().btn3},
        {'4', bed.ui().btn4}, {'5', bed.ui().btn5}, {'6', bed.ui().btn6}, {'7', bed.ui().btn7},
        {'8', bed.ui().btn8}, {'9', bed.ui().btn9}, {'*', bed.ui().btnStar}, {'#', bed.ui().btnPound}};
    for (const char key : QByteArray("123A456B789C*0#D")) {
        if (QPushButton* button = buttons.value(key)) {
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            QCOMPARE(bed.window->KeypadPressed(key, false), int(KX::S_OK));
        }
        // One INFO at a time, as a person presses keys.
        QTest::qWait(150);
    }
    bed.phone->HangUp(-1);
    QTRY_COMPARE_WITH_TIMEOUT(disconnected.size(), 1, 30000);
    QVERIFY2(sipp.WaitSucceeded(30000), qPrintable(why()));
}

KX_TEST_MAIN_ISOLATED(TestPz4SessionEvents)
#include "tst_pz4sessionevents.moc"
