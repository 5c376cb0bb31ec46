// "Join a Meeting" and the guest prompt: the shared recent codes and last number, OK only for
// something to confirm, "clear" that only clears, and codes that could carry a SIP address refused
// before anything is dialled or remembered.
#include "sessions/accesscodefield.h"
#include "sessions/dialogbeguest.h"
#include "sessions/dialogguestprompt.h"

#include "sessionsfixture.h"

#include "core/services/settingsstore.h"
#include "tests/support/boxanswerer.h"
#include "tests/support/isolatedhome.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QMainWindow>

using namespace KX;
using namespace SessionsTest;

namespace {

// Both keys come from the field's own constants, so the values seeded here land in the entries the
// dialogs use, and a renamed key cannot leave the tests checking a stale one.
const QString kRecent = QLatin1String(AccessCodeField::kRecentKey);
const QString kLast = QLatin1String(AccessCodeField::kLastNumberKey);

// Reads the list through the field's own reader instead of the raw setting, so a check sees what
// the dialogs would offer.
QStringList Recent()
{
    return AccessCodeField::RecentCodes();
}

} // namespace

// Most tests seed the settings, build a dialog, run it modally through RunWhile() and check its
// state and the settings once the run has returned. Values seen while the dialog is open are
// copied into locals by the callback and checked afterwards.
class TestJoinDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void recentCodes_data();
    void recentCodes();
    void confirmRemembers();
    void clearOnlyClears();
    void refusedCodes_data();
    void refusedCodes();
    void cancelRestoresTheLastNumber();
    void downArrowOffersEveryCode();
    void joinDialogOkEnablement_data();
    void joinDialogOkEnablement();
    void guestPromptOkEnablement_data();
    void guestPromptOkEnablement();
    void guestPromptConfirms();
    void guestPromptCloseButtonCancels();
    void screenshots();

private:
    // Runs `exec` (a dialog's modal run) while `act` works on the shown dialog of type T.
    template <typename T>
    bool RunWhile(std::function<bool()> exec, std::function<void(T*)> act)
    {
        // Must be armed before exec(), which blocks until the dialog closes. For the same reason
        // `act` has to end the dialog itself, by OK, Cancel or close(), or the run never returns.
        whenShown<T>(act);
        return exec();
    }
};

void TestJoinDialogs::initTestCase()
{
    QCOMPARE(settingsOpenApplication(QStringLiteral("PanoptixTestJoinDialogs")), S_OK);
}

void TestJoinDialogs::init()
{
    // Qt Test calls init() before each test function and again for each data row, so no row sees a
    // code, number or name left by the one before.
    settingsRemove(kRecent);
    settingsRemove(kLast);
    settingsRemove(QStringLiteral("pref_acctAlias"));
    settingsRemove(QStringLiteral("pref_acctEMail"));
}

void TestJoinDialogs::recentCodes_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("code");
    // The result says whether a code was added, not whether the list changed: "clear" empties the
    // list and still gives S_FALSE.
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("after");

    QTest::newRow("newest first") << QStringList{"111", "222"} << "333" << int(S_OK)
                                  << QStringList{"333", "111", "222"};
    QTest::newRow("listed: order kept") << QStringList{"111", "222"} << "222" << int(S_FALSE)
                                        << QStringList{"111", "222"};
    // Duplicates are found without regard to case, and the spelling already listed stays.
    QTest::newRow("abc after ABC") << QStringList{"ABC"} << "abc" << int(S_FALSE) << QStringList{"ABC"};
    QTest::newRow("clear") << QStringList{"111", "222"} << "clear" << int(S_FALSE) << QStringList();
    // The command word, unlike the duplicate check, is case-sensitive: "Clear" is stored as an
    // ordinary code at the front.
    QTest::newRow("Clear is a code") << QStringList{"111"} << "Clear" << int(S_OK) << QStringList{"Clear", "111"};
    QTest::newRow("empty never listed") << QStringList{"111"} << "" << int(S_FALSE) << QStringList{"111"};
}

void TestJoinDialogs::recentCodes()
{
    QFETCH(QStringList, before);
    QFETCH(QString, code);
    settingsSetValue(kRecent, before);
    // Called without a dialog, so this covers the list rules alone. The list is read only after
    // the call, as the call is what changes it.
    QTEST(int(DialogBeGuest::AddRecentAccessCode(code)), "result");
    QTEST(Recent(), "after");
}

