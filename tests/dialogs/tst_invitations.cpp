// Inviting people against the stand-in service: the add-room dialog with its request and notice,
// and the invitation wizard (session choice, telephone instructions, the instant message and
// the clipboard, e-mail invitations with their checks and the server's answer).
#include "dialogs/invite/addroom.h"
#include "dialogs/kxmessagebox.h"
#include "dialogs/invite/wizardinvite.h"
#include "dialogs/invite/wizardinviteemail.h"
#include "dialogs/invite/wizardinviteim.h"
#include "dialogs/invite/wizardinvitephone.h"
#include "dialogs/invite/wizardinviteselect.h"

#include "sessions/sessionlistdockwidget.h"
#include "sessions/sessiontableview.h"
#include "tests/dialogs/boxcollector.h"
#include "tests/support/boxanswerer.h"
#include "tests/dialogs/startwindowhost.h"
#include "tests/server/xpstestbed.h"
#include "tests/support/isolatedhome.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QtTest>

using namespace KX;

namespace {

// init() stores this as the web server setting, and the expected join links begin with it.
const QString kSite = QStringLiteral("https://www.panoptix.example");
// The voice line expected for the session "Weekly": its dial-in number and its access code as the
// PIN. It has to change together with that session in init().
const QString kVoice = QStringLiteral("For voice teleconferencing, please dial <b>+1 555 0100</b> and enter PIN: <b>111222</b>");

CPlannedSession Planned(const QString& name, const QString& code, const QString& dialIn)
{
    CPlannedSession session;
    session.name = name;
    session.accessCode = code;
    // The code doubles as the meeting number, so it should be all digits; toULongLong() gives 0
    // for anything else.
    session.meetingId = code.toULongLong();
    // Without a dial-in the voice options keep their default, which is what sessionWithoutDialIn()
    // needs.
    if (!dialIn.isEmpty()) {
        session.voiceOptions = CPlannedSession::kCustom;
        session.customDialIn = dialIn;
    }
    session.canEdit = true;
    session.canDelete = true;
    return session;
}

// Answers the next KxMessageBox that shows: notes its text, ticks its box when asked, presses OK.
class NoticeAnswerer : public QObject
{
public:
    // Works from a timer, so a notice is answered while the test itself waits in the event loop.
    // The answerer has to exist before the notice is due, and its polling ends when it is
    // destroyed.
    explicit NoticeAnswerer(bool tick)
    {
        connect(&m_timer, &QTimer::timeout, this, [this, tick] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<KxMessageBox*>(widget);
                // A hidden box is passed over, so a notice that has been answered but not yet
                // destroyed is not noted twice.
                if (!box || !box->isVisible())
                    continue;
                // Text and tick come before the click, since OK ends the notice.
                texts << box->form().lblContent->text();
                if (tick)
                    box->form().chkDontShowThisAgain->setChecked(true);
                box->form().buttonBox->button(QDialogButtonBox::Ok)->click();
            }
        });
        m_timer.start(BoxCollector::kPollMs);
    }
    // One entry for each notice answered, in the order they were met; empty means that none was
    // shown.
    QStringList texts;

private:
    QTimer m_timer;
};

} // namespace

// Every test runs signed in, with a session list of two entries, "Weekly" with a dial-in and
// "Quiet" without one. The add-room tests make their own dialogs; the wizard tests go through
// Open().
class TestInvitations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void addRoomAsksAndTellsAfterTheAnswer();
    void addRoomNoticeOnlyUntilTicked();
    void addRoomNoticeIsNotWaitedFor();
    void addRoomRefusedIsReported();
    void addRoomCancelSendsNothing();

    void sessionChoiceOutsideASession();
    void sessionChoicePreselected_data();
    void sessionChoicePreselected();
    void methodLeadsToItsPage_data();
    void methodLeadsToItsPage();
    void instantMessage_data();
    void instantMessage();
    void clipboardOnlyOnCopy();
    void sessionWithoutDialIn();
    void copyIsPlain();
    void emailValidator_data();
    void emailValidator();
    void emailSampleIsAHint();
    void emailRefusedBeforeSending_data();
    void emailRefusedBeforeSending();
    void emailShowsTheServersAnswer_data();
    void emailShowsTheServersAnswer();
    void screenshots();

