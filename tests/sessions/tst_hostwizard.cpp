// The host wizard: its list follows the planned-sessions dock (rows added, changed and removed),
// the chosen session's details, "Host Now" only for a chosen session, and what it hands to the
// main window's dial and keeps of the sharing choice.
#include "sessions/sessionlistdockwidget.h"
#include "sessions/sessiontableview.h"
#include "sessions/wizardhostsession.h"
#include "sessions/wizardhostsessionpage1.h"

#include "sessionsfixture.h"

#include "core/services/settingsstore.h"
#include "panels/kxlistmodel.h"
#include "prefs/pref.h"
#include "server/xpslinks.h"
#include "tests/support/boxanswerer.h"
#include "tests/support/isolatedhome.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QMainWindow>

using namespace KX;
using namespace SessionsTest;
using Row = WizardHostSessionPage1::Row;

namespace {

// The wizard's own key, so the tests seed, clear and read the same setting that it stores.
const char* const kAutoShare = WizardHostSession::kAutoShareKey;

// A validated host account in which only VoIP varies. The three numbers differ, so a dial-in text
// shows which of them it was built from.
CAccountInfo Account(bool voip)
{
    CAccountInfo account;
    account.validated = account.isHost = true;
    account.voipEnabled = voip;
    account.toll = QStringLiteral("+1 555 0002");
    account.tollFree = QStringLiteral("800 555");
    account.basic = QStringLiteral("+1 555 0001");
    return account;
}

// The voice argument is a bit mask of CPlannedSession's options, with 0 for none; editing and
// deleting are allowed.
CPlannedSession Planned(const QString& name, const QString& number, int voice)
{
    CPlannedSession s;
    s.name = name;
    s.accessCode = number;
    s.voiceOptions = voice;
    s.canEdit = s.canDelete = true;
    return s;
}

} // namespace

// Each case starts with a new window, dock and host from init(). A case then usually calls List,
// NewWizard and Choose in that order, clicks a button and compares the calls the host wrote down.
class TestHostWizard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void withoutSessions();
    void choosingShowsTheSession();
    void hostNow();
    void hostNowNeedsASession();
    void mirrorsTheDock();
    void voipNotOffered();
    void retranslatedButtonsActOnce();
    void screenshot();

private:
    void List(const CPlannedSessionVector& sessions);
    void NewWizard();
    // Chooses an entry the way a user does, so the choice counts.
    void Choose(int index);
    QAbstractButton* Button(QWizard::WizardButton which) const { return m_wizard->button(which); }
    QComboBox* Combo() const { return m_wizard->Page()->ComboBox(); }
    QStringList Entries() const;

    // Set it before List and NewWizard: List derives the dial-in texts from it, and the signed-in
    // account link returns it.
    CAccountInfo m_account;
    // Owns the dock and, through it, the table, so the two raw pointers below are valid only from
    // init() to cleanup().
    std::unique_ptr<QMainWindow> m_window;
    SessionListDockWidget* m_dock = nullptr;
    SessionTableView* m_table = nullptr;
    RecordingHost m_host;
    std::unique_ptr<WizardHostSession> m_wizard;
};

void TestHostWizard::initTestCase()
{
    QCOMPARE(settingsOpenApplication(QStringLiteral("PanoptixTestHostWizard")), S_OK);
    // The link reads m_account at each call, so a case can change the account without registering
    // the link again.
    updateXpsLinks([this](XpsLinks& links) { links.signedInAccount = [this] { return m_account; }; });
}

void TestHostWizard::init()
{
    m_account = Account(true);
    // Clears the choice an earlier case stored; hostNowNeedsASession relies on the key being
    // absent.
    settingsRemove(QLatin1String(kAutoShare));
    m_window = std::make_unique<QMainWindow>();
    m_dock = new SessionListDockWidget(m_window.get());
    m_table = new SessionTableView(m_dock);
    m_dock->setWidget(m_table);
    m_table->SetOwner(m_dock);
    m_table->SetSortingEnabled(true);
    m_dock->SetTableView(m_table);
    // Assigning a new host drops old calls and callbacks, such as the add handler from
    // mirrorsTheDock. It must come before the fields below are filled.
    m_host = RecordingHost();
    m_host.mainWidget = m_window.get();
    m_host.dockModel = m_dock->Model();
    m_host.lookUp = [this](const QString& number, CPlannedSession* record) { return m_dock->GetSession(number, *record); };
    m_dock->SetMainWindow(&m_host);
}

