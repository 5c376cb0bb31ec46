// The call dialogs (transfer, call information, close prompt), the dialog and tool actions, the
// guest, playback, invitation and support actions, and the notices that stand in for balloons on
// a desktop without a status area.
#include "tests/mainwindow/pz4bed.h"
#include "tests/mainwindow/pz4suite.h"

#include "mainwindow/dialoghidewindow.h"
#include "mainwindow/dialoginfo.h"
#include "mainwindow/dialogtransfer.h"
#include "mainwindow/kxsystemtray.h"

#include "dialogs/dialoglinks.h"
#include "dialogs/support/dialogsupport.h"
#include "dialogs/login/kxsplashscreen.h"
#include "dialogs/invite/wizardinvite.h"
#include "panels/kxlineedit.h"
#include "prefs/pref.h"
#include "server/cactivesession.h"
#include "session/kxevent.h"
#include "sessions/dialogguestprompt.h"
#include "sessions/wizardhostsession.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>

struct Pz4TestAccess
{
    static void SetHostAccount(pz4* window, bool host) { window->accountInfo.isHost = host; }
    static void SetKeysHeld(pz4* window, bool shift, bool control)
    {
        window->shiftHeld = shift;
        window->controlHeld = control;
    }
};

namespace {

using KxTest::pollWhileTestRuns;

void screenshot(QWidget* widget, const QString& name)
{
    if (!qEnvironmentVariableIsSet("KX_SCREENSHOT_DIR"))
        return;
    QVERIFY(widget->grab().save(qEnvironmentVariable("KX_SCREENSHOT_DIR") + QLatin1Char('/') + name));
}

// The visible top-level widget of that class, or null.
template<typename T>
T* shown()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<T*>(widget); found && found->isVisible())
            return found;
    }
    return nullptr;
}

template<typename T>
int countShown()
{
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        count += qobject_cast<T*>(widget) && widget->isVisible() ? 1 : 0;
    return count;
}

// Types `text` into the transfer box once it shows and presses OK (or Cancel).
void answerTransfer(const QString& text, bool ok)
{
    pollWhileTestRuns([text, ok] {
        auto* dialog = shown<DialogTransfer>();
        if (!dialog)
            return false;
        dialog->Form().editTransferNumber->setText(text);
        (ok ? dialog->Form().btnOk : dialog->Form().btnCancel)->click();
        return true;
    });
}

// Counts the times a window of type T is hidden. Hidden and shown again in one go while it opens,
// a window may be withdrawn by the window manager and never show.
template<typename T>
class HideCounter : public QObject
{
public:
    HideCounter() { qApp->installEventFilter(this); }
    int hides = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && qobject_cast<T*>(watched))
            ++hides;
        return false;
    }
};

// Records the URLs the desktop is asked to open: the desktop's browser, named as the user's own.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    UrlCatcher()
    {
        qputenv("BROWSER", "url-catcher");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
    }
    ~UrlCatcher() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        qunsetenv("BROWSER");
    }
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

} // namespace

class TestPz4Dialogs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void serverErrorTexts_data();
    void serverErrorTexts();
    void transferRecentList_data();
    void transferRecentList();
    void transferHotKeyTransfersTheCall();
    void dialInTable_data();
    void dialInTable();
    void callInformation();
    void callInformationShowsItsTextsWhole_data();
    void callInformationShowsItsTextsWhole();
    void closePrompt_data();
    void closePrompt();
    void dialogActionsOpenOnce_data();
    void dialogActionsOpenOnce();
    void filesAreForHostAccounts();
    void guestPromptDials();
    void playbackByNumber();
    void invitationForTheCurrentMeeting();
    void supportPage_data();
    void supportPage();
    void balloonWithoutStatusArea();
    void dialogLinksReachTheWindow();
    void speakerPhoneIsOneSwitch();
    void cleanupTestCase() { m_bed.reset(); }

private:
    // Made on first use: the cases without a window go without the start-up. The rows of one
    // function share it (each puts back what it opened); the next function gets a new one.
    KxTest::Pz4Bed& bed()
    {
        if (m_bed && m_bedFunction != QTest::currentTestFunction())
            m_bed.reset();
        if (!m_bed) {
            m_bed = std::make_unique<KxTest::Pz4Bed>(true, true, QUrl(), KxTest::pz4App());
            m_bedFunction = QTest::currentTestFunction();
        }
        return *m_bed;
    }
    std::unique_ptr<KxTest::Pz4Bed> m_bed;
    QByteArray m_bedFunction;
};