private:
    WizardInvite* Open(const QString& code, const QString& display = QString());
    QList<RecordedRequest> Commands(const QString& command) const;

    TestCa m_ca;
    std::unique_ptr<XpsTestBed> m_bed;
    std::unique_ptr<StartWindowHost> m_host;
    std::unique_ptr<QMainWindow> m_window;
    // Owned by m_window as its child. It is gone once cleanup() resets the window, and init() sets
    // it again, so it must not be deleted here.
    SessionListDockWidget* m_dock = nullptr;
    std::unique_ptr<WizardInvite> m_wizard;
};

void TestInvitations::initTestCase()
{
    XpsTestBed::InitOnce(m_ca, QStringLiteral("PanoptixTestInvitations"));
}

void TestInvitations::init()
{
    // Set before any wizard exists, because the wizard's join links are checked against this site.
    settingsSetValue(QStringLiteral("custom_webserver_url"), kSite);
    m_bed = std::make_unique<XpsTestBed>(m_ca);
    // Signing in leaves a command in the record as well, which is why the tests wait for two
    // commands and not one after their own request.
    m_bed->SignIn();
    m_host = std::make_unique<StartWindowHost>();
    m_window = std::make_unique<QMainWindow>();
    m_dock = new SessionListDockWidget(m_window.get());
    auto* table = new SessionTableView(m_dock);
    // setWidget() places the table in the dock, while SetOwner() and SetTableView() make the two
    // known to each other.
    m_dock->setWidget(table);
    table->SetOwner(m_dock);
    m_dock->SetTableView(table);
    // Hands the list to the dock directly, as if the service had answered. The order matters: the
    // wizard's list shows "Weekly" as row 1 and "Quiet" as row 2, below its placeholder.
    m_dock->SlotXpsGetSessions(true, CPlannedSessionVector{Planned(QStringLiteral("Weekly"), QStringLiteral("111222"),
                                                                   QStringLiteral("+1 555 0100")),
                                                           Planned(QStringLiteral("Quiet"), QStringLiteral("333444"),
                                                                   QString())});
}

void TestInvitations::cleanup()
{
    // The wizard goes first because it was given m_dock, which dies with m_window. The bed goes
    // last, after everything that could still talk to the service.
    m_wizard.reset();
    m_window.reset();
    m_host.reset();
    m_bed.reset();
    // A tick for "don't show again" is kept in the settings and would otherwise silence the notice
    // in the tests that follow.
    settingsRemove(QLatin1String(addRoom::kShowNoticeKey));
}

// The wizard stays owned by m_wizard, so a second call destroys the first one and leaves earlier
// pointers to it dangling. An empty code opens it as from outside a session.
WizardInvite* TestInvitations::Open(const QString& code, const QString& display)
{
    m_wizard = std::make_unique<WizardInvite>(m_dock, nullptr, code, display);
    return m_wizard.get();
}

// Leaves out the sign-in and whatever else the bed recorded, so a test can count its own command
// exactly.
QList<RecordedRequest> TestInvitations::Commands(const QString& command) const
{
    QList<RecordedRequest> found;
    for (const RecordedRequest& request : m_bed->Commands()) {
        if (StandInControlApi::Command(request) == command)
            found << request;
    }
    return found;
}

