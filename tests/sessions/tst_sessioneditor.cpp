// The planned-session editor: its five checks with the focus where the fault is, the voice choice
// and option letters it writes, a caller's record untouched unless OK succeeds, and the diagnostic
// text that never shows a PIN.
#include "sessions/session.h"

#include "sessionsfixture.h"

#include "core/services/settingsstore.h"
#include "server/xpslinks.h"
#include "tests/support/boxanswerer.h"
#include "tests/support/isolatedhome.h"

#include <QPushButton>

using namespace KX;
using namespace SessionsTest;

namespace {

using Form = Ui::SessionClass;
using Edit = std::function<void(const Form&)>;

// An account that offers VoIP, standard and toll-free telephone, each telephone kind with its
// number, so a test starts with no service withheld and can switch off what it needs to.
CAccountInfo FullAccount()
{
    CAccountInfo account;
    account.voipEnabled = account.voipToll = account.voipTollFree = true;
    account.basic = QStringLiteral("+1 555 0001");
    account.toll = QStringLiteral("+1 555 0002");
    account.tollFree = QStringLiteral("800 555");
    return account;
}

// A valid record that passes the editor's checks unedited: VoIP plus standard telephone with a
// four-digit PIN. Tests change one thing in it, so a refusal or a changed field can be traced to
// that edit.
CPlannedSession Stored()
{
    CPlannedSession s;
    s.name = QStringLiteral("Board");
    s.accessCode = QStringLiteral("123456");
    s.voiceOptions = CPlannedSession::kVoip | CPlannedSession::kToll;
    s.moderatorPin = QStringLiteral("4242");
    s.voiceFeatures = QStringLiteral("Mw1m");
    s.meetingId = 901;
    s.canEdit = true;
    return s;
}

// Types the text key by key instead of calling setText(), because QLineEdit applies a validator to
// typed input but not to text set by code.
void SetText(QLineEdit* edit, const QString& text)
{
    edit->clear();
    QTest::keyClicks(edit, text);
}

} // namespace

// Lets the std::function travel in a QVariant, which addColumn and QFETCH need. The macro has to
// stand at global scope, so it can't move into the unnamed namespace above.
Q_DECLARE_METATYPE(Edit)

class TestSessionEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void refused_data();
    void refused();
    void accepted_data();
    void accepted();
    void optionLetters_data();
    void optionLetters();
    void unofferedServicesOnlyInTheCopy();
    void newRecordDefaults();
    void debugTextMasksPins();
    void screenshot();

private:
    // The account the editor sees. The link installed in initTestCase() reads it on each call, so
    // a test has to change it before building its editor.
    CAccountInfo m_account;
};

void TestSessionEditor::initTestCase()
{
    QCOMPARE(settingsOpenApplication(QStringLiteral("PanoptixTestSessionEditor")), S_OK);
    // The inner lambda captures this object and returns a copy of the account. It has to be taken
    // out again in cleanupTestCase(), or the link would outlive the object it points to.
    updateXpsLinks([this](XpsLinks& links) { links.signedInAccount = [this] { return m_account; }; });
}

void TestSessionEditor::init()
{
    // Restored before each test and data row, because unofferedServicesOnlyInTheCopy() switches
    // services off.
    m_account = FullAccount();
}

void TestSessionEditor::cleanupTestCase()
{
    updateXpsLinks([](XpsLinks& links) { links.signedInAccount = nullptr; });
}

void TestSessionEditor::refused_data()
{
    QTest::addColumn<bool>("isNew");
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QString>("message");
    // Object name of the field that must get the focus; empty means that the refusal leaves the
    // focus where it was.
    QTest::addColumn<QString>("focus");

    QTest::newRow("new record as it opens") << true << Edit([](const Form&) {})
                                            << "E0010201: Please enter a session name." << "editSessionName";
    QTest::newRow("blank name") << false << Edit([](const Form& f) { SetText(f.editSessionName, "   "); })
                                << "E0010201: Please enter a session name." << "editSessionName";
    // The default name counts as no name, and blanks around it make no difference.
    QTest::newRow("default name with blanks")
        << false << Edit([](const Form& f) { SetText(f.editSessionName, " New Meeting "); })
        << "E0010201: Please enter a session name." << "editSessionName";
    // A single blank is typed as the number, so this row also shows that blanks don't count as
    // one.
    QTest::newRow("own service without number") << false << Edit([](const Form& f) {
        f.cmbSessionVoiceCustom->click();
        SetText(f.editCustomVoiceNumber, " ");
    }) << "E0010201: Please provide a dial-in number." << "editCustomVoiceNumber";
    // The stored record opens with telephone access on. Clearing both kinds leaves that box
    // checked with nothing under it, which is the state refused here.
    QTest::newRow("telephone without kind") << false << Edit([](const Form& f) {
        f.chkStandardPhone->setChecked(false);
        f.chkTollFreePhone->setChecked(false);
    }) << "E0010201: Please select \"Standard\", \"Toll Free\" or both to \"Allow participants to join by telephone\""
       << "";
    // A name is typed so that the name check passes and the next one is reached. A new record
    // opens with neither telephone nor VoIP checked, so that check refuses it.
    QTest::newRow("service without access") << true << Edit([](const Form& f) {
        SetText(f.editSessionName, "Weekly");
    }) << "E0010201: Please select phone or VoIP access for \"Parzel Teleconferencing Services\"." << "";
    QTest::newRow("two-digit PIN") << false << Edit([](const Form& f) { SetText(f.editVoiceModeratorPin, "12"); })
                                   << "E0010202: Moderator PIN must be 4 digits long." << "editVoiceModeratorPin";
}