void TestPz4Dialogs::init()
{
}

void TestPz4Dialogs::cleanup()
{
    // A function without rows and a failed row end the window; a row's own connections end
    // with the row.
    if (!QTest::currentDataTag() || QTest::currentTestFailed())
        m_bed.reset();
    if (m_bed)
        disconnect(m_bed->window, nullptr, this, nullptr);
    settingsRemove(QLatin1String(DialogTransfer::kRecentListKey));
    settingsRemove(QLatin1String(DialogTransfer::kLastNumberKey));
}

void TestPz4Dialogs::serverErrorTexts_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("text");
    QTest::newRow("time-out") << -1 << QStringLiteral("Connection timed out.");
    QTest::newRow("none") << 0 << QStringLiteral("No errors.");
    QTest::newRow("two blanks") << 421
                                << QStringLiteral("Invalid Credentials.  Please enter your username and password again.");
    QTest::newRow("not in the table") << 404 << QString();
}

void TestPz4Dialogs::serverErrorTexts()
{
    QFETCH(int, error);
    QTEST(ServerErrorText(error), "text");
}

// Each row: the numbers accepted one after another ("-x" cancels after typing x), then the
// recent list and the field's text for the next run.
void TestPz4Dialogs::transferRecentList_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QList<bool>>("returned");
    QTest::addColumn<QStringList>("recent");
    QTest::addColumn<QString>("nextField");
    QTest::newRow("newest first") << QStringList{"5551000", " 5552000 "} << QList<bool>{true, true}
                                  << QStringList{"5552000", "5551000"} << QStringLiteral("5552000");
    QTest::newRow("letter case counts once") << QStringList{"ABC", "abc"} << QList<bool>{true, true}
                                             << QStringList{"ABC"} << QStringLiteral("abc");
    QTest::newRow("clear only clears") << QStringList{"5551000", "clear"} << QList<bool>{true, false} << QStringList()
                                       << QStringLiteral("5551000");
    QTest::newRow("cancel restores") << QStringList{"5551000", "-5559999"} << QList<bool>{true, false}
                                     << QStringList{"5551000"} << QStringLiteral("5551000");
}

void TestPz4Dialogs::transferRecentList()
{
    QFETCH(QStringList, typed);
    QFETCH(QList<bool>, returned);
    DialogTransfer dialog(nullptr);
    QCOMPARE(dialog.Form().editTransferNumber->text(), QString());
    for (int i = 0; i < typed.size(); ++i) {
        const bool cancel = typed.at(i).startsWith(QLatin1Char('-'));
        answerTransfer(cancel ? typed.at(i).mid(1) : typed.at(i), !cancel);
        QCOMPARE(dialog.LoadRecentNumbers(), returned.at(i));
        QVERIFY(!dialog.isVisible());
    }
    QTEST(settingsGetValue(QLatin1String(DialogTransfer::kRecentListKey), QStringList(), false).toStringList(), "recent");
    // The field keeps what was typed; the number stored is trimmed.
    QTEST(dialog.Form().editTransferNumber->text().trimmed(), "nextField");
    QTEST(settingsGetString(QLatin1String(DialogTransfer::kLastNumberKey), QString(), false), "nextField");
}

void TestPz4Dialogs::transferHotKeyTransfersTheCall()
{
    bed().agent->callActive = true;
    QSignalSpy transfers(bed().phone, &pzphone::SignalVoipTransfer);
    pollWhileTestRuns([] {
        auto* dialog = shown<DialogTransfer>();
        if (!dialog)
            return false;
        screenshot(dialog, QStringLiteral("transfer.png"));
        dialog->Form().editTransferNumber->setText(QStringLiteral("5553000"));
        dialog->Form().btnOk->click();
        return true;
    });
    emit KxTest::pz4App()->SignalHotKey(5);
    QTRY_COMPARE(transfers.size(), 1);
    QCOMPARE(transfers.first().at(1).toString(), QStringLiteral("5553000"));
    QVERIFY(bed().window->GetTransferDialog());
}

