// The account reply and the switch of automatic remote-support mode outside a call.
#include "tests/mainwindow/pz4bed.h"

#include "tests/dialogs/delayednotice.h"
#include "tests/support/isolatedhome.h"

#include "dialogs/files/dialogfilesguest.h"
#include "dialogs/login/kxsplashscreen.h"
#include "prefs/setup.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>

using namespace KxTest;

namespace {

// Fills each new modal form of line edits in order with the next answer and presses OK, or Cancel
// for an empty answer; records the echo modes it met.
class FormAnswerer
{
public:
    QList<QLineEdit::EchoMode> echoes;

    explicit FormAnswerer(QList<QStringList> answers)
        : m_answers(std::move(answers))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || dialog == m_last || !dialog->isVisible() || qobject_cast<QMessageBox*>(dialog)
                || m_answers.isEmpty())
                return;
            m_last = dialog;
            const QStringList texts = m_answers.takeFirst();
            if (texts.isEmpty()) {
                dialog->reject();
                return;
            }
            const auto edits = dialog->findChildren<QLineEdit*>();
            for (int i = 0; i < edits.size() && i < texts.size(); ++i) {
                edits.at(i)->setText(texts.at(i));
                echoes << edits.at(i)->echoMode();
            }
            dialog->accept();
        });
        m_timer.start();
    }

private:
    QList<QStringList> m_answers;
    QTimer m_timer;
    QPointer<QDialog> m_last;
};

} // namespace

class TestPz4Account : public QObject
{
    Q_OBJECT

private slots:
    // A name of its own: suites running side by side share one Secret Service.
    void initTestCase() { QCOMPARE(settingsOpenApplication(QStringLiteral("PanoptixTestPz4Account")), KX::S_OK); }

    void replyOfAStaffVoiceAccount();
    void fileMenuOffersTheNextStep();
    void noticeIsPlainText();
    void replyShowsVoiceEditionAndWelcome();
    void guestAccountOpensItsFileManager();
    void autoSupportOutsideACall_data();
    void autoSupportOutsideACall();
};

void TestPz4Account::replyOfAStaffVoiceAccount()
{
    Pz4Bed bed;
    BoxCollector boxes;
    settingsSetValue(QStringLiteral("pref_locationDescription"), QStringLiteral("kluvtest:10.0.0.9"));
    settingsRemove(QStringLiteral("custom_dataIp"));
    CAccountInfo account;
    account.validated = true;
    account.st = true;
    account.voipEnabled = true;
    account.voipCallerId = QStringLiteral("5551234");
    bed.phone->SetOutgoingAccount(false);
    QSignalSpy validation(bed.window, &pz4::SignalAccountValidation);
    bed.window->SlotXpsAccountInfo(account);
    bed.window->SlotXpsAccountInfo(account);

    QCOMPARE(validation.count(), 2);
    QCOMPARE(bed.window->StatusText(), QStringLiteral("My Number: 5551234"));
    QVERIFY(bed.ui().actionEnterLoginCredentials->isVisible());
    QCOMPARE(bed.ui().menuHelp->actions().count(bed.ui().actionFiles), 1);
    // The location test hook exists only in a build with the session test shortcuts.
    QStringList texts;
    for (QAction* action : bed.ui().menuHelp->actions())
        texts << action->text();
#ifdef KX_SESSION_TEST_SHORTCUTS
    QCOMPARE(texts.count(QStringLiteral("PZ LOCAL TEST CALL")), 1);
#else
    QCOMPARE(texts.count(QStringLiteral("PZ LOCAL TEST CALL")), 0);
    QCOMPARE(settingsGetString(QStringLiteral("custom_dataIp"), QString(), false), QString());
#endif

    // A reply during a call leaves the call's status text alone.
    bed.window->SlotConnectedCall(true);
    bed.store->SetConnected(callId("own"), QString(), PanoptixClient::kDataChannel, true, true, true);
    const QString inCall = bed.window->StatusText();
    bed.window->SlotXpsAccountInfo(account);
    QCOMPARE(bed.window->StatusText(), inCall);
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join('|')));
}

