// What the window shows for the session's state: actions, panels, dial controls and the action
// bar; its texts across a language change; the menus it lends the whiteboard; the hand-over of its
// widgets to the QML proxies; and the small senders of chat lines, replies and call starts.
#include "tests/mainwindow/pz4bed.h"

#include "core/desktop/pictures.h"

#include "mainwindow/pz4qmlhost.h"

#include "panels/chatdockwidget.h"
#include "panels/handraisedockwidget.h"
#include "panels/participantlistview.h"
#include "panels/cparticipant.h"
#include "panels/kxlineedit.h"
#include "panels/kxpushbutton.h"
#include "panels/kxtextbrowser.h"
#include "panels/kxtextedit.h"
#include "panels/participantlistdockwidget.h"
#include "prefs/options.h"
#include "qml/kxnotifications.h"
#include "qml/kxproxyitem.h"
#include "qml/kxqmlhost.h"
#include "qml/kxsessionlist.h"
#include "qml/kxsessionoptions.h"
#include "session/joinlink.h"
#include "session/sessionlinks.h"
#include "server/xpslinks.h"
#include "sessions/sessiontableview.h"

#include "core/services/appversion.h"

#include "tests/support/isolatedhome.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTranslator>
#include <QVBoxLayout>

using namespace KxTest;

// Brings a test window into a chosen session state and checks what it then shows, sends or
// remembers. Most tests make a Pz4Bed of their own; enter() turns a Session into a session record,
// feeds it to the client and the state store, and has the window recompute its state from them.
// Outgoing effects are read through signal spies, the engine's wire list, the clipboard or the
// settings. The rows of sendChat share one window, which init() drops before another function
// runs. Objects lent to the window through this accessor are locals of a test, so they are taken
// back before the test ends.
struct Pz4TestAccess
{
    static void SetWhiteboard(pz4* window, QObject* board) { window->whiteboard = board; }
    static void SetNotifications(pz4* window, QObject* channel) { window->notifications = channel; }
};

namespace {

// Serves as requested and as actual access code in enter(), and as the number dialled or parsed
// back from a join link elsewhere.
const QString kCode = QStringLiteral("123456789");
const QString kStaffAndModerator = QStringLiteral("staff moderator");

// Marks every text of the window's own context, so a text that missed the language change shows.
class MarkingTranslator : public QTranslator
{
public:
    // Returns a null string for other contexts, which leaves those texts as they would be without
    // this translator. A text of the window comes back in brackets: "Raise &Hand" becomes "<Raise
    // &Hand>".
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "pz4") != 0)
            return QString();
        return QStringLiteral("<") + QString::fromUtf8(source) + QStringLiteral(">");
    }
    // No file is loaded, so the base class would call itself empty, and Qt announces no language
    // change for an empty translator.
    bool isEmpty() const override { return false; }
};

// The session facts a row of the state table sets.
struct Session
{
    // With voice, data and connecting all false there is no call, and enter() then gives neither
    // client nor store anything; the other facts matter through the session record.
    bool voice = false;
    bool data = false;
    // Takes effect only without data: a data channel that is up cannot be connecting as well.
    bool connecting = false;
    bool moderator = false;
    bool staff = false;
    bool unmuteSelf = false;
    bool recorded = false;
    bool pointToPoint = false;
    bool guestList = false; // the meeting lets guests see the participant list
};

// Does nothing unless the directory is named in the environment. A failed save marks the test as
// failed but leaves only this helper, so the caller goes on.
void saveShot(QWidget* widget, const QString& name)
{
    if (qEnvironmentVariableIsSet("KX_SCREENSHOT_DIR"))
        QVERIFY(widget->grab().save(qEnvironmentVariable("KX_SCREENSHOT_DIR") + QLatin1Char('/') + name));
}

} // namespace

// Lets a Session travel through a test data column. The macro has to stand at global scope, after
// the complete type.
Q_DECLARE_METATYPE(Session)

class TestPz4UiState : public QObject
{
    Q_OBJECT

private:
    // The local participant's id, used for the data and the voice channel alike, so that client
    // and store speak of the same person.
    const QString own = callId("own");