void TestPz4Dialogs::dialInTable_data()
{
    QTest::addColumn<QString>("all");
    QTest::addColumn<QString>("custom");
    QTest::addColumn<QString>("backup");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("instruction");
    const QString dial = QStringLiteral("1) Dial Teleconference Number with Phone");
    QTest::newRow("toll free and a country")
        << QStringLiteral("8005550100:Toll Free;0205550100:United Kingdom;") << QString() << QString()
        << QStringLiteral("<tr><td>**Toll Free:</td> <td>8005550100</td></tr>"
                          "<tr><td>United Kingdom:</td> <td>0205550100</td></tr>")
        << dial;
    QTest::newRow("markup in a label is text") << QStringLiteral("5550100:<b>Main</b> & more") << QString() << QString()
                                               << QStringLiteral("<tr><td>&lt;b&gt;Main&lt;/b&gt; &amp; more:</td> "
                                                                 "<td>5550100</td></tr>")
                                               << dial;
    QTest::newRow("other shapes stay, escaped") << QStringLiteral("5550100;1:2:<i>") << QString() << QString()
                                                << QStringLiteral("55501001:2:&lt;i&gt;") << dial;
    QTest::newRow("backup number first") << QStringLiteral("5550100:Main") << QString() << QStringLiteral("5559999")
                                         << QStringLiteral("<tr><b>Emergency Backup Number:</b></tr><tr><b>5559999</b>"
                                                           "</tr><tr><td>Main:</td> <td>5550100</td></tr>")
                                         << dial;
    QTest::newRow("own number and PIN") << QString() << QStringLiteral("5550200") << QString()
                                        << QStringLiteral("<tr><td>Number:&nbsp;&nbsp;</td><td> 5550200</td></tr>"
                                                          "<tr><td>PIN:</td><td> 4321</td></tr>")
                                        << dial;
    QTest::newRow("neither") << QString() << QString() << QString() << QString()
                             << QStringLiteral("Please contact the host for audio options for the session.");
}

void TestPz4Dialogs::dialInTable()
{
    QFETCH(QString, all);
    QFETCH(QString, custom);
    QFETCH(QString, backup);
    QFETCH(QString, rows);
    CActiveSession session;
    session.calcAllDialIns = all;
    session.calcCustomDialIn = custom;
    session.calcGuestAc = QStringLiteral("4321");
    QString instruction;
    QCOMPARE(DialogInfo::BuildDialInText(session, backup, &instruction),
             QStringLiteral("<html><body><p align=\"left\"><table>") + rows
                 + QStringLiteral("</table></p></body></html>"));
    QTEST(instruction, "instruction");
}

void TestPz4Dialogs::callInformation()
{
    pz4* window = bed().window;
    window->SlotActionCallInfo();
    window->SlotActionCallInfo();
    QCOMPARE(countShown<DialogInfo>(), 1);
    DialogInfo* info = window->GetCallInfoDialog();
    QVERIFY(info && info->isVisible());
    CActiveSession session;
    session.calcAllDialIns = QStringLiteral("5550100:<b>Main</b>");
    info->SetSessionReader([&session] { return session; });

    // The title is the organiser's words: shown as written, never as markup.
    const QString title = KxTest::kMarkupName + QStringLiteral(" Weekly <review>");
    bed().store->SetSessionTitle(title);
    bed().store->SetSessionAccessCode(QStringLiteral("5551234"));
    emit bed().store->GetEvent()->SignalConnectedCall(true);
    QTRY_COMPARE(info->Form().editAccessCode->text(), QStringLiteral("5551234"));
    QTRY_COMPARE(info->Form().editTitle->text(), title);
    QCOMPARE(KxTest::shownText(info->Form().editTitle), title);
    QCOMPARE(info->Form().editAccessCode->textFormat(), Qt::PlainText);
    QTRY_VERIFY(info->Form().lblTeleconferencingNumbers->text().contains(QLatin1String("&lt;b&gt;Main")));

    // New numbers rebuild the table while the call runs.
    session.calcAllDialIns = QStringLiteral("5550300:Second");
    emit bed().store->GetEvent()->SignalSessionDialInNumbers(QStringLiteral("5550300"), QString());
    QTRY_VERIFY(info->Form().lblTeleconferencingNumbers->text().contains(QLatin1String("Second")));
    screenshot(info, QStringLiteral("callinfo.png"));

    BoxCollector boxes;
    info->Form().btnCopyAccessCode->click();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("5551234"));
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("Access Code was copied to the clipboard.")});

    emit bed().store->GetEvent()->SignalConnectedCall(false);
    QTRY_COMPARE(info->Form().lblTeleconferencingNumbers->text(), QString());
    // The language switch keeps what the window shows.
    window->Retranslate();
    QCOMPARE(info->Form().editAccessCode->text(), QStringLiteral("5551234"));
}