void TestHostWizard::cleanup()
{
    // The wizard goes first because its host still points at the window and at the dock's model.
    m_wizard.reset();
    m_window.reset();
}

// As the server's list reaches the dock: with the dial-in texts the list reader derives.
void TestHostWizard::List(const CPlannedSessionVector& sessions)
{
    // Works on a copy, since computing the voice texts changes the records and the caller's list
    // is const.
    CPlannedSessionVector derived = sessions;
    for (CPlannedSession& s : derived)
        s.ComputeVoiceTexts(m_account);
    m_dock->SlotXpsGetSessions(true, derived);
    // The delivered list makes the dock ask for crash reports once. That call is checked and
    // cleared so cases see only what the wizard causes; the exact match also means no calls may be
    // logged before List.
    QCOMPARE(m_host.calls, QStringList{"SendCrashReportsOnce(1)"});
    m_host.calls.clear();
}

void TestHostWizard::NewWizard()
{
    // The new wizard is built before the old one is destroyed, so in hostNow both exist for a
    // moment.
    m_wizard = std::make_unique<WizardHostSession>(&m_host);
    // Nothing here calls show(); the wizard is expected to appear on its own.
    QVERIFY(QTest::qWaitForWindowExposed(m_wizard.get()));
}

void TestHostWizard::Choose(int index)
{
    // Setting the index alone does not emit activated, which Qt sends only for a user's choice, so
    // it is emitted by hand. Without it the entry would be current but not chosen, and "Host Now"
    // would stay disabled.
    Combo()->setCurrentIndex(index);
    emit Combo()->activated(index);
}

QStringList TestHostWizard::Entries() const
{
    QStringList texts;
    for (int i = 0; i < Combo()->count(); ++i)
        texts << Combo()->itemText(i);
    return texts;
}

void TestHostWizard::withoutSessions()
{
    NewWizard();
    // Entry 0 is the placeholder, so sessions start at index 1.
    QCOMPARE(Entries(), QStringList{"Select..."});
    QTRY_VERIFY(Button(QWizard::CustomButton1)->isVisible());
    QVERIFY(!Button(QWizard::FinishButton)->isEnabled());
    QCOMPARE(Button(QWizard::FinishButton)->text(), QStringLiteral("Host Now"));
    QCOMPARE(Button(QWizard::CustomButton1)->text(), QStringLiteral("Create Meeting"));
    QVERIFY(Button(QWizard::CustomButton2)->isVisible());
    QCOMPARE(Button(QWizard::CustomButton2)->text(), QStringLiteral("Edit Meeting"));
    // With no session chosen, the edit button must not reach the host.
    Button(QWizard::CustomButton2)->click();
    QVERIFY(m_host.calls.isEmpty());
    QVERIFY(!m_wizard->Page()->VoipBox()->isChecked());
}

void TestHostWizard::choosingShowsTheSession()
{
    CPlannedSession weekly = Planned(QStringLiteral("Weekly"), QStringLiteral("555001"),
                                     CPlannedSession::kVoip | CPlannedSession::kToll | CPlannedSession::kTollFree);
    weekly.guestSeeParticipantList = true;
    weekly.voiceFeatures = QStringLiteral("Mw1m");
    weekly.guestUnmuteSelf = false;
    CPlannedSession own = Planned(QStringLiteral("Own line"), QStringLiteral("555002"), CPlannedSession::kCustom);
    own.customDialIn = QStringLiteral("+1 555 7777");
    own.moderatorPin = QStringLiteral("1234");
    own.customGuestAc = QStringLiteral("99#");
    List({weekly, own});
    NewWizard();
    WizardHostSessionPage1* page = m_wizard->Page();
    // Entries are in name order, not in the order given to List: index 1 is "Own line" and index 2
    // is "Weekly".
    QCOMPARE(Entries(), (QStringList{"Select...", "Own line", "Weekly"}));

    Choose(2);
    QTRY_VERIFY(Button(QWizard::FinishButton)->isEnabled());
    QCOMPARE(page->ValueText(Row::AccessCodeRow), QStringLiteral("555001"));
    QVERIFY(page->VoipBox()->isChecked() && page->VoipBox()->isEnabled());
    const QStringList details{page->ValueText(Row::GuestListRow),  page->ValueText(Row::PublicChatRow),
                              page->ValueText(Row::PrivateChatRow), page->ValueText(Row::MuteRow),
                              page->ValueText(Row::UnmuteSelfRow),  page->ValueText(Row::DialInRow),
                              page->ValueText(Row::ModeratorCodeRow), page->ValueText(Row::GuestCodeRow)};
    // The first "Yes" comes from guestSeeParticipantList and the last "No" from guestUnmuteSelf
    // being false. The dial-in joins the account's toll and toll-free numbers, and the two codes
    // are empty because "Weekly" sets none.
    QCOMPARE(details, (QStringList{"Yes", "No", "No", "Yes", "No", "+1 555 0002 or 800 555", "", ""}));

    // The user's VoIP choice stays; an own-service session shows its own numbers.
    page->VoipBox()->setChecked(false);
    Choose(1);
    QCOMPARE(page->ValueText(Row::DialInRow), QStringLiteral("+1 555 7777"));
    QCOMPARE(page->ValueText(Row::ModeratorCodeRow), QStringLiteral("1234"));
    QCOMPARE(page->ValueText(Row::GuestCodeRow), QStringLiteral("99#"));
    QVERIFY(!page->VoipBox()->isChecked());

    // Back to "Select...": nothing to host, the details stay, the code goes.
    Choose(0);
    QTRY_VERIFY(!Button(QWizard::FinishButton)->isEnabled());
    QCOMPARE(page->ValueText(Row::AccessCodeRow), QString());
    QCOMPARE(page->ValueText(Row::DialInRow), QStringLiteral("+1 555 7777"));
}