    // The session client in a session of these facts, the state store at its channels' states and
    // the window's state recomputed, as the session record's arrival leaves them.
    void enter(Pz4Bed& bed, const Session& s)
    {
        // The record is filled from the row's facts even for an idle row, but is handed to the
        // client only if there is a call.
        CActiveSession record;
        record.requestedAccessCode = record.accessCode = kCode;
        record.dataServerDns = QStringLiteral("127.0.0.1");
        record.isModerator = s.moderator;
        record.accountType = EAccountType(s.staff ? 2 : 0);
        record.guestUnmuteSelf = s.unmuteSelf;
        record.wasRecorded = s.recorded;
        record.pointToPoint = s.pointToPoint;
        record.voip = s.voice;
        record.guestSeeParticipantList = s.guestList;
        if (s.data || s.voice || s.connecting) {
            // The call is started first, and the record then arrives as the answer to it, for the
            // same access code.
            bed.client()->SlotCallNow(kCode, s.voice);
            bed.client()->SlotXpsSessionGuid(Xps::EXpsRsp(0), QString(), record);
        }
        // The data channel is reported twice, to the client by its event here and to the store
        // below. Both keep a state of their own, and the window needs the two to agree.
        if (s.data)
            bed.client()->QEventConnected(own, false);
        if (s.connecting && !s.data)
            bed.store->SetConnecting(PanoptixClient::kDataChannel, true);
        if (s.data)
            bed.store->SetConnected(own, QString(), PanoptixClient::kDataChannel, true, true, false);
        if (s.voice)
            bed.store->SetConnected(own, QString(), PanoptixClient::kVoiceChannel, true, true, false);
        // These two come after all of the changes above, because they work out the window's state
        // from what client and store hold at that moment.
        bed.window->ApplySessionPermissions();
        bed.window->UpdateUiState(false);
    }

private slots:
    // Opens the settings under a name of this test's own; recentNumbersSurviveRestart() writes and
    // reads them.
    void initTestCase() { QCOMPARE(settingsOpenApplication(QStringLiteral("PanoptixTestPz4UiState")), KX::S_OK); }
    void init()
    {
        // One window at a time: the chat rows' window goes before another test makes its own.
        if (QLatin1String(QTest::currentTestFunction()) != QLatin1String("sendChat"))
            chatBed.reset();
        // Options are global and not part of a window. An "n" or "v-" set by one test would
        // otherwise change the join link or the audio of the next.
        Options::Reset();
    }
    // A failed row may have left the shared chat window half changed, so the next row gets a new
    // one. With no failure the window stays.
    void cleanup()
    {
        if (QTest::currentTestFailed())
            chatBed.reset();
    }
    // Covers a run in which sendChat comes last or is the only function: there is then no later
    // init() to drop its window.
    void cleanupTestCase() { chatBed.reset(); }

    void stateTable_data();
    void stateTable();
    void handAndMuteButtons();
    void actionBarRebuild();
    void actionBarShots_data();
    void actionBarShots();
    void languageSwitch();
    void menusLentToWhiteboard();
    void menuBarFitsItsMenus();
    void handOver();
    void sessionListModelFollowsTakenTable();
    void sendChat_data();
    void sendChat();
    void viewSendButtonSendsTheInput();
    void repliesAndJoinLink();
    void recentNumbersSurviveRestart();
    void callNowVoiceOption_data();
    void callNowVoiceOption();
    void roomListCommand();

private:
    // The window the chat rows share: a row's line is sent or shown, and the chat is emptied
    // before the next.
    std::unique_ptr<Pz4Bed> chatBed;
};

void TestPz4UiState::stateTable_data()
{
    QTest::addColumn<Session>("session");
    // True as soon as a call is up or coming up. It locks the number field and swaps the dial
    // button for the disconnect button.
    QTest::addColumn<bool>("busy");
    QTest::addColumn<bool>("present"); // actionStartPresentation
    QTest::addColumn<bool>("participants");
    QTest::addColumn<bool>("hands");

    // Takes pointers to the fields to set and leaves the rest false, so s({&S::data,
    // &S::guestList}) is a data session whose guests may see the list.
    auto s = [](std::initializer_list<bool Session::*> on) {
        Session session;
        for (bool Session::*flag : on)
            session.*flag = true;
        return session;
    };
    using S = Session;
    QTest::newRow("idle") << S() << false << false << false << false;
    QTest::newRow("connecting") << s({&S::connecting}) << true << false << false << false;
    QTest::newRow("voice only, guest") << s({&S::voice}) << true << false << false << false;
    // Moderating shows the participant list even without data, but the hand list needs the data
    // channel too.
    QTest::newRow("voice only, moderator") << s({&S::voice, &S::moderator, &S::staff}) << true << false << true
                                           << false;
    QTest::newRow("data, attendee") << s({&S::data}) << true << true << false << false;
    QTest::newRow("data, attendee, list allowed") << s({&S::data, &S::guestList}) << true << true << true << false;
    // The one row in which the hand list action shows. Each row after it changes a single fact of
    // this one, and that alone is enough to hide the action again.
    QTest::newRow("staff moderator, group voice")
        << s({&S::data, &S::voice, &S::moderator, &S::staff}) << true << true << true << true;
    QTest::newRow("staff moderator, self-unmute")
        << s({&S::data, &S::voice, &S::moderator, &S::staff, &S::unmuteSelf}) << true << true << true << false;
    QTest::newRow("staff moderator, recorded")
        << s({&S::data, &S::voice, &S::moderator, &S::staff, &S::recorded}) << true << true << true << false;
    QTest::newRow("staff moderator, point to point")
        << s({&S::data, &S::voice, &S::moderator, &S::staff, &S::pointToPoint}) << true << true << true << false;
    QTest::newRow("moderator, not staff") << s({&S::data, &S::voice, &S::moderator}) << true << true << true << false;
}