void TestPz4Dialogs::callInformationShowsItsTextsWhole_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("dialIns");
    QTest::newRow("numbers") << QStringLiteral("Weekly review") << QStringLiteral("8005550100:Toll Free;0205550100:United Kingdom;"
                                                                              "4930555010:Germany (Berlin, toll number)");
    QTest::newRow("long title") << QStringLiteral("Quarterly planning review of the regional sales teams with the "
                                                  "product and support departments, second session")
                                << QStringLiteral("0205550100:United Kingdom");
}

// Every text of the window is seen whole at the size it opens with: the instruction beside the
// numbers and a long meeting title too.
void TestPz4Dialogs::callInformationShowsItsTextsWhole()
{
    QFETCH(QString, title);
    QFETCH(QString, dialIns);
    pz4* window = bed().window;
    window->SlotActionCallInfo();
    DialogInfo* info = window->GetCallInfoDialog();
    QVERIFY(info);
    CActiveSession session;
    session.calcAllDialIns = dialIns;
    info->SetSessionReader([&session] { return session; });
    bed().store->SetSessionTitle(title);
    emit bed().store->GetEvent()->SignalConnectedCall(true);
    QTRY_COMPARE(info->Form().editTitle->text(), title);
    QCOMPARE(info->Form().lblNumber1->text(), QStringLiteral("1) Dial Teleconference Number with Phone"));
    QVERIFY(QTest::qWaitForWindowExposed(info));
    QApplication::processEvents();
    screenshot(info, QStringLiteral("callinfo-%1.png").arg(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'))));

    const QRect inside = info->rect();
    for (QLabel* label : info->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        const QRect place(label->mapTo(info, QPoint()), label->size());
        QVERIFY2(inside.contains(place), qPrintable(label->objectName()));
        const bool whole = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                             : label->sizeHint().width() <= label->width();
        QVERIFY2(whole, qPrintable(label->objectName() + QLatin1Char(' ') + label->text()));
    }
    emit bed().store->GetEvent()->SignalConnectedCall(false);
    info->hide();
}

void TestPz4Dialogs::closePrompt_data()
{
    QTest::addColumn<bool>("ask");
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("prompted");
    QTest::addColumn<bool>("exits");
    QTest::addColumn<int>("storedOption");
    // Without a status area hiding would leave no way back: the client quits instead.
    QTest::newRow("ask, exit") << true << 1 << QStringLiteral("btnExit") << true << true << 1;
    QTest::newRow("ask, hide without a tray") << true << 1 << QStringLiteral("btnHide") << true << true << 0;
    QTest::newRow("ask, escape stays") << true << 1 << QString() << true << false << 1;
    QTest::newRow("no asking, exit") << false << 1 << QString() << false << true << 1;
    QTest::newRow("no asking, hide without a tray") << false << 0 << QString() << false << true << 0;
}

// Closing the window to quit runs the exit action to its end: the process's exit routine, after
// the call was hung up; staying keeps the window and the process.
void TestPz4Dialogs::closePrompt()
{
    QFETCH(bool, ask);
    QFETCH(int, option);
    QFETCH(QString, button);
    QFETCH(bool, exits);
    pz4* window = bed().window;
    Pref::SetValue(QStringLiteral("pref_closeAsk"), ask, true);
    Pref::SetValue(QStringLiteral("pref_closeOption"), option, true);
    QStringList steps;
    pz4::SetExitRoutine([&steps] { steps << QStringLiteral("exit"); });
    pz4::SetQuitTimer([](int, std::function<void()> quit) { quit(); });
    const auto restore = qScopeGuard([this] {
        pz4::SetQuitTimer(nullptr);
        pz4::SetExitRoutine(nullptr);
        Pref::SetValue(QStringLiteral("pref_closeAsk"), true, true);
        Pref::SetValue(QStringLiteral("pref_closeOption"), 1, true);
        // A window that quit is done with: the next row gets a fresh one.
        if (m_bed && m_bed->window->IsQuitting())
            m_bed.reset();
    });
    connect(window, &pz4::SignalPXHangUp, this, [&steps] { steps << QStringLiteral("hang-up"); });
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    bool prompted = false;
    pollWhileTestRuns([&prompted, button] {
        auto* prompt = shown<DialogHideWindow>();
        if (!prompt)
            return false;
        prompted = true;
        screenshot(prompt, QStringLiteral("closeprompt.png"));
        if (button.isEmpty())
            prompt->reject();
        else
            prompt->findChild<QPushButton*>(button)->click();
        return true;
    });
    // The window never closes by itself: it stays, or the exit action ends the process.
    QVERIFY(!window->close());
    QTEST(prompted, "prompted");
    QTEST(Pref::GetInt(QStringLiteral("pref_closeOption")), "storedOption");
    QCOMPARE(steps, (exits ? QStringList{"hang-up", "exit"} : QStringList()));
    QCOMPARE(window->IsQuitting(), exits);
    QCOMPARE(window->isVisible(), !exits);
}

void TestPz4Dialogs::dialogActionsOpenOnce_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("className");
    QTest::newRow("call information") << QStringLiteral("SlotActionCallInfo()") << QStringLiteral("DialogInfo");
    QTest::newRow("support") << QStringLiteral("SlotActionSupport()") << QStringLiteral("DialogSupport");
    QTest::newRow("log window") << QStringLiteral("SlotActionShowLogWindow()") << QStringLiteral("LogWindow");
    QTest::newRow("welcome window") << QStringLiteral("SlotActionSplashScreen()") << QStringLiteral("KxSplashScreen");
    QTest::newRow("host wizard") << QStringLiteral("SlotActionHostSession()") << QStringLiteral("WizardHostSession");
    QTest::newRow("invitation wizard") << QStringLiteral("SlotActionInvite()") << QStringLiteral("WizardInvite");
}

// Opened twice, each dialog is on screen once: kept dialogs show again, wizards are replaced.
void TestPz4Dialogs::dialogActionsOpenOnce()
{
    QFETCH(QString, slot);
    QFETCH(QString, className);
    pz4* window = bed().window;
    const QByteArray signature = slot.toLatin1();
    const QByteArray name = signature.left(signature.indexOf('('));
    auto visibleOfClass = [&className] {
        QList<QWidget*> found;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && QLatin1String(widget->metaObject()->className()) == className)
                found << widget;
        }
        return found;
    };
    QVERIFY(visibleOfClass().isEmpty());
    for (int i = 0; i < 2; ++i) {
        QVERIFY(QMetaObject::invokeMethod(window, name.constData()));
        // The wizard replaced last time goes with the event loop.
        QTest::qWait(1);
    }
    QTRY_COMPARE(visibleOfClass().size(), 1);
    screenshot(visibleOfClass().first(), QStringLiteral("action-%1.png").arg(QString::fromLatin1(name)));
    for (QWidget* widget : visibleOfClass())
        widget->hide();
}