void TestJoinDialogs::confirmRemembers()
{
    settingsSetValue(kRecent, QStringList{"111"});
    DialogBeGuest dialog;
    const bool confirmed = RunWhile<DialogBeGuest>([&] { return dialog.Exec(); }, [](DialogBeGuest* shown) {
        // The blanks at both ends are trimmed before the code is stored, while * and # are
        // accepted: " 555*1# " becomes "555*1#". The field starts empty because init() removed the
        // last number.
        QTest::keyClicks(shown->Form().editAccessCode, QStringLiteral(" 555*1# "));
        shown->Form().btnOk->click();
    });
    QVERIFY(confirmed);
    QCOMPARE(dialog.AccessCode(), QStringLiteral("555*1#"));
    QCOMPARE(settingsGetString(kLast, QString(), false), QStringLiteral("555*1#"));
    QCOMPARE(Recent(), (QStringList{"555*1#", "111"}));
    // A completer exists only while the dialog runs.
    QVERIFY(!dialog.Form().editAccessCode->completer());
}

// "clear" empties the list and the field, and is neither confirmed nor remembered.
void TestJoinDialogs::clearOnlyClears()
{
    settingsSetValue(kRecent, QStringList{"111", "222"});
    settingsSetValue(kLast, QStringLiteral("222"));
    DialogBeGuest dialog;
    // Both flags start at the value that fails the checks below, so a callback that never ran
    // cannot pass for a correct dialog.
    bool stillOpen = false;
    bool okOffered = true;
    const bool confirmed = RunWhile<DialogBeGuest>([&] { return dialog.Exec(); }, [&](DialogBeGuest* shown) {
        // The constructor has filled in the stored "222", which would otherwise become part of the
        // typed text and hide the command word.
        shown->Form().editAccessCode->clear();
        QTest::keyClicks(shown->Form().editAccessCode, QStringLiteral("clear"));
        // This click empties the list and the field but leaves the dialog open with OK disabled,
        // so Cancel is needed to end the run.
        shown->Form().btnOk->click();
        stillOpen = shown->isVisible();
        okOffered = shown->Form().btnOk->isEnabled();
        shown->Form().btnCancel->click();
    });
    QVERIFY(!confirmed);
    QVERIFY(stillOpen);
    QVERIFY(!okOffered);
    QCOMPARE(Recent(), QStringList());
    QCOMPARE(settingsGetString(kLast, QString(), false), QStringLiteral("222"));

    // The guest prompt follows the same rule, and the main window receives nothing.
    settingsSetValue(kRecent, QStringList{"111"});
    SessionsTest::RecordingHost host;
    DialogGuestPrompt prompt(&host);
    // Set before Prepare(), because the prompt enables OK only when it has a name as well as a
    // code. Without one the click would do nothing and "111" would stay listed.
    settingsSetValue(QStringLiteral("pref_acctAlias"), QStringLiteral("Ann"));
    QVERIFY(!RunWhile<DialogGuestPrompt>([&] { return prompt.Prepare(QStringLiteral("clear")); },
                                         [&](DialogGuestPrompt* shown) {
                                             shown->Form().btnOk->click();
                                             stillOpen = shown->isVisible();
                                             shown->Form().btnCancel->click();
                                         }));
    QVERIFY(stillOpen);
    QCOMPARE(Recent(), QStringList());
}

void TestJoinDialogs::refusedCodes_data()
{
    QTest::addColumn<QString>("code");
    // In a SIP address the part after @ names the host, so such a code could send the call to
    // another server. The next rows cover the other characters with a meaning in that syntax.
    QTest::newRow("SIP address") << "123@evil.example";
    QTest::newRow("parameters") << "123;transport=tcp";
    QTest::newRow("headers") << "123?Route=x";
    QTest::newRow("angle brackets") << "<123>";
    QTest::newRow("scheme") << "sip:123";
    // Only blanks at the ends are trimmed; one between digits makes the code invalid.
    QTest::newRow("blank inside") << "12 34";
    // AddRecentAccessCode() itself takes letters, as the "ABC" rows above show, so this refusal
    // comes from the dialog's check on OK.
    QTest::newRow("letters") << "abc";
}