void TestPz4UiState::stateTable()
{
    QFETCH(Session, session);
    QFETCH(bool, busy);
    QFETCH(bool, present);
    QFETCH(bool, participants);
    QFETCH(bool, hands);

    // Made before the window and destroyed after it, so that message boxes are collected during
    // the window's whole life, its construction and end included.
    BoxCollector boxes;
    Pz4Bed bed;
    enter(bed, session);
    Ui::pz4Class& ui = bed.ui();
    QCOMPARE(ui.editNumber->isReadOnly(), busy);
    QCOMPARE(ui.btnDial->isEnabled(), !busy);
    QCOMPARE(ui.btnDisconnect->isEnabled(), busy);
    // The action is hidden and not just greyed out when it does not apply, so visibility and
    // enabled state are expected to be equal.
    QCOMPARE(ui.actionStartPresentation->isVisible(), present);
    QCOMPARE(ui.actionStartPresentation->isEnabled(), present);
    QCOMPARE(ui.actionPList->isVisible(), participants);
    QCOMPARE(ui.actionHandList->isVisible(), hands);
    if (session.data || session.voice)
        QCOMPARE(ui.dockParticipants->IsListVisible(), participants);
    // What the user sees: the view's sidebar and the widgets its proxies lay over it. The view's
    // hand-raise list is every moderator's in a meeting with data, who answers the hands there.
    const bool handsInView = session.data && session.moderator;
    // Pairs each QML item with the widget it carries and the state expected for both. The two are
    // separate objects and could disagree, so each is checked.
    for (const auto& [name, widget, shown] : {std::tuple<const char*, QWidget*, bool>{"participantList", ui.listParticipants, participants},
                                              {"handRaiseList", ui.listHandRaise, handsInView},
                                              {"handRaiseCheckBox", ui.chkAutoAccept, handsInView}}) {
        auto* item = qobject_cast<QQuickItem*>(bed.window->FindQmlObject(QLatin1String(name), "QQuickItem"));
        QVERIFY2(item, name);
        QCOMPARE(item->isVisible(), shown);
        // isHidden() tells what was asked of the widget itself. isVisible() would not do, since it
        // is false for any widget inside a window that is not on screen.
        QCOMPARE(!widget->isHidden(), shown);
    }

    // Three rows are enough for the pictures; the others have finished their checks and skip the
    // time it takes to show the window.
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    if (tag == QLatin1String("idle") || tag == QLatin1String("data, attendee")
        || tag == QLatin1String("staff moderator, group voice")) {
        bed.window->resize(900, 640);
        // The window manager settles the window set for the state first (the bed's meeting is no
        // connected call, so it hides the window); shown after that, the window stays up.
        QTest::qWait(300);
        bed.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(bed.window));
        // The part of the tag before the comma, with dashes for blanks, names the picture: "staff
        // moderator, group voice" gives pz4-state-staff-moderator.png, and "data, attendee" gives
        // pz4-state-data.png.
        saveShot(bed.window, QStringLiteral("pz4-state-%1.png").arg(tag.section(QLatin1Char(','), 0, 0).replace(' ', '-')));
    }
}

void TestPz4UiState::handAndMuteButtons()
{
    BoxCollector boxes;
    Session attendee;
    attendee.data = attendee.voice = true;
    {
        // A staff moderator heard by the others: the mute button stands out.
        Pz4Bed moderatorBed;
        // Copied from the attendee, so the two roles differ in nothing but the moderator and staff
        // facts. This first window is gone at the end of the block, before the second is made.
        Session moderator = attendee;
        moderator.moderator = moderator.staff = true;
        enter(moderatorBed, moderator);
        QVERIFY(moderatorBed.window->GetActionButton(pz4::MuteButton)->IsHighlighted());
    }
    Pz4Bed bed;
    attendee.data = attendee.voice = true;
    // The call's coming up and its end may both happen within one wait: the signals tell.
    QSignalSpy callStates(bed.window, &pz4::SignalConnectedCall);
    enter(bed, attendee);
    // The bed's engine cannot place the call the session record asks for: its failure ends the
    // call through the state store's thread, and the call's end clears the participant list. The
    // call is brought up again once that has happened, and the local record made in it.
    QTRY_VERIFY(callStates.count() >= 2 && !bed.window->IsConnectedCall());
    // Repeats the channel reports of enter() but not its call request, so this time no failing
    // call follows to take the state down again.
    bed.client()->QEventConnected(own, false);
    bed.store->SetConnected(own, QString(), PanoptixClient::kDataChannel, true, true, false);
    bed.store->SetConnected(own, QString(), PanoptixClient::kVoiceChannel, true, true, false);
    QTRY_VERIFY(bed.window->IsConnectedCall());
    // The window makes the local record when the data call comes up.
    QTRY_VERIFY(bed.window->GetMyParticipant());
    // Muted before the buttons are refreshed below, where the mute button is then expected without
    // its highlight.
    bed.phone->SetMicMute(true);
    KxPushButton* hand = bed.window->GetActionButton(pz4::HandButton);
    // Follows from the session: unmuteSelf was left false in the attendee's facts.
    QVERIFY(!bed.window->CanUnmuteSelf());

    bed.window->SlotUpdateActionsWidget(false);
    QCOMPARE(hand->text(), QStringLiteral("Raise &Hand"));
    // Changes the local record directly. Nothing announces this, so the button shows it only after
    // the refresh on the next line.
    bed.window->GetMyParticipant()->handRaised = true;
    bed.window->SlotUpdateActionsWidget(false);
    QCOMPARE(hand->text(), QStringLiteral("Lower &Hand"));
    // Icons cannot be compared with each other, so both are drawn at 16 pixels and their images
    // are compared.
    QCOMPARE(hand->icon().pixmap(16).toImage(),
             KX::Picture(QStringLiteral("hand_offer.png")).pixmap(16).toImage());
    QVERIFY(!bed.window->GetActionButton(pz4::MuteButton)->IsHighlighted());
}