void TestPz4Dialogs::filesAreForHostAccounts()
{
    pz4* window = bed().window;
    Pz4TestAccess::SetHostAccount(window, false);
    window->SlotActionFiles();
    QVERIFY(!window->GetFilesDialog());
    Pz4TestAccess::SetHostAccount(window, true);
    window->SlotActionFiles();
    QVERIFY(window->GetFilesDialog());
    QTRY_VERIFY(window->GetFilesDialog()->isVisible());
    window->GetFilesDialog()->hide();
}

void TestPz4Dialogs::guestPromptDials()
{
    pz4* window = bed().window;
    window->SetGuestAccessCode(QStringLiteral("5557777"));
    // The dial goes nowhere here: the failure's question is answered.
    BoxCollector boxes;
    QSignalSpy calls(window, &pz4::SignalPXCallNow);
    QString offered;
    pollWhileTestRuns([&offered] {
        auto* prompt = shown<DialogGuestPrompt>();
        if (!prompt)
            return false;
        offered = prompt->AccessCode();
        prompt->Form().editName->clear();
        QTest::keyClicks(prompt->Form().editName, QStringLiteral("Guest One"));
        prompt->Form().btnOk->click();
        return true;
    });
    window->SlotGuestPrompt();
    QCOMPARE(offered, QStringLiteral("5557777"));
    QTRY_VERIFY(!calls.isEmpty());
    QCOMPARE(calls.first().at(0).toString(), QStringLiteral("5557777"));
    // A guest joins without voice until asked.
    QCOMPARE(calls.first().at(1).toBool(), false);
}