void TestInvitations::addRoomAsksAndTellsAfterTheAnswer()
{
    StandInControlApi::Behaviour slow;
    // Opens a gap between the recorded request and its answer, in which the test can check that no
    // notice is shown yet.
    slow.delayMs = 300;
    m_bed->api.Set(QStringLiteral("createMeeting"), slow);
    // The dialog deletes itself when it is done. The QPointer turns null then, and the end of the
    // test waits for that.
    QPointer<addRoom> dialog = new addRoom;
    QSignalSpy finished(dialog.data(), &addRoom::SignalFinished);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
    QCOMPARE(dialog->focusWidget(), dialog->form().roomName);
    // The blanks and the ampersand are there to test that the name is neither trimmed nor cut in
    // the request.
    QTest::keyClicks(dialog->form().roomName, QStringLiteral(" Quick & room "));
    SaveScreenshot(dialog.data(), QStringLiteral("add-room"));
    NoticeAnswerer answerer(false);
    dialog->form().buttonBox->button(QDialogButtonBox::Ok)->click();
    QVERIFY(m_bed->WaitForCommands(2));
    // Nothing is told before the server has answered.
    QVERIFY(answerer.texts.isEmpty());
    const QList<RecordedRequest> sent = Commands(QStringLiteral("createMeeting"));
    QCOMPARE(sent.size(), 1);
    QCOMPARE(StandInControlApi::Value(sent.first(), QStringLiteral("n")), QStringLiteral(" Quick & room "));
    // The raw target shows the encoding: blanks become %20 and the ampersand %26. Left bare, the
    // ampersand would end the name after "Quick".
    QVERIFY(sent.first().target.contains("&n=%20Quick%20%26%20room%20"));
    // wait() needs a signal that is still to come; the delayed answer makes sure it has not been
    // emitted before this line.
    QVERIFY(finished.wait(XpsTestBed::kWaitMs));
    QCOMPARE(finished.first().first().toBool(), true);
    QCOMPARE(answerer.texts, QStringList{QStringLiteral("You are now being directed to the Room Info page where you "
                                                        "can adjust the settings for your room.")});
    QTRY_VERIFY(dialog.isNull());
}

void TestInvitations::addRoomNoticeOnlyUntilTicked()
{
    // The first round ticks the box, and the second uses a new dialog, so the choice has to come
    // from the settings and not from the dialog.
    for (int round = 0; round < 2; ++round) {
        QPointer<addRoom> dialog = new addRoom;
        QSignalSpy finished(dialog.data(), &addRoom::SignalFinished);
        dialog->show();
        NoticeAnswerer answerer(true);
        dialog->form().roomName->setText(QStringLiteral("Room %1").arg(round));
        dialog->form().buttonBox->button(QDialogButtonBox::Ok)->click();
        QVERIFY(finished.wait(XpsTestBed::kWaitMs));
        // Round 0 shows the notice and round 1 does not, yet both end with the finished signal.
        QCOMPARE(answerer.texts.size(), round == 0 ? 1 : 0);
        QCOMPARE(settingsGetValue(QLatin1String(addRoom::kShowNoticeKey), QVariant(), false), QVariant(false));
        QTRY_VERIFY(dialog.isNull());
    }
    // Silencing the notice must not silence the request: both rooms were asked for.
    QCOMPARE(Commands(QStringLiteral("createMeeting")).size(), 2);
}

// The service's answer is handled at once: the notice stays for the user, and only its answer
// ends the dialog and keeps "don't show again".
void TestInvitations::addRoomNoticeIsNotWaitedFor()
{
    QPointer<addRoom> dialog = new addRoom;
    QSignalSpy finished(dialog.data(), &addRoom::SignalFinished);
    dialog->show();
    // Calls the slot directly, without the service, and learns which dialog it opened and whether
    // the slot was still waiting inside for it.
    const KxTest::OpenedDialog opened =
        KxTest::dialogOpenedBy([&dialog] { dialog->SlotXpsAddSession(true, CPlannedSession()); });
    QVERIFY2(!opened.waitedInside, "the service's answer waited for the notice");
    auto* notice = qobject_cast<KxMessageBox*>(opened.dialog.data());
    QVERIFY(notice);
    QVERIFY(notice->form().lblContent->text().startsWith(QLatin1String("You are now being directed")));
    // While the notice is open the dialog neither reports its end nor goes away.
    QCOMPARE(finished.count(), 0);
    QVERIFY(dialog);
    notice->form().chkDontShowThisAgain->setChecked(true);
    notice->form().buttonBox->button(QDialogButtonBox::Ok)->click();
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().toBool(), true);
    QCOMPARE(settingsGetValue(QLatin1String(addRoom::kShowNoticeKey), QVariant(), false), QVariant(false));
    QTRY_VERIFY(dialog.isNull());
    // The notice has to be destroyed too, not merely hidden.
    QTRY_VERIFY(!opened.dialog);
}