void TestJoinDialogs::refusedCodes()
{
    QFETCH(QString, code);
    // A known last number makes it visible if a refused code overwrites it.
    settingsSetValue(kLast, QStringLiteral("222"));
    DialogBeGuest dialog;
    QString message;
    bool stillOpen = false;
    const bool confirmed = RunWhile<DialogBeGuest>([&] { return dialog.Exec(); }, [&](DialogBeGuest* shown) {
        shown->SetAccessCode(code);
        // Armed before the click on OK, since that click brings up the message box that has to be
        // answered.
        KxTest::whenBoxShown([&](QMessageBox* box) {
            message = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        shown->Form().btnOk->click();
        stillOpen = shown->isVisible();
        shown->Form().btnCancel->click();
    });
    QVERIFY(!confirmed);
    QVERIFY(stillOpen);
    // Only the error number is compared, so the wording after it may change. A failure prints the
    // whole message.
    QVERIFY2(message.startsWith(QStringLiteral("E1010901: ")), qPrintable(message));
    QCOMPARE(settingsGetString(kLast, QString(), false), QStringLiteral("222"));
    QCOMPARE(Recent(), QStringList());
}

void TestJoinDialogs::cancelRestoresTheLastNumber()
{
    settingsSetValue(kLast, QStringLiteral("222"));
    DialogBeGuest dialog;
    // The constructor already loads the stored number, before the dialog is run.
    QCOMPARE(dialog.AccessCode(), QStringLiteral("222"));
    QVERIFY(!RunWhile<DialogBeGuest>([&] { return dialog.Exec(); }, [](DialogBeGuest* shown) {
        QTest::keyClicks(shown->Form().editAccessCode, QStringLiteral("999"));
        // The window's close button counts as Cancel.
        shown->close();
    }));
    // The typed 999 is dropped: after a cancelled run AccessCode() gives the stored number again,
    // not the text left in the field.
    QCOMPARE(dialog.AccessCode(), QStringLiteral("222"));
    QVERIFY(dialog.isHidden());
    QCOMPARE(Recent(), QStringList());
}

void TestJoinDialogs::downArrowOffersEveryCode()
{
    settingsSetValue(kRecent, QStringList{"555", "123", "124"});
    DialogBeGuest dialog;
    // No row count can be -1, so the final check fails if the callback never gets as far as
    // counting.
    int offered = -1;
    RunWhile<DialogBeGuest>([&] { return dialog.Exec(); }, [&](DialogBeGuest* shown) {
        KxLineEdit* field = shown->Form().editAccessCode;
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("12"));
        QCompleter* completer = field->completer();
        // Typing offers the codes that begin with the text; closed, Down brings every code back.
        QTRY_VERIFY(completer->popup()->isVisible());
        // "12" matches 123 and 124 but not 555.
        QCOMPARE(completer->completionModel()->rowCount(), 2);
        // With the popup open, Down would move through its rows, so it is closed to let the key
        // reach the field's own handling.
        completer->popup()->hide();
        QTest::keyClick(field, Qt::Key_Down);
        QTRY_VERIFY(completer->popup()->isVisible());
        offered = completer->completionModel()->rowCount();
        completer->popup()->hide();
        shown->Form().btnCancel->click();
    });
    // All three seeded codes are offered although the field still holds "12".
    QCOMPARE(offered, 3);
}

void TestJoinDialogs::joinDialogOkEnablement_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("nothing stored") << "" << "" << false;
    QTest::newRow("stored code") << "123" << "" << true;
    QTest::newRow("typed") << "" << "4" << true;
    // Blanks count as no code, in line with the trimming on confirmation.
    QTest::newRow("blanks only") << "" << "   " << false;
}

void TestJoinDialogs::joinDialogOkEnablement()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    // Has to precede the constructor, which reads the last number.
    settingsSetOrRemoveString(kLast, stored);
    DialogBeGuest dialog;
    bool enabled = false;
    RunWhile<DialogBeGuest>([&] { return dialog.Exec(); }, [&](DialogBeGuest* shown) {
        if (!typed.isEmpty())
            QTest::keyClicks(shown->Form().editAccessCode, typed);
        // Read before Return is pressed, because Return confirms and closes the dialog when there
        // is a code.
        enabled = shown->Form().btnOk->isEnabled();
        // An empty field is not confirmed, also by Return.
        QTest::keyClick(shown->Form().editAccessCode, Qt::Key_Return);
        // Still visible means Return was ignored, as in the rows without a code; Cancel then ends
        // the run.
        if (shown->isVisible())
            shown->Form().btnCancel->click();
    });
    QTEST(enabled, "enabled");
    QCOMPARE(Recent().contains(QString()), false);
}

void TestJoinDialogs::guestPromptOkEnablement_data()
{
    QTest::addColumn<QString>("alias");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("typedName");
    QTest::addColumn<bool>("enabled");
    // OK needs a name and a code together. The rows leave out one at a time, and a name of blanks
    // counts as missing.
    QTest::newRow("no stored name") << "" << "123" << "" << false;
    QTest::newRow("name typed") << "" << "123" << "Bo" << true;
    QTest::newRow("blanks as name") << "" << "123" << "   " << false;
    QTest::newRow("stored name") << "Ann" << "123" << "" << true;
    QTest::newRow("no code") << "Ann" << "" << "" << false;
}