void TestPz4Dialogs::playbackByNumber()
{
    // A main view with the session options the playback goes through.
    m_bed.reset();
    m_bed = std::make_unique<KxTest::Pz4Bed>(
        true, true,
        QUrl::fromLocalFile(qEnvironmentVariable("KX_TEST_DATA") + QStringLiteral("/mainwindow/allobjects.qml")),
        KxTest::pz4App());
    m_bedFunction = QTest::currentTestFunction();
    pz4* window = bed().window;
    // The dial goes nowhere here: the failure's question is answered.
    BoxCollector boxes;
    QSignalSpy calls(window, &pz4::SignalPXCallNow);
    pollWhileTestRuns([] {
        auto* dialog = shown<QInputDialog>();
        if (!dialog)
            return false;
        dialog->setTextValue(QStringLiteral("12345678"));
        dialog->accept();
        return true;
    });
    window->SlotActionPlay_Recording();
    QTRY_VERIFY(!calls.isEmpty());
    QCOMPARE(calls.first().at(0).toString(), QStringLiteral("12345678"));

    // Cancelled, nothing starts.
    calls.clear();
    pollWhileTestRuns([] {
        auto* dialog = shown<QInputDialog>();
        if (!dialog)
            return false;
        dialog->reject();
        return true;
    });
    window->SlotActionPlay_Recording();
    QTest::qWait(50);
    QVERIFY(calls.isEmpty());
}

void TestPz4Dialogs::invitationForTheCurrentMeeting()
{
    pz4* window = bed().window;
    // Outside a meeting the wizard starts without one. It shows as it opens, without a hide between.
    HideCounter<WizardInvite> opening;
    window->SlotActionInvite();
    QPointer<WizardInvite> wizard = qobject_cast<WizardInvite*>(window->GetInviteWizard());
    QVERIFY(wizard);
    QVERIFY(wizard->isVisible());
    QCOMPARE(opening.hides, 0);
    QCOMPARE(wizard->accessCode(), QString());
    QCOMPARE(wizard->sessionDisplay(), QString());
    // The sessions host's call names the meeting; a second wizard replaces the first.
    window->NewInvitationWizard(QStringLiteral("\"Weekly\" (5551234)"), QStringLiteral("5551234"));
    auto* second = qobject_cast<WizardInvite*>(window->GetInviteWizard());
    QVERIFY(second);
    QTRY_VERIFY(wizard.isNull());
    QCOMPARE(second->accessCode(), QStringLiteral("5551234"));
    QCOMPARE(countShown<WizardInvite>(), 1);
    second->hide();
}

void TestPz4Dialogs::supportPage_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("page");
    QTest::newRow("service") << QStringLiteral("https://portal.example.com:8443")
                             << QStringLiteral("https://portal.example.com:8443/support");
    QTest::newRow("tech support host, any case") << QStringLiteral("https://WrenField.example.com:8443")
                                                 << QStringLiteral("https://wrenfield.example.com:8443/tech-support");
}

void TestPz4Dialogs::supportPage()
{
    QFETCH(QString, server);
    pz4* window = bed().window;
    Xps::Instance()->SetWebServerQUrl(QUrl(server));
    UrlCatcher catcher;
    window->SlotActionLiveSupport();
    QCOMPARE(catcher.opened.size(), 1);
    QTEST(catcher.opened.first().toString(), "page");
}