void TestInvitations::addRoomRefusedIsReported()
{
    StandInControlApi::Behaviour refused;
    refused.failStatus = 500;
    m_bed->api.Set(QStringLiteral("createMeeting"), refused);
    QPointer<addRoom> dialog = new addRoom;
    QSignalSpy finished(dialog.data(), &addRoom::SignalFinished);
    dialog->show();
    // Two watchers tell the outcomes apart: the collector has to find the error box, and the
    // answerer must find no notice.
    BoxCollector boxes;
    NoticeAnswerer answerer(false);
    dialog->form().buttonBox->button(QDialogButtonBox::Ok)->click();
    QVERIFY(finished.wait(XpsTestBed::kWaitMs));
    // The dialog finishes after a refusal as well; the flag in the signal says that no room was
    // made.
    QCOMPARE(finished.first().first().toBool(), false);
    QVERIFY(answerer.texts.isEmpty());
    QTRY_COMPARE(boxes.texts.size(), 1);
    QVERIFY(boxes.texts.first().contains(QLatin1String("could not be created")));
    QTRY_VERIFY(dialog.isNull());
}

void TestInvitations::addRoomCancelSendsNothing()
{
    QPointer<addRoom> dialog = new addRoom;
    dialog->show();
    dialog->form().roomName->setText(QStringLiteral("Never"));
    dialog->form().buttonBox->button(QDialogButtonBox::Cancel)->click();
    QTRY_VERIFY(dialog.isNull());
    // Gives a request sent by mistake time to reach the record before it is checked.
    QTest::qWait(XpsTestBed::kSilenceMs);
    QVERIFY(Commands(QStringLiteral("createMeeting")).isEmpty());
    // An invalid value means the key was not written: cancelling leaves the choice about the
    // notice open.
    QVERIFY(!settingsGetValue(QLatin1String(addRoom::kShowNoticeKey), QVariant(), false).isValid());
}

void TestInvitations::sessionChoiceOutsideASession()
{
    WizardInvite* wizard = Open(QString());
    QVERIFY(QTest::qWaitForWindowExposed(wizard));
    QCOMPARE(wizard->currentId(), int(WizardInvite::SelectPage));
    QComboBox* list = wizard->selectPage()->sessionList();
    // The placeholder and the two sessions from init().
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->itemText(0), QStringLiteral("Select..."));
    QCOMPARE(list->currentIndex(), 0);
    QAbstractButton* next = wizard->button(QWizard::NextButton);
    QVERIFY(!next->isEnabled());
    list->setCurrentIndex(1);
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice by the user, so the
    // test emits it itself.
    emit list->activated(1);
    QTRY_VERIFY(next->isEnabled());
    QCOMPARE(wizard->accessCode(), QStringLiteral("111222"));
    QCOMPARE(wizard->sessionDisplay(), QStringLiteral("\"Weekly\" (111222)"));
    QVERIFY(wizard->selectPage()->subTitle().contains(QLatin1String("Weekly")));
    // The placeholder row stops Next and leaves the chosen session.
    list->setCurrentIndex(0);
    emit list->activated(0);
    QTRY_VERIFY(!next->isEnabled());
    // The code of the earlier choice stays, so the code alone does not tell whether a session is
    // chosen now.
    QCOMPARE(wizard->accessCode(), QStringLiteral("111222"));
}