void TestPz4UiState::actionBarRebuild()
{
    BoxCollector boxes;
    Pz4Bed bed;
    struct Expected
    {
        pz4::ActionButton which;
        const char* name;
        const char* shortcut;
        const char* text;
        // True for the buttons that SlotUpdateActionsWidget(true) deletes and makes anew; the
        // others must survive it as the same objects.
        bool rebuilt;
    };
    // The rows have to stand in the order of the enum: the buttons are appended to a list row by
    // row and later looked up in it by enum value. A new button needs its row at the matching
    // place.
    const Expected expected[] = {
        {pz4::AudioTuningButton, "btnAudioTuning", "Alt+W", "Audio Tuning &Wizard", false},
        {pz4::JoinButton, "btnJoinSession", "Alt+J", "&Join a Meeting", false},
        {pz4::AddMeetingButton, "btnAddSession", "Alt+N", "Add &New Meeting", false},
        {pz4::DisconnectButton, "btnDisconnectCall", "Alt+D", "&Disconnect", false},
        {pz4::DisconnectAllButton, "btnDisconnectAll", "Alt+E", "Disconnect &Everyone", false},
        {pz4::ShareStartButton, "btnShareStart", "Alt+S", "&Start Presenting", false},
        {pz4::SharePauseButton, "btnSharePause", "Alt+P", "Pause &Presentation", false},
        {pz4::ShareResumeButton, "btnShareResume", "Alt+P", "Resume &Presentation", false},
        {pz4::LockButton, "btnLock", "Alt+L", "&Lock Meeting", false},
        {pz4::InviteButton, "btnInvite", "Alt+I", "&Invite Others", false},
        {pz4::PresentationSettingsButton, "btnPresentationSettings", "Alt+T", "Presentation Set&tings", true},
        {pz4::ViewPresentationButton, "btnViewPresentation", "Alt+R", "View P&resentation", true},
        {pz4::HostButton, "btnHostSession", "Alt+O", "H&ost a Meeting", true},
        {pz4::HandButton, "btnHand", "Alt+H", "Raise &Hand", true},
        {pz4::MuteButton, "btnMuteMe", "Alt+M", "Mute My &Mic", true},
        {pz4::AccountSettingsButton, "btnAccountSettings", "", "Account Settings", true},
        {pz4::NetworkSettingsButton, "btnNetworkSettings", "", "Network Settings", true},
    };
    // Guarded pointers turn null when their button is deleted, which is how the test sees that a
    // button was replaced. A plain pointer would dangle.
    QList<QPointer<KxPushButton>> before;
    for (const Expected& e : expected) {
        KxPushButton* button = bed.window->GetActionButton(e.which);
        QVERIFY(button);
        QCOMPARE(button->objectName(), QLatin1String(e.name));
        QCOMPARE(button->shortcut(), QKeySequence(QLatin1String(e.shortcut)));
        QCOMPARE(button->text(), QLatin1String(e.text));
        QCOMPARE(button->height(), pz4::kActionButtonHeight);
        before << button;
    }
    QSignalSpy added(bed.window, &pz4::SignalAddedAudioTuningButton);
    // With false the buttons are refreshed in place: the same objects remain and no button is
    // announced as added.
    bed.window->SlotUpdateActionsWidget(false);
    for (const Expected& e : expected)
        QCOMPARE(bed.window->GetActionButton(e.which), before.at(e.which).data());
    QCOMPARE(added.count(), 0);

    // With true the marked buttons are replaced, and the signal comes once for the whole rebuild
    // and not once for each button.
    bed.window->SlotUpdateActionsWidget(true);
    QCOMPARE(added.count(), 1);
    for (const Expected& e : expected) {
        KxPushButton* now = bed.window->GetActionButton(e.which);
        QCOMPARE(now->objectName(), QLatin1String(e.name));
        QCOMPARE(now->shortcut(), QKeySequence(QLatin1String(e.shortcut)));
        // The replaced ones are gone; the others are the same objects.
        QCOMPARE(before.at(e.which).isNull(), e.rebuilt);
        if (!e.rebuilt)
            QCOMPARE(now, before.at(e.which).data());
    }

}

void TestPz4UiState::actionBarShots_data()
{
    QTest::addColumn<Session>("session");
    QTest::addColumn<bool>("presenter");
    Session participant;
    participant.data = participant.voice = true;
    // Starts from the participant's facts, so the pictures differ by role alone. The presenter row
    // uses this moderator session too and adds the grant.
    Session moderator = participant;
    moderator.moderator = moderator.staff = true;
    QTest::newRow("participant") << participant << false;
    QTest::newRow("moderator") << moderator << false;
    QTest::newRow("presenter") << moderator << true;
}

// The bar as a participant, a staff moderator and a presenter see it.
void TestPz4UiState::actionBarShots()
{
    QFETCH(Session, session);
    QFETCH(bool, presenter);
    BoxCollector boxes;
    Pz4Bed bed;
    enter(bed, session);
    if (presenter)
        bed.client()->QEventPresentationGranted(own, true);
    // The grant is sent after enter() has finished, so the buttons are refreshed once more to take
    // it in.
    bed.window->SlotUpdateActionsWidget(false);
    // Being a moderator is not enough: the middle row has the role but no grant, and its settings
    // button stays disabled.
    QCOMPARE(bed.window->GetActionButton(pz4::PresentationSettingsButton)->isEnabled(), presenter);
    QCOMPARE(bed.window->GetActionButton(pz4::MuteButton)->IsHighlighted(), session.moderator);

    QWidget bar;
    auto* column = new QVBoxLayout(&bar);
    column->setSpacing(2);
    // The layout makes the buttons children of the bar, which is a local and is destroyed before
    // the window. They are kept here so that they can be taken out again; otherwise the bar would
    // delete them with itself.
    QList<QPointer<KxPushButton>> shown;
    // Goes through the enum from 0 to its count. Each button is shown by force, so the picture
    // also has those that the window keeps hidden in this state.
    for (int which = 0; which < pz4::ActionButtonCount; ++which) {
        KxPushButton* button = bed.window->GetActionButton(pz4::ActionButton(which));
        column->addWidget(button);
        button->show();
        shown << button;
    }
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    saveShot(&bar, QStringLiteral("pz4-action-bar-%1.png").arg(QLatin1String(QTest::currentDataTag())));
    // Back to the window, which deletes them.
    for (const QPointer<KxPushButton>& button : shown)
        button->setParent(nullptr);
}