namespace {

// The entries the File menu shows when it opens.
QStringList ShownFileEntries(const Ui::pz4Class& ui)
{
    QMenu* menu = ui.menuOptions;
    menu->popup(QPoint(0, 0));
    QStringList shown;
    if (QTest::qWaitForWindowExposed(menu)) {
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator() && menu->actionGeometry(action).isValid())
                shown << action->text();
        }
    }
    menu->hide();
    return shown;
}

} // namespace

// Signing out is offered only to a user who is signed in; going online again whenever the service
// has not signed anybody in (refused, out of reach, or no account given).
void TestPz4Account::fileMenuOffersTheNextStep()
{
    Pz4Bed bed;
    const QString logout = QStringLiteral("Logout");
    const QString goOnline = QStringLiteral("Go Online");
    // Start-up found no account to sign in.
    QStringList shown = ShownFileEntries(bed.ui());
    QVERIFY2(!shown.contains(logout) && shown.contains(goOnline), qPrintable(shown.join('|')));

    CAccountInfo account;
    bed.window->SlotXpsAccountInfo(account);
    shown = ShownFileEntries(bed.ui());
    QVERIFY2(!shown.contains(logout) && shown.contains(goOnline), qPrintable(shown.join('|')));

    account.validated = true;
    bed.window->SlotXpsAccountInfo(account);
    shown = ShownFileEntries(bed.ui());
    QVERIFY2(shown.contains(logout) && !shown.contains(goOnline), qPrintable(shown.join('|')));

    account.validated = false;
    bed.window->SlotXpsAccountInfo(account);
    shown = ShownFileEntries(bed.ui());
    QVERIFY2(!shown.contains(logout) && shown.contains(goOnline), qPrintable(shown.join('|')));
}

void TestPz4Account::noticeIsPlainText()
{
    Pz4Bed bed;
    CAccountInfo account;
    account.validated = true;
    account.msg = QStringLiteral("<img src=x><b>Maintenance</b> tonight & tomorrow");
    KxTest::DelayedNotice seen;
    KxTest::whenNoticeShown(seen);
    bed.window->SlotXpsAccountInfo(account);
    QTRY_COMPARE(seen.text, account.msg);
    QVERIFY(seen.plainText);
    QCOMPARE(seen.title, QStringLiteral("Important Notice"));
    QCOMPARE(seen.button, QStringLiteral("OK (5)"));
    QVERIFY(!seen.okAtFirst);
}

// The reply brings the Tools menu's voice entry in line with the voice switch (no stale "Enable
// VoIP" that would switch a running voice off), applies the edition and opens the welcome page
// once when "Show At Start" is checked.
void TestPz4Account::replyShowsVoiceEditionAndWelcome()
{
    Pz4Bed bed;
    BoxCollector boxes;
    auto* welcome = qobject_cast<KxSplashScreen*>(bed.window->GetSplashScreen());
    QVERIFY(welcome);
    welcome->setShowAtStart(true);
    QVERIFY(!welcome->isVisible());
    Setup::SetEnablePhone(true, true);
    bed.ui().actionPhone->setVisible(false);
    bed.ui().actionEnableVoip->setText(QStringLiteral("stale"));
    CAccountInfo account;
    account.validated = true;
    account.isHost = true;
    bed.window->SlotXpsAccountInfo(account);
    QCOMPARE(bed.ui().actionEnableVoip->text(), QStringLiteral("Disable &VoIP"));
    QVERIFY(bed.ui().actionEnableVoip->isVisible());
    QVERIFY(bed.ui().actionEnableVoip->isEnabled());
    QVERIFY(bed.ui().actionPhone->isVisible());
    QTRY_VERIFY(welcome->isVisible());
    welcome->close();
    // Shown once: the next reply leaves it closed.
    bed.window->SlotXpsAccountInfo(account);
    QVERIFY(!welcome->isVisible());

    // While a call is up the entry cannot switch voice; it can again once the call ended.
    bed.agent->callActive = true;
    bed.window->SlotConnectedCall(true);
    QVERIFY(!bed.ui().actionEnableVoip->isEnabled());
    QCOMPARE(bed.ui().actionEnableVoip->text(), QStringLiteral("Disable &VoIP"));
    bed.agent->callActive = false;
    bed.window->SlotConnectedCall(false);
    QVERIFY(bed.ui().actionEnableVoip->isEnabled());
}