void TestInvitations::sessionChoicePreselected_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("row");
    // "Quiet" is the second session, so row 2. A code that is not in the list leaves the
    // placeholder, row 0, and with it Next disabled.
    QTest::newRow("a planned session") << "333444" << 2;
    QTest::newRow("not among them") << "999000" << 0;
}

void TestInvitations::sessionChoicePreselected()
{
    QFETCH(QString, code);
    QFETCH(int, row);
    WizardInvite* wizard = Open(code, QStringLiteral("\"Given\" (%1)").arg(code));
    QCOMPARE(wizard->selectPage()->sessionList()->currentIndex(), row);
    QCOMPARE(wizard->button(QWizard::NextButton)->isEnabled(), row > 0);
    // The code and the display text given at opening are kept even when the list has no such
    // session.
    QCOMPARE(wizard->accessCode(), code);
    QCOMPARE(wizard->sessionDisplay(), QStringLiteral("\"Given\" (%1)").arg(code));
    // Another method keeps Next as it was.
    wizard->selectPage()->methodButton(WizardInviteSelect::Email)->click();
    // Lets a delayed update of the button run first; checked at once, the state would be unchanged
    // in any case.
    QTest::qWait(20);
    QCOMPARE(wizard->button(QWizard::NextButton)->isEnabled(), row > 0);
}

void TestInvitations::methodLeadsToItsPage_data()
{
    // The enum values travel as int, and the test casts the method back before it uses it.
    QTest::addColumn<int>("method");
    QTest::addColumn<int>("page");
    QTest::newRow("telephone") << int(WizardInviteSelect::Telephone) << int(WizardInvite::PhonePage);
    QTest::newRow("instant message") << int(WizardInviteSelect::InstantMessenger) << int(WizardInvite::InstantMessagePage);
    QTest::newRow("e-mail") << int(WizardInviteSelect::Email) << int(WizardInvite::EmailPage);
}

void TestInvitations::methodLeadsToItsPage()
{
    QFETCH(int, method);
    QFETCH(int, page);
    WizardInvite* wizard = Open(QStringLiteral("111222"));
    wizard->selectPage()->methodButton(WizardInviteSelect::Method(method))->click();
    wizard->next();
    QCOMPARE(wizard->currentId(), page);
    // Each method page ends the wizard, so Finish shows on it, under the name "Done".
    QVERIFY(wizard->button(QWizard::FinishButton)->isVisible());
    QCOMPARE(wizard->buttonText(QWizard::FinishButton), QStringLiteral("Done"));
}

void TestInvitations::instantMessage_data()
{
    QTest::addColumn<bool>("prompt");
    QTest::addColumn<bool>("support");
    QTest::addColumn<bool>("voice");
    QTest::addColumn<QString>("message");
    // Options add to this link in a fixed order: "&support" when support is on, then "&guest" when
    // the guest is not prompted. A prompt adds nothing.
    const QString link = kSite + QStringLiteral("/join?p=111222");
    QTest::newRow("as opened") << true << false << true << QStringLiteral("Please join me at %1<br />%2").arg(link, kVoice);
    // The link becomes /join?p=111222&support&guest. Without the voice line a single blank still
    // follows the line break.
    QTest::newRow("no prompt, support, no voice") << false << true << false
                                                 << QStringLiteral("Please join me at %1&support&guest<br /> ").arg(link);
    QTest::newRow("all three") << true << true << true
                               << QStringLiteral("Please join me at %1&support<br />%2").arg(link, kVoice);
    QTest::newRow("no prompt only") << false << false << true
                                    << QStringLiteral("Please join me at %1&guest<br />%2").arg(link, kVoice);
}