void TestPz4UiState::languageSwitch()
{
    BoxCollector boxes;
    Pz4Bed bed;
    MarkingTranslator marks;
    QCoreApplication::installTranslator(&marks);
    // The stored texts are fetched first and the buttons are built from them next. In the other
    // order the new buttons would still carry the old texts.
    bed.window->UpdateTexts();
    bed.window->SlotUpdateActionsWidget(true);
    // Taken out before the first check, because a failed check leaves the function at once. The
    // texts already fetched keep their brackets.
    QCoreApplication::removeTranslator(&marks);

    QCOMPARE(bed.window->GetActionButton(pz4::MuteButton)->text(), QStringLiteral("<Mute My &Mic>"));
    QCOMPARE(bed.window->GetActionButton(pz4::HandButton)->text(), QStringLiteral("<Raise &Hand>"));
    QCOMPARE(bed.window->GetTexts().unmuteMe, QStringLiteral("<Unmute My &Mic>"));
    // The role words come from a free function and not from this window, so the language change
    // has to reach them separately.
    QCOMPARE(participantRoleWords().moderator, QStringLiteral("<Moderator>"));
    QCOMPARE(participantRoleWords().presenting, QStringLiteral("<Presenting>"));
    // The title is made of the product's short name and the version and is not translated, so it
    // has no brackets.
    QCOMPARE(bed.window->windowTitle(), QStringLiteral("PZ %1").arg(GetAppVersion()));

    // Also cleans up: the role words are shared beyond this window, and without the second update
    // later tests would read "<Moderator>".
    bed.window->UpdateTexts();
    QCOMPARE(participantRoleWords().moderator, QStringLiteral("Moderator"));
}

void TestPz4UiState::menusLentToWhiteboard()
{
    BoxCollector boxes;
    Pz4Bed bed;
    // A plain main window with two menus plays the whiteboard; BuildMenus() needs no more of it
    // than its menu bar.
    QMainWindow board;
    QMenu* pen = board.menuBar()->addMenu(QStringLiteral("Pen"));
    QMenu* page = board.menuBar()->addMenu(QStringLiteral("Page"));
    Pz4TestAccess::SetWhiteboard(bed.window, &board);
    QMenuBar* bar = bed.ui().menuBar;
    // The window's own menus, remembered before the loan so that their return can be checked by
    // object and order.
    const QList<QAction*> own = bar->actions();
    QVERIFY(!own.isEmpty());

    bed.window->BuildMenus(true);
    // The bar must show the very same menu actions the board has, not copies, so that a menu
    // opened in either place is one and the same.
    QCOMPARE(bar->actions(), (QList<QAction*>{pen->menuAction(), page->menuAction()}));
    bed.window->BuildMenus(false);
    QCOMPARE(bar->actions(), own);
    // The whiteboard keeps its own.
    QCOMPARE(board.menuBar()->actions().size(), 2);
    // The board is destroyed before the window, which must not keep a pointer to it.
    Pz4TestAccess::SetWhiteboard(bed.window, nullptr);
}

// With a larger font (or scaling) the menus stay in the bar instead of behind its overflow button.
void TestPz4UiState::menuBarFitsItsMenus()
{
    BoxCollector boxes;
    Pz4Bed bed;
    QMenuBar* bar = bed.ui().menuBar;
    QFont large = bar->font();
    // QFontInfo gives the size really in use. QFont::pointSize() is -1 for a font set in pixels,
    // and doubling that would be no valid size.
    large.setPointSize(2 * QFontInfo(large).pointSize());
    bar->setFont(large);
    bed.window->resize(1000, 700);
    bed.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(bed.window));
    // The second width, 1024 after 1000, makes the bar lay itself out again while it is on screen
    // with the large font.
    bed.window->resize(1024, 700);
    QTRY_COMPARE(bar->width(), bed.window->width());
    // Qt's own overflow button, known only by its object name. It may not exist or may be hidden;
    // both mean that the menus fit.
    const auto* more = bar->findChild<QWidget*>(QStringLiteral("qt_menubar_ext_button"));
    QVERIFY(!more || !more->isVisible());
    for (QAction* menu : bar->actions()) {
        // Hidden menus take no place in the bar and are left out.
        if (menu->isVisible())
            QVERIFY2(bar->rect().contains(bar->actionGeometry(menu)), qPrintable(menu->text()));
    }
}