void TestHostWizard::hostNow()
{
    // Stored before the wizard is built, so its share box must start checked.
    settingsSetValue(QLatin1String(kAutoShare), true);
    List({Planned(QStringLiteral("Weekly"), QStringLiteral("555001"), CPlannedSession::kVoip)});
    NewWizard();
    QVERIFY(m_wizard->Page()->ShareBox()->isChecked());
    Choose(1);
    m_wizard->Page()->ShareBox()->setChecked(false);
    QTRY_VERIFY(Button(QWizard::FinishButton)->isEnabled());
    Button(QWizard::FinishButton)->click();
    // The arguments are number, voice, data and remember, with booleans written as 1 or 0.
    QCOMPARE(m_host.calls, QStringList{"Dial(555001,1,1,1)"});
    QVERIFY(m_wizard->isHidden());
    // The fallback is true, so reading false proves that the unchecked box was really stored.
    QCOMPARE(Pref::GetBool(QLatin1String(kAutoShare), true), false);

    // The next wizard starts from the stored choice, and VoIP unchecked goes out as data only.
    NewWizard();
    QVERIFY(!m_wizard->Page()->ShareBox()->isChecked());
    Choose(1);
    m_wizard->Page()->VoipBox()->setChecked(false);
    m_wizard->Page()->ShareBox()->setChecked(true);
    QTRY_VERIFY(Button(QWizard::FinishButton)->isEnabled());
    Button(QWizard::FinishButton)->click();
    // The first wizard's call is still in the list, hence last().
    QCOMPARE(m_host.calls.last(), QStringLiteral("Dial(555001,0,1,1)"));
    // The first round left false in the setting, so true shows that the second one overwrote it.
    QCOMPARE(Pref::GetBool(QLatin1String(kAutoShare), true), true);
}