void TestPz4Dialogs::balloonWithoutStatusArea()
{
    QVERIFY(!KxSystemTray::IsAvailable());
    KxSystemTray* tray = bed().window->SystemTray();
    QVERIFY(tray);
    KxTest::LogCapture log;
    tray->ShowInfoMessage(QStringLiteral("Connected"), QStringLiteral("You are now Connected to your Data Session"));
    QVERIFY(tray->Notice());
    QTRY_VERIFY(tray->Notice()->isVisible());
    QCOMPARE(tray->Notice()->text(), QStringLiteral("You are now Connected to your Data Session"));
    QVERIFY(log.Lines().contains(QStringLiteral("Connected: You are now Connected to your Data Session.")));
    // The newer notice replaces the older one; OK closes it.
    QPointer<QMessageBox> first = tray->Notice();
    tray->ShowErrorMessage(QStringLiteral("Presenter Error"), QStringLiteral("Could not install the Presenter Module."));
    QTRY_VERIFY(first.isNull() || !first->isVisible());
    screenshot(tray->Notice(), QStringLiteral("notice.png"));
    tray->Notice()->button(QMessageBox::Ok)->click();
    QTRY_VERIFY(!tray->Notice());
    // Without a status area nothing could bring a hidden window back.
    QVERIFY(!tray->ContextMenu()->actions().first()->isVisible());

    // The window's connection news are such notices too.
    pz4* window = bed().window;
    window->SlotConnectedData(true, false, false);
    QTRY_VERIFY(tray->Notice() && tray->Notice()->isVisible());
    QCOMPARE(tray->Notice()->windowTitle(), QStringLiteral("Connected"));
    QCOMPARE(tray->Notice()->text(), QStringLiteral("You are now Connected to your Data Session"));
    window->SlotConnectedData(false, false, false);
    QTRY_COMPARE(tray->Notice() ? tray->Notice()->text() : QString(), QStringLiteral("Your Call is Disconnected"));
    tray->Notice()->button(QMessageBox::Ok)->click();
    QTRY_VERIFY(!tray->Notice());
}

// The support dialogs, the updater and the start windows reach the window through their links,
// which go with the window.
void TestPz4Dialogs::dialogLinksReachTheWindow()
{
    pz4* window = bed().window;
    QCOMPARE(DialogServices::dpiScale(), window->GetDpiScale());
    // Nothing connected: no question before closing.
    QVERIFY(DialogServices::confirmDisconnectAndClose());

    // The update balloon is the tray's; without a status area, its notice.
    KxSystemTray* tray = window->SystemTray();
    DialogServices::showUpdateMessage(QStringLiteral("New Update Available"),
                                      QStringLiteral("Downloading PZ5 version 9.9"));
    QVERIFY(tray->IsUpdateBalloon());
    QVERIFY(tray->Notice());
    QTRY_VERIFY(tray->Notice()->isVisible());
    QCOMPARE(tray->Notice()->text(), QStringLiteral("Downloading PZ5 version 9.9"));
    tray->Notice()->button(QMessageBox::Ok)->click();
    QTRY_VERIFY(!tray->Notice());

    // The check-for-update action's modifier flags, each cleared alone.
    Pz4TestAccess::SetKeysHeld(window, true, true);
    DialogServices::clearShiftFlag();
    QVERIFY(!window->IsShiftHeld());
    QVERIFY(window->IsControlHeld());
    DialogServices::clearCommandFlag();
    QVERIFY(!window->IsControlHeld());

    // The login window's exit is the window's own: it quits through the window's exit routine.
    int exits = 0;
    pz4::SetExitRoutine([&exits] { ++exits; });
    DialogServices::exitAction();
    QVERIFY(!window->isVisible());
    QTRY_COMPARE(exits, 1);
    pz4::SetExitRoutine(nullptr);

    m_bed.reset();
    QVERIFY(!dialogLinks().exitAction);
    QVERIFY(!dialogLinks().showUpdateMessage);
}

// The preferences' speaker-phone button and the window's speaker-phone entry are one switch,
// with the entry's icon following.
void TestPz4Dialogs::speakerPhoneIsOneSwitch()
{
    QAction* entry = bed().ui().actionSpeakerPhone;
    Setup* setup = Setup::Instance();
    QVERIFY(setup && entry);
    const bool before = entry->isChecked();
    const qint64 iconBefore = entry->icon().cacheKey();
    setup->toggledSpeakerPhoneButton();
    QCOMPARE(entry->isChecked(), !before);
    QVERIFY(entry->icon().cacheKey() != iconBefore);
    setup->toggledSpeakerPhoneButton();
    QCOMPARE(entry->isChecked(), before);
}

int main(int argc, char** argv)
{
    return KxTest::runPz4Suite<TestPz4Dialogs>(argc, argv);
}

#include "tst_pz4dialogs.moc"