void TestInvitations::instantMessage()
{
    QFETCH(bool, prompt);
    QFETCH(bool, support);
    QFETCH(bool, voice);
    QFETCH(QString, message);
    WizardInvite* wizard = Open(QStringLiteral("111222"));
    WizardInviteIM* page = wizard->instantMessagePage();
    wizard->selectPage()->methodButton(WizardInviteSelect::InstantMessenger)->click();
    wizard->next();
    // The starting state is checked first, since the row "as opened" clicks nothing and relies on
    // it.
    QVERIFY(page->promptGuest()->isChecked());
    QVERIFY(!page->remoteSupport()->isChecked());
    QVERIFY(page->teleconference()->isChecked());
    for (QCheckBox* box : {page->promptGuest(), page->remoteSupport(), page->teleconference()}) {
        const bool wanted = box == page->promptGuest() ? prompt : box == page->remoteSupport() ? support : voice;
        // click() acts as the user would and toggles the box, so it is used only where the state
        // differs from the wanted one.
        if (box->isChecked() != wanted)
            box->click();
    }
    QCOMPARE(page->message(), message);
    QVERIFY(page->messageLabel()->text().contains(message));
}

void TestInvitations::clipboardOnlyOnCopy()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("the user's own text"));
    WizardInvite* wizard = Open(QStringLiteral("111222"));
    // Building the pages, which also prepares the message, must leave the user's clipboard alone.
    wizard->setupPages();
    QCOMPARE(clipboard->text(), QStringLiteral("the user's own text"));
    wizard->selectPage()->methodButton(WizardInviteSelect::InstantMessenger)->click();
    wizard->next();
    QTest::mouseClick(wizard->instantMessagePage()->copyButton(), Qt::LeftButton);
    // The copied form is plain text: the break becomes a new line, and the bold marks around the
    // number and the PIN are gone.
    QCOMPARE(clipboard->text(),
             QStringLiteral("Please join me at %1/join?p=111222\nFor voice teleconferencing, please dial +1 555 0100 "
                            "and enter PIN: 111222")
                 .arg(kSite));
}

void TestInvitations::sessionWithoutDialIn()
{
    WizardInvite* wizard = Open(QStringLiteral("333444"));
    QVERIFY(wizard->voiceInstructions().isEmpty());
    // Without a dial-in there is nothing to offer, so the box is off and cannot be turned on, on
    // both pages.
    for (QCheckBox* box : {wizard->instantMessagePage()->teleconference(), wizard->emailPage()->teleconference()}) {
        QVERIFY(!box->isChecked());
        QVERIFY(!box->isEnabled());
    }
    const QString text = wizard->phonePage()->instructions()->text();
    // The list ends with the step for connecting, so no item for dialling in follows it.
    QVERIFY(text.endsWith(QLatin1String("button to connect to your Session</p></li></ol>")));
    QVERIFY(text.contains(QStringLiteral("<b>333444</b>")));
    QVERIFY(text.contains(QStringLiteral("<a href=\"%1\">%1</a>").arg(WizardInvite::publicSite())));
    // With a dial-in the PIN is the access code where the session names no guest code.
    Open(QStringLiteral("111222"));
    QCOMPARE(m_wizard->voiceInstructions(), kVoice);
    // With a dial-in the voice line is the last item of the same list. The check goes through
    // m_wizard, as the first wizard is gone by now.
    QVERIFY(m_wizard->phonePage()->instructions()->text().endsWith(QStringLiteral("<li><p>%1</p></li></ol>").arg(kVoice)));
}

void TestInvitations::copyIsPlain()
{
    WizardInvite* wizard = Open(QStringLiteral("111222"));
    // Both spellings of the break have to become new lines, while other tags vanish and leave
    // their text.
    wizard->copyToClipboard(QStringLiteral("one<br/>two<br />three <b>four</b>"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("one\ntwo\nthree four"));
}

void TestInvitations::emailValidator_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("state");
    QTest::newRow("one address") << "ann@example.com" << int(QValidator::Acceptable);
    QTest::newRow("two addresses") << "ann@example.com,bob.b@mail.example.org" << int(QValidator::Acceptable);
    // Intermediate means the text can still become valid, so the field accepts it while it is
    // being typed.
    QTest::newRow("no dot after the at sign") << "ann@example" << int(QValidator::Intermediate);
    QTest::newRow("ends with a comma") << "ann@example.com," << int(QValidator::Intermediate);
    // Qt's line edit rejects a keystroke that would make its text Invalid, so these forms cannot
    // be typed at all.
    QTest::newRow("two commas") << "ann@example.com,,bob@example.com" << int(QValidator::Invalid);
    QTest::newRow("a blank") << "ann @example.com" << int(QValidator::Invalid);
    QTest::newRow("one character before the at sign") << "a@example.com" << int(QValidator::Invalid);
    QTest::newRow("blank after the comma") << "ann@example.com, bob@example.com" << int(QValidator::Invalid);
}