void TestPz4UiState::handOver()
{
    BoxCollector boxes;
    Pz4Bed bed;
    pz4* w = bed.window;
    using KX::QmlWidget;
    KX::KxQmlHost* host = KX::KxQmlHost::Instance();
    QVERIFY(host);
    // The main view's proxies registered as they were made: the chat, participant and hand lists.
    for (QmlWidget which : {QmlWidget::ChatComboBox, QmlWidget::ChatBrowser, QmlWidget::ChatInput,
                            QmlWidget::ChatScrollButton, QmlWidget::ChatSendButton, QmlWidget::ParticipantList,
                            QmlWidget::HandRaiseList, QmlWidget::AutoAcceptCheckBox})
        QVERIFY2(w->RegisteredProxy(which), qPrintable(QString::number(int(which))));

    // The first registration stays; three kinds answer, the others say nothing.
    KX::KxProxyItem late;
    KX::KxProxyItem* input = w->RegisteredProxy(QmlWidget::ChatInput);
    QVERIFY(!w->SetChatInputWidget(&late));
    QVERIFY(!w->SetChatTextBrowserWidget(&late));
    QVERIFY(!w->SetParticipantListWidget(&late));
    w->SetChatComboBox(&late);
    QCOMPARE(w->RegisteredProxy(QmlWidget::ChatInput), input);
    QVERIFY(w->RegisteredProxy(QmlWidget::ChatComboBox) != &late);
    KX::KxProxyItem label;
    // No proxy had been registered for this label, so the first one offered is accepted and the
    // second, a few lines below, is not.
    w->SetChatToLabel(&label);
    QCOMPARE(w->RegisteredProxy(QmlWidget::ChatToLabel), &label);
    KX::KxProxyItem second;
    w->SetChatToLabel(&second);
    QCOMPARE(w->RegisteredProxy(QmlWidget::ChatToLabel), &label);

    Ui::pz4Class& ui = bed.ui();
    // Guarded pointers, so a widget deleted during the hand-over shows up as null in the loop
    // below instead of being touched.
    QList<QPointer<QWidget>> widgets;
    for (QWidget* widget : std::initializer_list<QWidget*>{ui.listParticipants, ui.listHandRaise, ui.chkAutoAccept,
                                                         ui.cmbChatTo, ui.browserChat, ui.editChatInput, ui.btnScroll,
                                                         ui.btnSendChat, ui.lblChat})
        widgets << widget;
    // In a meeting that lets this participant see both lists.
    auto* options = qobject_cast<KX::KxSessionOptions*>(w->FindQmlObject(QStringLiteral("sessionOptions"), "QObject"));
    QVERIFY(options);
    options->SetPanelsShown(true, true);
    // An undocked panel's proxy, as the window manager holds one.
    KX::KxProxyItem undocked;
    // One round takes both lists out and docks them again. Many rounds bring out what a single one
    // may hide, such as a widget that loses its proxy or stays hidden after a later return.
    for (int round = 0; round < 100; ++round) {
        // The undocked panel shows what it holds.
        undocked.setWidget(w->TakeWidget(QmlWidget::ParticipantList));
        ui.listParticipants->show();
        QCOMPARE(undocked.widget(), ui.listParticipants);
        // Taking a widget must empty the proxy that held it, or two proxies would lay claim to the
        // same list.
        QCOMPARE(w->RegisteredProxy(QmlWidget::ParticipantList)->widget(), nullptr);
        // The undocked proxy holds one widget, so the hand list takes the participant list's place
        // in it. Docking has to find both lists again from that state.
        undocked.setWidget(w->TakeWidget(QmlWidget::HandRaiseList));
        ui.listHandRaise->show();
        w->DockParticipantPanel();
        w->DockHandRaisePanel();
        // Follows the two dock calls, so the proxies are refreshed with both panels already marked
        // as docked.
        w->UpdateProxyWidgets(true);
        for (const QPointer<QWidget>& widget : widgets) {
            QVERIFY(widget);
            KX::KxProxyItem* holder = KX::KxProxyItem::holderOf(widget);
            QVERIFY2(holder, qPrintable(widget->objectName()));
            // Shown again where it was shown (the chat dock keeps its recipient label hidden).
            QCOMPARE(widget->isHidden(), widget == ui.lblChat);
            // One place: the proxy that holds it, and only that one.
            QCOMPARE(undocked.widget() == widget.data(), holder == &undocked);
        }
        QCOMPARE(KX::KxProxyItem::holderOf(ui.listParticipants), w->RegisteredProxy(QmlWidget::ParticipantList));
        QCOMPARE(KX::KxProxyItem::holderOf(ui.listHandRaise), w->RegisteredProxy(QmlWidget::HandRaiseList));
        QCOMPARE(KX::KxProxyItem::holderOf(ui.lblChat), &label);
    }
    // After the last round nothing may remain in the undocked proxy, which ends with this
    // function.
    QCOMPARE(undocked.widget(), nullptr);
    // This proxy is a local as well and goes before the window, so it lets go of the window's
    // label first.
    label.setWidget(nullptr);
}

void TestPz4UiState::sessionListModelFollowsTakenTable()
{
    BoxCollector boxes;
    Pz4Bed bed;
    KX::KxSessionList* model = bed.window->GetSessionListModel();
    QVERIFY(model);
    // Takes the table out of its proxy as an undocked panel would. The window's getters must go on
    // returning this same table.
    auto* taken = qobject_cast<SessionTableView*>(bed.window->TakeWidget(KX::QmlWidget::SessionList));
    QVERIFY(taken);
    QCOMPARE(bed.window->GetSessionTable(), taken);
    QCOMPARE(bed.window->GetSessionDockTable(), taken);

    // The rows already there are the base for the comparison, so the test does not rely on an
    // empty list.
    const int rows = model->rowCount();
    CPlannedSession session;
    session.name = QStringLiteral("Weekly Review");
    session.accessCode = QStringLiteral("555000111");
    QCOMPARE(taken->AddSession(session), KX::S_OK);
    // The model may take up the table's change a little later, so the count is waited for both
    // after adding and after removing.
    QTRY_COMPARE(model->rowCount(), rows + 1);
    QCOMPARE(taken->RemoveSession(session.accessCode), KX::S_OK);
    QTRY_COMPARE(model->rowCount(), rows);
}