// Each failed check leaves the dialog open with what was typed and the caller's record as it was.
void TestSessionEditor::refused()
{
    QFETCH(bool, isNew);
    QFETCH(Edit, edit);
    QFETCH(QString, focus);
    CPlannedSession record = isNew ? CPlannedSession() : Stored();
    if (isNew)
        record.name = Session::NewMeetingName();
    const CPlannedSession before = record;
    Session editor(&record, isNew);
    editor.ShowOver(nullptr);
    // The later focus checks need the window to have become active first.
    QVERIFY(QTest::qWaitForWindowActive(&editor));
    edit(editor.Form());
    // Read after the edit, so a focus change caused by the edit itself is not taken for one made
    // by the refusal.
    QWidget* focusBefore = editor.focusWidget();
    QString message;
    // Arranged before OK is clicked, because the message is shown and answered while that click is
    // being handled. If no box came up, message would stay empty and the comparison below would
    // fail.
    KxTest::whenBoxShown([&](QMessageBox* box) {
        message = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    editor.Form().buttonBox->button(QDialogButtonBox::Ok)->click();
    QTEST(message, "message");
    QVERIFY(editor.isVisible());
    // Rejected is also the result a QDialog starts with. Together with the visibility check above
    // it shows that the dialog was neither accepted nor closed.
    QCOMPARE(editor.result(), int(QDialog::Rejected));
    // The field the dialog chose. Whether X gives its window the keyboard back after the box is
    // the window manager's business, and this display has none.
    QWidget* focused = editor.focusWidget();
    QVERIFY(focused);
    if (focus.isEmpty())
        QCOMPARE(focused, focusBefore);
    else
        QCOMPARE(focused->objectName(), focus);
    // A refused name is selected as a whole, so the next key typed replaces it.
    if (focus == QLatin1String("editSessionName"))
        QCOMPARE(editor.Form().editSessionName->selectedText(), editor.Form().editSessionName->text());
    // Comparing the diagnostic texts checks the fields they print in one step, without a
    // comparison per field.
    QCOMPARE(Session::DebugText(record), Session::DebugText(before));
}

void TestSessionEditor::accepted_data()
{
    QTest::addColumn<CPlannedSession>("record");
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<int>("vtn");
    QTest::addColumn<QStringList>("pins"); // vp, vn, vg

    // The stored kind is basic, which the dialog opens as no voice service. OK therefore writes 0,
    // while the PIN, the dial-in number and the guest code come through unchanged.
    CPlannedSession basic = Stored();
    basic.voiceOptions = CPlannedSession::kBasic;
    basic.customDialIn = QStringLiteral("+1 555 9");
    basic.customGuestAc = QStringLiteral("77");
    QTest::newRow("Basic opens as no voice, keeps the PINs")
        << basic << Edit([](const Form&) {}) << 0 << QStringList{"4242", "+1 555 9", "77"};
    // Clearing the telephone box leaves VoIP as the one kind. The stored PIN 4242 is written back
    // empty, since just telephone access asks for one.
    QTest::newRow("VoIP only needs no PIN") << Stored() << Edit([](const Form& f) { f.chkPrefPhone->setChecked(false); })
                                            << int(CPlannedSession::kVoip) << QStringList{"", "", ""};
    QTest::newRow("telephone with a PIN") << Stored() << Edit([](const Form& f) {
        f.chkTollFreePhone->setChecked(true);
        SetText(f.editVoiceModeratorPin, "9876");
    }) << int(CPlannedSession::kVoip | CPlannedSession::kToll | CPlannedSession::kTollFree) << QStringList{"9876", "", ""};
    // A first digit of 0 can't be typed, as newRecordDefaults() shows, but a PIN already stored
    // that way must still load and pass OK unchanged.
    CPlannedSession zeroPin = Stored();
    zeroPin.moderatorPin = QStringLiteral("0123");
    QTest::newRow("stored PIN beginning with 0") << zeroPin << Edit([](const Form&) {})
                                                 << int(CPlannedSession::kVoip | CPlannedSession::kToll)
                                                 << QStringList{"0123", "", ""};
    // Choosing the own service replaces the stored VoIP and telephone kinds instead of adding to
    // them. The typed number loses its outer blanks, and an empty PIN is accepted here although
    // standard telephone access needs four digits.
    QTest::newRow("own service, empty PINs") << Stored() << Edit([](const Form& f) {
        f.cmbSessionVoiceCustom->click();
        SetText(f.editCustomVoiceNumber, " +1 555 0199 ");
        f.editCustomVoiceModeratorPin->clear();
    }) << int(CPlannedSession::kCustom) << QStringList{"", "+1 555 0199", ""};
}

void TestSessionEditor::accepted()
{
    QFETCH(CPlannedSession, record);
    QFETCH(Edit, edit);
    QFETCH(QStringList, pins);
    const CPlannedSession before = record;
    Session editor(&record, false);
    editor.show();
    edit(editor.Form());
    editor.Form().buttonBox->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(editor.result(), int(QDialog::Accepted));
    QTEST(record.voiceOptions, "vtn");
    QCOMPARE((QStringList{record.moderatorPin, record.customDialIn, record.customGuestAc}), pins);
    // What the dialog does not show is carried over.
    QCOMPARE(record.meetingId, before.meetingId);
    QCOMPARE(record.accessCode, before.accessCode);
    QCOMPARE(record.canEdit, before.canEdit);
}

void TestSessionEditor::optionLetters_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QString>("written");

    // Pressing OK without an edit must give back the stored letters exactly.
    const Edit none = [](const Form&) {};
    // Letters the user did not change stay, also ones this client does not know.
    QTest::newRow("count and silence kept") << "Mwcq" << none << "Mwcq";
    QTest::newRow("unknown letters kept") << "Mw1mZ" << none << "Mw1mZ";
    // The stored c is hidden by q, so the count box opens unchecked. Once silence is clicked off,
    // the letters are written from the boxes: q goes and c becomes 1.
    QTest::newRow("silence off: count as shown")
        << "Mwcq" << Edit([](const Form& f) { f.chkPrefSilenceChimes->click(); }) << "Mw1";
    // The 1 gives way to a c that is written after the m, so Mw1m becomes Mwmc and not Mwcm.
    QTest::newRow("count on") << "Mw1m" << Edit([](const Form& f) { f.chkPrefCount->setChecked(true); }) << "Mwmc";
    QTest::newRow("mute off, disconnect on") << "Mw1m" << Edit([](const Form& f) {
        f.chkPrefMuteOnEntry->setChecked(false);
        f.chkPrefDisconnect->setChecked(true);
    }) << "Mw1x";
    // With nothing stored, a change writes the complete set: the leading Mw, 1 for no count and q
    // for the silence just switched on.
    QTest::newRow("empty gets the full form") << "" << Edit([](const Form& f) { f.chkPrefSilenceChimes->click(); })
                                              << "Mw1q";
}

void TestSessionEditor::optionLetters()
{
    QFETCH(QString, stored);
    QFETCH(Edit, edit);
    CPlannedSession record = Stored();
    record.voiceFeatures = stored;
    Session editor(&record, false);
    editor.show();
    // Silence wins over the count: the count box opens unchecked and disabled.
    const Session::Options shown = Session::ReadOptionLetters(stored);
    QCOMPARE(editor.Form().chkPrefCount->isEnabled(), !shown.silence);
    QCOMPARE(editor.Form().chkPrefCount->isChecked(), shown.count);
    edit(editor.Form());
    editor.Form().buttonBox->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(editor.result(), int(QDialog::Accepted));
    QTEST(record.voiceFeatures, "written");
}

// The services the account cannot offer are taken off what the dialog shows, never off the
// caller's record until OK.
void TestSessionEditor::unofferedServicesOnlyInTheCopy()
{
    // Toll-free stays offered, so one of the three kinds stored below must survive.
    m_account.voipEnabled = false;
    m_account.voipToll = false;
    CPlannedSession record = Stored();
    record.voiceOptions = CPlannedSession::kVoip | CPlannedSession::kToll | CPlannedSession::kTollFree;
    {
        // The inner scope destroys the cancelled editor before a second one is opened on the same
        // record.
        Session editor(&record, false);
        editor.show();
        QVERIFY(!editor.Form().chkPrefVoIP->isEnabled());
        QVERIFY(!editor.Form().chkPrefVoIP->isChecked());
        QVERIFY(!editor.Form().chkStandardPhone->isEnabled());
        QVERIFY(!editor.Form().chkStandardPhone->isChecked());
        QVERIFY(editor.Form().chkTollFreePhone->isChecked());
        editor.Form().buttonBox->button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(editor.result(), int(QDialog::Rejected));
    }
    QCOMPARE(record.voiceOptions, CPlannedSession::kVoip | CPlannedSession::kToll | CPlannedSession::kTollFree);

    Session editor(&record, false);
    editor.show();
    editor.Form().buttonBox->button(QDialogButtonBox::Ok)->click();
    // The same record goes through OK this time. Of the three stored kinds, VoIP and standard
    // telephone are dropped and toll-free alone is written back.
    QCOMPARE(record.voiceOptions, CPlannedSession::kTollFree);
}

void TestSessionEditor::newRecordDefaults()
{
    CPlannedSession record;
    // The caller supplies the placeholder name. The editor opens with it selected, so typing
    // replaces it.
    record.name = Session::NewMeetingName();
    Session editor(&record, true);
    editor.ShowOver(nullptr);
    const Form& f = editor.Form();
    QCOMPARE(f.buttonBox->button(QDialogButtonBox::Ok)->text(), QStringLiteral("Add"));
    QCOMPARE(f.editSessionCode->text(), QStringLiteral("Access Code will be generated by the server."));
    QVERIFY(!f.editSessionCode->isEnabled());
    QVERIFY(f.cmbSessionVoiceParzel->isChecked());
    QVERIFY(!f.chkPrefPhone->isChecked() && !f.chkPrefVoIP->isChecked());
    QVERIFY(f.chkPrefMuteOnEntry->isChecked());
    QCOMPARE(f.editSessionName->selectedText(), Session::NewMeetingName());
    // Typing a PIN admits digits only, the first from 1 to 9.
    f.chkPrefPhone->setChecked(true);
    // Of the seven keys, 0 is refused as a first digit and a as a letter, then 1234 fills the
    // field and the 5 no longer fits.
    QTest::keyClicks(f.editVoiceModeratorPin, QStringLiteral("0a12345"));
    QCOMPARE(f.editVoiceModeratorPin->text(), QStringLiteral("1234"));

    SetText(f.editSessionName, QString(100, QLatin1Char('n')));
    // Telephone access goes off again and VoIP on, so the record has an access kind that needs no
    // PIN.
    f.chkPrefPhone->setChecked(false);
    f.chkPrefVoIP->setChecked(true);
    f.buttonBox->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(editor.result(), int(QDialog::Accepted));
    // A hundred letters were typed and 80 arrive in the record, so a longer name is cut rather
    // than refused.
    QCOMPARE(record.name, QString(80, QLatin1Char('n')));
    QCOMPARE(record.voiceFeatures, QStringLiteral("Mw1m"));
    QCOMPARE(record.voiceOptions, int(CPlannedSession::kVoip));
}

void TestSessionEditor::debugTextMasksPins()
{
    CPlannedSession record = Stored();
    // The two codes are put in both the entered and the calculated fields, so a mask missing from
    // one of those four places would show up.
    record.moderatorPin = QStringLiteral("4242");
    record.customGuestAc = QStringLiteral("9911");
    record.calcVoiceModAc = QStringLiteral("4242");
    record.calcGuestAc = QStringLiteral("9911");
    record.customDialIn = QStringLiteral("+1 555 0103");
    const QString text = Session::DebugText(record);
    QVERIFY2(!text.contains(QStringLiteral("4242")) && !text.contains(QStringLiteral("9911")), qPrintable(text));
    // The expected text stops right at the opening quote of the PIN. This fixes the layout before
    // it without tying the test to how the mask looks. The dial-in number is checked separately
    // because it is meant to stay readable.
    QVERIFY2(text.startsWith(QStringLiteral(" name: 'Board' ac: '123456' created: ''\n\tpers:false speed:2 meeting:901 "
                                            "can-delete:false can-edit:true\n\t[GUEST plist:false privchat:false "
                                            "pubchat:false] otp:false\n\t[PHONE phone:0 voip:false options: 'Voip "
                                            "Toll' features: 'Mw1m' mod-pin: '")),
             qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("custom#: '+1 555 0103'")));
}

void TestSessionEditor::screenshot()
{
    CPlannedSession record = Stored();
    record.guestSeeParticipantList = true;
    Session editor(&record, false);
    editor.ShowOver(nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    // Leaves the event loop some time to paint before the picture is taken; the same is done after
    // switching to the own service.
    QTest::qWait(50);
    SessionsTest::screenshot(&editor, QStringLiteral("sessions-editor.png"));
    editor.Form().cmbSessionVoiceCustom->click();
    QTest::qWait(50);
    SessionsTest::screenshot(&editor, QStringLiteral("sessions-editor-own-service.png"));
}

KX_TEST_MAIN_ISOLATED(TestSessionEditor)
#include "tst_sessioneditor.moc"