void TestInvitations::emailValidator()
{
    QFETCH(QString, text);
    QFETCH(int, state);
    WizardInvite* wizard = Open(QStringLiteral("111222"));
    // validate() takes the position by reference, so it needs a variable.
    int position = 0;
    QCOMPARE(int(wizard->emailPage()->validator().validate(text, position)), state);
}

// The sample address shows as a hint: the field is empty, and Send Email says so.
void TestInvitations::emailSampleIsAHint()
{
    WizardInvite* wizard = Open(QStringLiteral("111222"));
    wizard->selectPage()->methodButton(WizardInviteSelect::Email)->click();
    wizard->next();
    WizardInviteEMail* page = wizard->emailPage();
    QCOMPARE(page->addresses()->text(), QString());
    QCOMPARE(page->addresses()->placeholderText(), QStringLiteral("guest@example.com"));
    BoxCollector boxes;
    page->sendButton()->click();
    // Compared without waiting: the box has been collected by the time click() returns.
    QCOMPARE(boxes.texts, QStringList{"E0010201: Please enter one or more e-mail addresses separated by a comma"});
}

void TestInvitations::emailRefusedBeforeSending_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("box");
    QTest::newRow("empty") << "" << "E0010201: Please enter one or more e-mail addresses separated by a comma";
    // "SAMPLE" is only a mark; the test puts the page's own sample address in its place. Typed in
    // as a real entry, it is refused like an empty field.
    QTest::newRow("the sample address") << "SAMPLE" << "E0010201: Please enter one or more e-mail addresses separated by a comma";
    QTest::newRow("incomplete") << "ann@example" << "E0010202: Please fix the invalid email address in the list";
    QTest::newRow("trailing comma") << "ann@example.com," << "E0010202: Please fix the invalid email address in the list";
}

void TestInvitations::emailRefusedBeforeSending()
{
    QFETCH(QString, list);
    QFETCH(QString, box);
    WizardInvite* wizard = Open(QStringLiteral("111222"));
    WizardInviteEMail* page = wizard->emailPage();
    page->addresses()->setText(list == QLatin1String("SAMPLE") ? page->placeholderAddress() : list);
    BoxCollector boxes;
    // Moves the cursor off the start, so that its return to 0 after E0010202 can be seen.
    page->addresses()->setCursorPosition(3);
    page->sendButton()->click();
    QCOMPARE(boxes.texts, QStringList{box});
    // The code, colon and blank take 10 characters, so mid(10) leaves the sentence alone:
    // "E0010202: Please fix" becomes "Please fix". It is escaped because the label shows rich
    // text.
    QVERIFY(page->statusLabel()->text().contains(box.mid(10).toHtmlEscaped()));
    if (box.startsWith(QLatin1String("E0010202")))
        QCOMPARE(page->addresses()->cursorPosition(), 0);
    QTest::qWait(XpsTestBed::kSilenceMs);
    QVERIFY(Commands(QStringLiteral("emailInvite")).isEmpty());
}

void TestInvitations::emailShowsTheServersAnswer_data()
{
    QTest::addColumn<int>("failStatus");
    QTest::addColumn<QString>("status");
    // Status 0 lets the command succeed, and 500 makes the service refuse it.
    QTest::newRow("sent") << 0 << "Email invitation was sent";
    QTest::newRow("refused") << 500 << "The email invitation could not be sent. Please try again.";
}