void TestPz4UiState::sendChat_data()
{
    QTest::addColumn<QString>("call");
    // Whether the line leaves through the signal. It is separate from the next column because a
    // line can be shown here without being sent, and the other way round.
    QTest::addColumn<bool>("sent");
    QTest::addColumn<bool>("shownHere");
    QTest::addColumn<bool>("ok");
    QTest::newRow("a call") << callId("peer") << true << false << true;
    // The null id is well formed but names nobody, and it is refused like a text that is no id at
    // all: nothing sent, nothing shown, a failed result.
    QTest::newRow("everybody's null id") << QUuid().toString() << false << false << false;
    QTest::newRow("not an id") << QStringLiteral("peer-42") << false << false << false;
    // An empty recipient is not an error: the line appears in the local chat, no signal goes out,
    // and the call succeeds.
    QTest::newRow("no call: here only") << QString() << false << true << true;
}

void TestPz4UiState::sendChat()
{
    QFETCH(QString, call);
    QFETCH(bool, sent);
    QFETCH(bool, shownHere);
    QFETCH(bool, ok);
    BoxCollector boxes;
    // Made by whichever row comes first, also when a single row is run or the row before it
    // failed.
    if (!chatBed) {
        chatBed = std::make_unique<Pz4Bed>();
        // The public channel in front, where a line for nobody in particular shows.
        chatBed->ui().dockParticipants->SlotParticipantEnter(kPublicChatChannel, kPublicChatChannel,
                                                             TerminalType::Channel, QStringLiteral("Public Chat"));
        chatBed->ui().dockChat->SetChatPermissions(true, true);
    }
    Pz4Bed& bed = *chatBed;
    // The window is shared, so a line left by an earlier row would count as shown in this one.
    bed.ui().browserChat->clear();
    const QString line = QStringLiteral("Slides are up");
    QSignalSpy spy(bed.window, &pz4::SignalPXSendChat);
    const KX::HRESULT result = bed.window->SendChat(call, line);
    QCOMPARE(KX::Succeeded(result), ok);
    QCOMPARE(spy.count(), sent ? 1 : 0);
    QCOMPARE(bed.ui().browserChat->toPlainText().contains(line), shownHere);
}

// The view's send button sends what was typed to the chosen recipient and empties the input.
void TestPz4UiState::viewSendButtonSendsTheInput()
{
    BoxCollector boxes;
    Pz4Bed bed;
    bed.ui().dockParticipants->SlotParticipantEnter(kPublicChatChannel, kPublicChatChannel, TerminalType::Channel,
                                                    QStringLiteral("Public Chat"));
    bed.ui().dockChat->SetChatPermissions(true, true);
    QSignalSpy spy(bed.window, &pz4::SignalPXSendChat);
    // The blanks at both ends are there on purpose: "  Good morning " has to go out as "Good
    // morning".
    bed.ui().editChatInput->setPlainText(QStringLiteral("  Good morning "));
    KX::KxQmlHost* host = bed.window->QmlHost();
    host->SendChat();
    QCOMPARE(spy.count(), 1);
    // The recipient is an empty string, which is how a line for the public channel leaves the
    // window, not with the channel's own id.
    QCOMPARE(spy.first(), (QVariantList{QString(), QStringLiteral("Good morning")}));
    QVERIFY(bed.ui().editChatInput->toPlainText().isEmpty());
    // Nothing typed, nothing sent.
    host->SendChat();
    QCOMPARE(spy.count(), 1);
}

void TestPz4UiState::repliesAndJoinLink()
{
    BoxCollector boxes;
    Pz4Bed bed;
    LogCapture log;
    const QUrl web(QStringLiteral("https://meet.example.com"));
    // The links are global. The web address is set before the join link is built, and it is taken
    // out again at the end so that later tests do not see it.
    updateXpsLinks([web](XpsLinks& links) { links.webServerUrl = [web] { return web; }; });
    Session attendee;
    attendee.data = true;
    enter(bed, attendee);

    const QString peer = callId("peer");
    const QString pin = QStringLiteral("73x91");
    // Entering the session may already have put commands on the wire; emptied here, the list can
    // be compared as a whole.
    bed.engine->wire.clear();
    // The reply goes back to the peer that asked, as the prefix c:r:, the command's name, a colon
    // and the value.
    QCOMPARE(bed.window->HandleParticipantCommand(peer, QStringLiteral("remotepin"), pin), KX::S_OK);
    QCOMPARE(bed.engine->wire, QStringList{QStringLiteral("SendCommand %1 c:r:remotepin:%2").arg(peer, pin)});
    // The value has to reach the peer but must not be found in any log line, which is why the
    // capture starts before the command is handled.
    QVERIFY(log.Lines().filter(pin).isEmpty());

    bed.window->CopyJoinLink();
    const QString link = QGuiApplication::clipboard()->text(QClipboard::Clipboard);
    JoinLink::Link parsed;
    // The link is parsed back and not compared as text, so the test holds on to its meaning: the
    // code, and neither guest nor support.
    QVERIFY2(JoinLink::Parse(link, web, &parsed), qPrintable(link));
    QCOMPARE(parsed.code, kCode);
    QVERIFY(!parsed.guest);
    QVERIFY(!parsed.support);
    // With this option set, the next link copied is one for a guest; the rest of the setup stays
    // the same.
    Options::SetOptions(QStringLiteral("n"), Options::Source::Link);
    bed.window->CopyJoinLink();
    QVERIFY(JoinLink::Parse(QGuiApplication::clipboard()->text(), web, &parsed));
    QVERIFY(parsed.guest);
    updateXpsLinks([](XpsLinks& links) { links.webServerUrl = nullptr; });
}