void TestHostWizard::hostNowNeedsASession()
{
    NewWizard();
    QString message;
    // Registered before accept(), because the box is modal and has to be answered while accept()
    // is still running.
    KxTest::whenBoxShown([&](QMessageBox* box) {
        message = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    // Called directly, since the finish button is disabled without a chosen session.
    m_wizard->accept();
    QCOMPARE(message, QStringLiteral("E0010206: Please create a new session first"));
    QVERIFY(m_wizard->isVisible());
    QVERIFY(m_host.calls.isEmpty());
    // The fallback is an invalid value, so an invalid result means that the refused attempt stored
    // nothing.
    QVERIFY(!settingsGetValue(QLatin1String(kAutoShare), QVariant(), false).isValid());
}

// The dock's rows come, change and go; the wizard's list follows, and a session it had chosen
// that is gone is not hosted.
void TestHostWizard::mirrorsTheDock()
{
    List({Planned(QStringLiteral("Alpha"), QStringLiteral("111"), 0), Planned(QStringLiteral("Beta"), QStringLiteral("222"), 0)});
    NewWizard();
    m_host.add = [this](QWidget* parent) {
        // QCOMPARE leaves its function with a plain return, which does not compile in a lambda
        // that returns a result code. The inner void lambda, called at once, gives it a place to
        // return from.
        [&] { QCOMPARE(parent, static_cast<QWidget*>(m_wizard->Page())); }();
        // The server's answer to the add request.
        m_dock->SlotXpsAddSession(true, Planned(QStringLiteral("Gamma"), QStringLiteral("333"), CPlannedSession::kVoip));
        return S_OK;
    };
    Button(QWizard::CustomButton1)->click();
    QTRY_COMPARE(Entries(), (QStringList{"Select...", "Alpha", "Beta", "Gamma"}));
    QCOMPARE(Combo()->currentIndex(), 3);
    // Programmatic: the new entry is current, but not chosen.
    QVERIFY(!Button(QWizard::FinishButton)->isEnabled());

    Choose(2);
    QTRY_VERIFY(Button(QWizard::FinishButton)->isEnabled());
    // The access code stays 222 while the name changes, so the existing entry is renamed and no
    // new one appears.
    CPlannedSession renamed = Planned(QStringLiteral("Beta two"), QStringLiteral("222"), 0);
    m_dock->SlotXpsUpdateSession(true, renamed);
    QTRY_COMPARE(Entries(), (QStringList{"Select...", "Alpha", "Beta two", "Gamma"}));
    QCOMPARE(Combo()->currentIndex(), 2);

    // Removing "Alpha" moves the chosen session from index 2 to 1. The code still reads 222, so
    // the choice follows the session and not its position.
    m_dock->SlotXpsRemoveSession(true, Planned(QStringLiteral("Alpha"), QStringLiteral("111"), 0));
    QTRY_COMPARE(Entries(), (QStringList{"Select...", "Beta two", "Gamma"}));
    QCOMPARE(m_wizard->Page()->ValueText(Row::AccessCodeRow), QStringLiteral("222"));

    // Once the chosen session is gone, the list falls back to the placeholder and does not pick
    // "Gamma", so nothing can be hosted by mistake.
    m_dock->SlotXpsRemoveSession(true, renamed);
    QTRY_COMPARE(Entries(), (QStringList{"Select...", "Gamma"}));
    QCOMPARE(Combo()->currentIndex(), 0);
    QTRY_VERIFY(!Button(QWizard::FinishButton)->isEnabled());
}

void TestHostWizard::voipNotOffered()
{
    // Changed before List and NewWizard so that both work with an account without VoIP.
    m_account = Account(false);
    List({Planned(QStringLiteral("Weekly"), QStringLiteral("555001"), CPlannedSession::kVoip)});
    NewWizard();
    Choose(1);
    QVERIFY(!m_wizard->Page()->VoipBox()->isEnabled());
    QCOMPARE(m_wizard->Page()->VoipBox()->text(), QStringLiteral("  (VoIP not available)"));
    QTRY_VERIFY(Button(QWizard::FinishButton)->isEnabled());
    Button(QWizard::FinishButton)->click();
    // The session itself allows VoIP, yet voice goes out as 0 because the account does not offer
    // it.
    QCOMPARE(m_host.calls, QStringList{"Dial(555001,0,1,1)"});
}

void TestHostWizard::retranslatedButtonsActOnce()
{
    List({Planned(QStringLiteral("Weekly"), QStringLiteral("555001"), CPlannedSession::kVoip)});
    NewWizard();
    // Retranslating twice must not connect the buttons again; a second connection would log two
    // calls for one click.
    m_wizard->Retranslate();
    m_wizard->Retranslate();
    Button(QWizard::CustomButton1)->click();
    QCOMPARE(m_host.calls, QStringList{"AddPlannedSession"});
    // Needed before the edit click, which does nothing until a session is chosen.
    Choose(1);
    Button(QWizard::CustomButton2)->click();
    QCOMPARE(m_host.calls, (QStringList{"AddPlannedSession", "EditPlannedSession(555001)"}));
}

void TestHostWizard::screenshot()
{
    CPlannedSession weekly = Planned(QStringLiteral("Weekly"), QStringLiteral("555001"),
                                     CPlannedSession::kVoip | CPlannedSession::kToll);
    weekly.moderatorPin = QStringLiteral("4242");
    weekly.voiceFeatures = QStringLiteral("Mw1m");
    List({weekly, Planned(QStringLiteral("Board"), QStringLiteral("555002"), 0)});
    NewWizard();
    // Index 2 is "Weekly", because "Board" sorts first.
    Choose(2);
    QTRY_VERIFY(Button(QWizard::FinishButton)->isEnabled());
    // The qualifier is required: inside this class the plain name finds the test slot, which takes
    // no arguments, and hides the helper.
    SessionsTest::screenshot(m_wizard.get(), QStringLiteral("sessions-host-wizard.png"));
}

KX_TEST_MAIN_ISOLATED(TestHostWizard)
#include "tst_hostwizard.moc"