// A signed-in guest account finds Files in its Help menu, and it opens the guest file manager;
// without an account the entry opens nothing.
void TestPz4Account::guestAccountOpensItsFileManager()
{
    Pz4Bed bed;
    BoxCollector boxes;
    bed.ui().actionFiles->trigger();
    QVERIFY(!bed.window->GetGuestFilesDialog());
    CAccountInfo account;
    account.validated = true;
    account.isHost = false;
    bed.window->SlotXpsAccountInfo(account);
    QVERIFY(bed.ui().menuHelp->actions().contains(bed.ui().actionFiles));
    bed.ui().actionFiles->trigger();
    auto* files = qobject_cast<DialogFilesGuest*>(bed.window->GetGuestFilesDialog());
    QVERIFY(files);
    QTRY_VERIFY(files->isVisible());
    QVERIFY(!bed.window->GetFilesDialog());
    files->close();
}

void TestPz4Account::autoSupportOutsideACall_data()
{
    QTest::addColumn<QList<QStringList>>("answers"); // one form each; empty: cancel
    QTest::addColumn<int>("warnings");
    QTest::addColumn<bool>("modeOn");
    QTest::addColumn<QStringList>("dialled");

    QTest::newRow("code and PIN") << QList<QStringList>{{"123456789", "73x91"}} << 0 << true
                                  << QStringList{"123456789 1"};
    QTest::newRow("short code") << QList<QStringList>{{"1234", "73x91"}} << 0 << true << QStringList();
    QTest::newRow("short PIN, then cancel")
        << QList<QStringList>{{"123456789", "739"}, {}} << 1 << false << QStringList();
    QTest::newRow("short PIN, then a good one")
        << QList<QStringList>{{"123456789", "739"}, {"123456789", "73x91"}} << 1 << true
        << QStringList{"123456789 1"};
}

void TestPz4Account::autoSupportOutsideACall()
{
    QFETCH(QList<QStringList>, answers);
    QFETCH(int, warnings);
    QFETCH(bool, modeOn);
    QFETCH(QStringList, dialled);

    settingsRemoveEncoded(QStringLiteral("pref_autoRemotePin"));
    Pz4Bed bed;
    CAccountInfo account;
    account.validated = true;
    bed.window->SlotXpsAccountInfo(account);
    QSignalSpy callNow(bed.window, &pz4::SignalPXCallNow);
    BoxCollector boxes;
    FormAnswerer forms(answers);
    bed.ui().actionAuto_Support_Mode->setChecked(true);
    bed.window->SlotActionAuto_Support_Mode();

    QCOMPARE(boxes.texts.size(), warnings);
    if (warnings) {
        QVERIFY(boxes.texts.first().startsWith(QLatin1String("Automatic Remote Support NOT Enabled")));
        // The user is to type a longer PIN: a warning, no question and no failure.
        QCOMPARE(boxes.icons.first(), int(QMessageBox::Warning));
    }
    QCOMPARE(bed.ui().actionAuto_Support_Mode->isChecked(), modeOn);
    QStringList calls;
    for (const QList<QVariant>& args : callNow)
        calls << QStringLiteral("%1 %2").arg(args.at(0).toString()).arg(args.at(1).toBool());
    QCOMPARE(calls, dialled);
    // The PIN is typed unseen and kept only in the secret store.
    QVERIFY(forms.echoes.contains(QLineEdit::Password));
    QVERIFY(!settingsGetValue(QStringLiteral("pref_autoRemotePin"), QVariant(), false).isValid());
    QCOMPARE(pz4::ReadAutoRemotePin(), dialled.isEmpty() ? QString() : QStringLiteral("73x91"));
}

KX_TEST_MAIN_ISOLATED(TestPz4Account)
#include "tst_pz4account.moc"