void TestPz4UiState::recentNumbersSurviveRestart()
{
    // Written before the window exists, as if an earlier run had left it.
    settingsSetValue(QStringLiteral("qml_recent_room_number"), QStringLiteral("111222333"));
    {
        BoxCollector boxes;
        Pz4Bed bed;
        QCOMPARE(bed.window->GetRecentRoomNumber(), QStringLiteral("111222333"));
        // A call without a number counts as seen, but its description is not stored.
        bed.window->StoreLastIncomingNumber(QString(), QStringLiteral("nobody"));
        QVERIFY(bed.window->HasSeenIncomingNumber());
        QVERIFY(!settingsGetValue(QStringLiteral("pref_pxLastInComingDesc"), QVariant(), false).isValid());
        bed.window->StoreLastIncomingNumber(QStringLiteral("+15551234"), QStringLiteral("Front desk"));
        bed.window->StoreLastOutgoingNumber(QStringLiteral("987654321"), QStringLiteral("Review"));
        // The same number again with no description: the stored "Review" has to go, or it would
        // stay beside a call that did not have it.
        bed.window->StoreLastOutgoingNumber(QStringLiteral("987654321"), QString());
        QVERIFY(!settingsGetValue(QStringLiteral("pref_pxLastOutgoingDesc"), QVariant(), false).isValid());
        // The number dialled, not the room the list remembered.
        QCOMPARE(bed.window->GetRecentRoomNumber(), QStringLiteral("987654321"));
    }
    BoxCollector boxes;
    // The first window is gone by now, so what this one knows of the numbers comes from the
    // settings.
    Pz4Bed restarted;
    QCOMPARE(restarted.window->GetLastIncomingNumber(), QStringLiteral("+15551234"));
    QCOMPARE(settingsGetString(QStringLiteral("pref_pxLastnumber"), QString(), false), QStringLiteral("987654321"));
    // That a call was seen belongs to the running window and is not stored, unlike the number
    // itself.
    QVERIFY(!restarted.window->HasSeenIncomingNumber());
}

void TestPz4UiState::callNowVoiceOption_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<bool>("audio");
    QTest::newRow("no option") << QString() << true;
    QTest::newRow("v-") << QStringLiteral("v-") << false;
    QTest::newRow("v+") << QStringLiteral("v+") << true;
}

void TestPz4UiState::callNowVoiceOption()
{
    QFETCH(QString, options);
    QFETCH(bool, audio);
    BoxCollector boxes;
    Pz4Bed bed;
    // The row without an option leaves the options untouched, so it shows the plain case and not
    // that of an empty option string.
    if (!options.isEmpty())
        Options::SetOptions(options, Options::Source::Link);
    QSignalSpy calls(bed.window, &pz4::SignalPXCallNow);
    // Audio is asked for in all three rows. Only "v-" turns it off, so the signal's second
    // argument is false in that row and true in the other two.
    bed.window->CallNow(kCode, true);
    QCOMPARE(calls.count(), 1);
    QCOMPARE(calls.first().at(0).toString(), kCode);
    QCOMPARE(calls.first().at(1).toBool(), audio);
}

void TestPz4UiState::roomListCommand()
{
    BoxCollector boxes;
    Pz4Bed bed;
    KX::KxNotifications channel;
    QSignalSpy commands(&channel, &KX::KxNotifications::genericCmd);
    // The dial pending from start-up is one flag, and waiting for the room list is another. This
    // first part sets just the former.
    bed.window->SetInitialDialPending(true);
    // No dial waits for the list: the pending start-up dial is dropped and nothing is said.
    bed.window->HideRoomList();
    QVERIFY(!bed.window->ScheduleInitialDial());

    // From here on the window has a channel to speak through, and both flags are set, so hiding
    // the list must send the command and keep the dial.
    Pz4TestAccess::SetNotifications(bed.window, &channel);
    bed.window->SetInitialDialPending(true);
    bed.window->SetDialWaitingForRoomList(true);
    bed.window->HideRoomList();
    QCOMPARE(commands.count(), 1);
    // The command is JSON text. It is compared as an object, so the order of its keys does not
    // matter, but an extra or missing key does.
    const QJsonObject command = QJsonDocument::fromJson(commands.first().at(0).toString().toUtf8()).object();
    QCOMPARE(command, (QJsonObject{{"action", "hideList"}, {"ac", ""}, {"name", ""}}));
    // True this time, where the same call gave false above: the dial that waited for the list was
    // kept and can now be scheduled.
    QVERIFY(bed.window->ScheduleInitialDial());
    // The channel is a local and goes before the window, so the window must let go of it first.
    Pz4TestAccess::SetNotifications(bed.window, nullptr);
}

KX_TEST_MAIN_ISOLATED(TestPz4UiState)
#include "tst_pz4uistate.moc"