void TestJoinDialogs::guestPromptOkEnablement()
{
    QFETCH(QString, alias);
    QFETCH(QString, code);
    QFETCH(QString, typedName);
    settingsSetOrRemoveString(QStringLiteral("pref_acctAlias"), alias);
    RecordingHost host;
    DialogGuestPrompt prompt(&host);
    bool enabled = false;
    RunWhile<DialogGuestPrompt>([&] { return prompt.Prepare(code); }, [&](DialogGuestPrompt* shown) {
        if (!typedName.isEmpty())
            QTest::keyClicks(shown->Form().editName, typedName);
        enabled = shown->Form().btnOk->isEnabled();
        shown->Form().btnCancel->click();
    });
    QTEST(enabled, "enabled");
}

void TestJoinDialogs::guestPromptConfirms()
{
    settingsSetValue(QStringLiteral("pref_acctAlias"), QStringLiteral("Ann"));
    settingsSetValue(QStringLiteral("pref_acctEMail"), QStringLiteral("ann@example.com"));
    RecordingHost host;
    DialogGuestPrompt prompt(&host);
    const bool confirmed = RunWhile<DialogGuestPrompt>([&] { return prompt.Prepare(QStringLiteral("777")); },
                                                       [](DialogGuestPrompt* shown) {
                                                           // End puts the cursor behind the stored "Ann", so
                                                           // typing " B. " gives "Ann B. ", which is trimmed to
                                                           // "Ann B." on confirmation.
                                                           QTest::keyClick(shown->Form().editName, Qt::Key_End);
                                                           QTest::keyClicks(shown->Form().editName, QStringLiteral(" B. "));
                                                           shown->Form().chkKeep->setChecked(true);
                                                           // Return in the name field clicks OK.
                                                           QTest::keyClick(shown->Form().editName, Qt::Key_Return);
                                                       });
    QVERIFY(confirmed);
    QCOMPARE(prompt.AccessCode(), QStringLiteral("777"));
    QCOMPARE(prompt.DisplayName(), QStringLiteral("Ann B."));
    QCOMPARE(prompt.EMail(), QStringLiteral("ann@example.com"));
    QVERIFY(prompt.IsFrequentGuest());
    // The prompt writes to the same last number and list as the join dialog, so a code confirmed
    // in one is offered in the other.
    QCOMPARE(settingsGetString(kLast, QString(), false), QStringLiteral("777"));
    QCOMPARE(Recent(), QStringList{"777"});
    // The whole list is compared, so any further call to the host, such as a dial, would fail
    // here.
    QCOMPARE(host.calls, QStringList{"SetHidden(0)"});
}

void TestJoinDialogs::guestPromptCloseButtonCancels()
{
    settingsSetValue(QStringLiteral("pref_acctAlias"), QStringLiteral("Ann"));
    settingsSetValue(kLast, QStringLiteral("222"));
    RecordingHost host;
    DialogGuestPrompt prompt(&host);
    QVERIFY(!RunWhile<DialogGuestPrompt>([&] { return prompt.Prepare(QStringLiteral("999")); },
                                         [](DialogGuestPrompt* shown) { shown->close(); }));
    // The 999 handed to Prepare() is given up on cancel, and the stored number is back.
    QCOMPARE(prompt.AccessCode(), QStringLiteral("222"));
    QVERIFY(prompt.isHidden());
    // The host gets this call on a cancelled prompt too, not only on a confirmed one.
    QVERIFY(host.calls.contains(QStringLiteral("SetHidden(0)")));
    QCOMPARE(Recent(), QStringList());
}

void TestJoinDialogs::screenshots()
{
    // Sample values fill the fields for the pictures. Nothing is compared here; the test only
    // saves one image of each dialog.
    settingsSetValue(kRecent, QStringList{"123456", "654321"});
    settingsSetValue(kLast, QStringLiteral("123456"));
    settingsSetValue(QStringLiteral("pref_acctAlias"), QStringLiteral("Ann O'Neil"));
    settingsSetValue(QStringLiteral("pref_acctEMail"), QStringLiteral("ann@example.com"));
    DialogBeGuest dialog;
    RunWhile<DialogBeGuest>([&] { return dialog.Exec(); }, [](DialogBeGuest* shown) {
        // Taken inside the callback, as the dialog is on screen only during its run.
        screenshot(shown, QStringLiteral("sessions-join-dialog.png"));
        shown->Form().btnCancel->click();
    });
    RecordingHost host;
    DialogGuestPrompt prompt(&host);
    RunWhile<DialogGuestPrompt>([&] { return prompt.Prepare(QStringLiteral("123456")); }, [](DialogGuestPrompt* shown) {
        screenshot(shown, QStringLiteral("sessions-guest-prompt.png"));
        shown->Form().btnCancel->click();
    });
}

KX_TEST_MAIN_ISOLATED(TestJoinDialogs)
#include "tst_joindialogs.moc"