void TestInvitations::emailShowsTheServersAnswer()
{
    QFETCH(int, failStatus);
    QFETCH(QString, status);
    StandInControlApi::Behaviour behaviour;
    behaviour.failStatus = failStatus;
    // Keeps the answer away long enough for the checks that directly follow the click.
    behaviour.delayMs = 200;
    m_bed->api.Set(QStringLiteral("emailInvite"), behaviour);
    WizardInvite* wizard = Open(QStringLiteral("111222"));
    wizard->selectPage()->methodButton(WizardInviteSelect::Email)->click();
    wizard->next();
    WizardInviteEMail* page = wizard->emailPage();
    const QString list = QStringLiteral("ann@example.com,bob.co@example.org");
    page->addresses()->clear();
    // A blank is not taken.
    QTest::keyClicks(page->addresses(), QStringLiteral("ann@example.com, bob.co@example.org"));
    QCOMPARE(page->addresses()->text(), list);
    // Return only moves to the button.
    QTest::keyClick(page->addresses(), Qt::Key_Return);
    QCOMPARE(wizard->focusWidget(), page->sendButton());
    QVERIFY(Commands(QStringLiteral("emailInvite")).isEmpty());
    page->remoteSupport()->setChecked(true);
    page->sendButton()->click();
    // The answer is not there yet: nothing claims it was sent, and Done waits.
    QVERIFY(!page->statusLabel()->text().contains(QLatin1String("was sent")));
    QVERIFY(!page->validatePage());
    QVERIFY(m_bed->WaitForCommands(2));
    // value(0) gives an empty request when none is found, so the comparisons below fail in order
    // instead of stopping on an assertion.
    const RecordedRequest sent = Commands(QStringLiteral("emailInvite")).value(0);
    QCOMPARE(StandInControlApi::Value(sent, QStringLiteral("ac")), QStringLiteral("111222"));
    QCOMPARE(StandInControlApi::Value(sent, QStringLiteral("e")), list);
    // The comma between the addresses is encoded as %2C and each at sign as %40, so the list
    // travels as one value.
    QVERIFY(sent.target.contains("&e=ann%40example.com%2Cbob.co%40example.org"));
    QCOMPARE(StandInControlApi::Value(sent, QStringLiteral("ask")), QStringLiteral("1"));
    QCOMPARE(StandInControlApi::Value(sent, QStringLiteral("conf")), QStringLiteral("1"));
    QCOMPARE(StandInControlApi::Value(sent, QStringLiteral("support")), QStringLiteral("1"));
    QTRY_VERIFY_WITH_TIMEOUT(page->statusLabel()->text().contains(status), XpsTestBed::kWaitMs);
    // Success empties the field; a refusal keeps the list so that the user can send it again.
    QCOMPARE(page->addresses()->text(), failStatus ? list : QString());
    // Only a sent invitation lets the wizard finish.
    QCOMPARE(page->validatePage(), failStatus == 0);
    if (failStatus)
        QVERIFY(page->statusLabel()->text().contains(QLatin1String("Please send email first or cancel")));
}

void TestInvitations::screenshots()
{
    WizardInvite* wizard = Open(QStringLiteral("111222"), QStringLiteral("\"Weekly\" (111222)"));
    QVERIFY(QTest::qWaitForWindowExposed(wizard));
    SaveScreenshot(wizard, QStringLiteral("invite-select"));
    // Saves a picture of each method's page and compares nothing.
    const QList<QPair<WizardInviteSelect::Method, QString>> pages{{WizardInviteSelect::Telephone, "invite-telephone"},
                                                                  {WizardInviteSelect::InstantMessenger, "invite-im"},
                                                                  {WizardInviteSelect::Email, "invite-email"}};
    for (const auto& p : pages) {
        // restart() goes back to the select page, where the next method can be chosen.
        wizard->restart();
        wizard->selectPage()->methodButton(p.first)->click();
        wizard->next();
        SaveScreenshot(wizard, p.second);
    }
}

KX_TEST_MAIN_ISOLATED(TestInvitations)
#include "tst_invitations.moc"
