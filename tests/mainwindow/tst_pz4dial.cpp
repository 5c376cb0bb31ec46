// The dial routine: its gates, configuration texts by source, the hold before the account reply,
// the ad-hoc room, voice-only calls and sessions, the support letter; the recent numbers.
#include "tests/mainwindow/pz4bed.h"

#include "panels/kxlineedit.h"
#include "prefs/options.h"
#include "sessions/sessiontableview.h"
#include "dialogs/login/login.h"
#include "sessions/dialogbeguest.h"
#include "ui_dialogbeguest.h"

#include "tests/support/isolatedhome.h"

#include <QAbstractItemModel>
#include <QCompleter>
#include <QLineEdit>
#include <QStackedWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

using namespace KxTest;
using Source = pz4::DialSource;

namespace {

// A host's: accounts that are not hosts always have voice on, so only a host can switch the
// telephone off.
CAccountInfo validAccount()
{
    CAccountInfo account;
    account.validated = true;
    account.isHost = true;
    account.username = QStringLiteral("ann@example.com");
    account.alias = QStringLiteral("Ann");
    return account;
}

QStringList calls(const QSignalSpy& spy)
{
    QStringList out;
    for (const QList<QVariant>& args : spy)
        out << QStringLiteral("%1 %2").arg(args.at(0).toString()).arg(args.at(1).toBool());
    return out;
}

} // namespace

Q_DECLARE_METATYPE(pz4::DialSource)

class TestPz4Dial : public QObject
{
    Q_OBJECT

private slots:
    // A name of its own: suites running side by side share one Secret Service.
    void initTestCase() { QCOMPARE(settingsOpenApplication(QStringLiteral("PanoptixTestPz4Dial")), KX::S_OK); }
    void init()
    {
        // One window at a time: the config rows' window goes before another test makes its own.
        if (QLatin1String(QTest::currentTestFunction()) != QLatin1String("configTextsBySource"))
            configBed.reset();
        Options::Reset();
        settingsRemove(QStringLiteral("custom_dataIp"));
        settingsRemove(QStringLiteral("dockPzphoneRecentDialList"));
    }

    // First: a window of a process in which no test has yet answered the offline question; after
    // one, a new window no longer holds its dials (not yet understood).
    void heldUntilTheAccountReply();
    void gates_data();
    void gates();
    void configTextsBySource_data();
    void configTextsBySource();
    void linkCannotConfigure();
    void linksInOneMoment();
    void adhocRoom();
    void supportLetterAskedForEverySource_data();
    void supportLetterAskedForEverySource();
    void secondSessionRefusedAloud();
    void recentNumbers();
    void sessionClientDialsThroughThePhone();
    void joinOffersTheChosenSession();
    void cleanup()
    {
        if (QTest::currentTestFailed())
            configBed.reset();
    }
    void cleanupTestCase() { configBed.reset(); }

private:
    // The window the config rows share: none of them dials, each types its own text.
    std::unique_ptr<Pz4Bed> configBed;
};

void TestPz4Dial::gates_data()
{
    QTest::addColumn<bool>("phoneUp");
    QTest::addColumn<bool>("mustUpdate");
    QTest::addColumn<bool>("phoneEnabled");
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("voice");
    QTest::addColumn<bool>("data");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("sessionCalls");
    QTest::addColumn<QStringList>("voiceCalls");
    // The stack reported that it cannot start in this run (its module did not load).
    QTest::addColumn<bool>("stackFailed");

    const QString code = QStringLiteral("123456789");
    QTest::newRow("update pending") << true << true << true << code << true << true << "E3010701: " << QStringList()
                                    << QStringList() << false;
    QTest::newRow("voice stack down") << false << false << true << code << true << true << "E9010602: "
                                      << QStringList() << QStringList() << false;
    QTest::newRow("voice stack down, data only")
        << false << false << true << code << false << true << QString() << QStringList{code + " 0"} << QStringList() << false;
    QTest::newRow("session with voice") << true << false << true << code << true << true << QString()
                                        << QStringList{code + " 1"} << QStringList() << false;
    QTest::newRow("session, telephone off") << true << false << false << code << true << true << QString()
                                            << QStringList{code + " 0"} << QStringList() << false;
    QTest::newRow("voice only") << true << false << true << "8500" << true << false << QString() << QStringList()
                                << QStringList{"8500"} << false;
    QTest::newRow("voice only, telephone off")
        << true << false << false << "8500" << true << false << "E9010602: " << QStringList() << QStringList() << false;
    QTest::newRow("voice module failed: joins without voice")
        << false << false << true << code << true << true << QString() << QStringList{code + " 0"} << QStringList()
        << true;
    QTest::newRow("voice module failed, voice only")
        << false << false << true << "8500" << true << false << "E9010602: " << QStringList() << QStringList() << true;
}

void TestPz4Dial::gates()
{
    QFETCH(bool, phoneUp);
    QFETCH(bool, mustUpdate);
    QFETCH(bool, phoneEnabled);
    QFETCH(QString, number);
    QFETCH(bool, voice);
    QFETCH(bool, data);
    QFETCH(QString, box);
    QFETCH(QStringList, sessionCalls);
    QFETCH(QStringList, voiceCalls);
    QFETCH(bool, stackFailed);

    Pz4Bed bed(phoneUp);
    if (stackFailed) {
        emit bed.agent->SignalVoipErrorEvent(QStringLiteral("failed_to_init"), QString());
        QTRY_VERIFY(bed.phone->VoiceFailed());
    }
    Setup::SetEnablePhone(phoneEnabled, true);
    updateSessionLinks([mustUpdate](SessionLinks& links) { links.mustUpdate = [mustUpdate] { return mustUpdate; }; });
    bed.window->SlotXpsAccountInfo(validAccount());
    QSignalSpy callNow(bed.window, &pz4::SignalPXCallNow);
    BoxCollector boxes;
    // Its caller learns whether the dial went on or was refused.
    QCOMPARE(bed.window->Dial(number, voice, data, true, Source::Local), box.isEmpty());

    // A refusal is shown, not waited for.
    QTRY_COMPARE(boxes.texts.size(), box.isEmpty() ? 0 : 1);
    if (!box.isEmpty())
        QVERIFY2(boxes.texts.first().startsWith(box), qPrintable(boxes.texts.first()));
    QCOMPARE(calls(callNow), sessionCalls);
    QTRY_COMPARE(bed.agent ? bed.agent->dialled : QStringList(), voiceCalls);
    QCOMPARE(boxes.texts.size(), box.isEmpty() ? 0 : 1);
    // A refused dial leaves the number where the user typed it and the dial button usable.
    if (!box.isEmpty())
        QVERIFY(bed.ui().btnDial->isEnabled());
}

void TestPz4Dial::configTextsBySource_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<pz4::DialSource>("source");
    QTest::addColumn<QString>("dataIp");
    QTest::addColumn<bool>("refusalLogged");

    QTest::newRow("c= typed") << "c=dataip|10.9.8.7" << Source::Local << "10.9.8.7" << false;
    QTest::newRow("C: typed") << "C:dataip|10.9.8.6" << Source::Local << "10.9.8.6" << false;
    QTest::newRow("c= from outside") << "c=dataip|10.9.8.7" << Source::Outside << QString() << true;
    QTest::newRow("config from outside") << "CoNfIgabc" << Source::Outside << QString() << true;
}

void TestPz4Dial::configTextsBySource()
{
    QFETCH(QString, text);
    QFETCH(pz4::DialSource, source);
    QFETCH(QString, dataIp);
    QFETCH(bool, refusalLogged);

    if (!configBed)
        configBed = std::make_unique<Pz4Bed>();
    Pz4Bed& bed = *configBed;
    bed.window->SlotXpsAccountInfo(validAccount());
    QSignalSpy callNow(bed.window, &pz4::SignalPXCallNow);
    BoxCollector boxes;
    bed.ui().editNumber->setText(text);
    LogCapture log;
    bed.window->Dial(text, true, true, true, source);

    QCOMPARE(settingsGetString(QStringLiteral("custom_dataIp"), QString(), false), dataIp);
    QCOMPARE(log.Lines().filter(QStringLiteral("from outside refused")).size(), refusalLogged ? 1 : 0);
    QCOMPARE(callNow.count(), 0);
    if (refusalLogged)
        QCOMPARE(boxes.texts, QStringList());
    // Applied, the text leaves the field; refused, it stays for the user to see.
    QCOMPARE(bed.ui().editNumber->text().isEmpty(), !refusalLogged);
}

// A link handed over by another process dials its access code and nothing else.
void TestPz4Dial::linkCannotConfigure()
{
    // The bed has no service to look a code up at: its offline question is answered Ignore, as a
    // Retry would dial again.
    BoxCollector boxes(QMessageBox::Ignore);
    Pz4Bed bed;
    bed.window->SlotXpsAccountInfo(validAccount());
    QSignalSpy callNow(bed.window, &pz4::SignalPXCallNow);
    LogCapture log;
    bed.window->SlotBrowserDial(QStringLiteral("panoptix:c=dataip|10.1.1.1"));
    QTest::qWait(5 * pz4::kDialNowMs);
    QCOMPARE(settingsGetString(QStringLiteral("custom_dataIp"), QString(), false), QString());
    QCOMPARE(callNow.count(), 0);

    bed.window->SlotBrowserDial(QStringLiteral("panoptix:123456789"));
    QTRY_COMPARE(calls(callNow), QStringList{"123456789 1"});
    QCOMPARE(bed.ui().editNumber->text(), QStringLiteral("123456789"));
}

// Two links in one moment: the code of the last is dialled once and stays in the field.
void TestPz4Dial::linksInOneMoment()
{
    BoxCollector boxes(QMessageBox::Ignore);
    Pz4Bed bed;
    bed.window->SlotXpsAccountInfo(validAccount());
    QSignalSpy callNow(bed.window, &pz4::SignalPXCallNow);
    bed.window->SlotBrowserDial(QStringLiteral("panoptix:c=dataip|10.1.1.1"));
    bed.window->SlotBrowserDial(QStringLiteral("panoptix:123456789"));
    QTRY_COMPARE(calls(callNow), QStringList{"123456789 1"});
    QTest::qWait(5 * pz4::kDialNowMs);
    QCOMPARE(calls(callNow), QStringList{"123456789 1"});
    QCOMPARE(bed.ui().editNumber->text(), QStringLiteral("123456789"));
}

void TestPz4Dial::heldUntilTheAccountReply()
{
    // The bed has no service to look a code up at: its offline question is answered Ignore, as a
    // Retry would dial again.
    BoxCollector boxes(QMessageBox::Ignore);
    Pz4Bed bed(true, true, QUrl(), nullptr, false);
    QSignalSpy callNow(bed.window, &pz4::SignalPXCallNow);
    bed.window->Dial(QStringLiteral("111111111"), true, true, true, Source::Local);
    bed.window->Dial(QStringLiteral("222222222"), true, true, true, Source::Local);
    QCOMPARE(callNow.count(), 0);
    QVERIFY(bed.agent->sounds.isEmpty());

    CAccountInfo refused;
    bed.window->SlotXpsAccountInfo(refused);
    QCOMPARE(calls(callNow), QStringList{"222222222 1"});
    bed.window->SlotXpsAccountInfo(validAccount());
    QCOMPARE(callNow.count(), 1);
}

void TestPz4Dial::adhocRoom()
{
    // The bed has no service to look a code up at: its offline question is answered Ignore, as a
    // Retry would dial again.
    BoxCollector boxes(QMessageBox::Ignore);
    Pz4Bed bed;
    bed.window->SlotXpsAccountInfo(validAccount());
    QSignalSpy callNow(bed.window, &pz4::SignalPXCallNow);
    bed.window->Dial(QStringLiteral("HoSt"), true, true, true, Source::Local);
    QCOMPARE(callNow.count(), 0);
    QVERIFY(bed.ui().btnDial->isEnabled());

    CPlannedSession other;
    other.name = QStringLiteral("Weekly");
    other.accessCode = QStringLiteral("333333333");
    CPlannedSession adhoc;
    adhoc.name = QStringLiteral("Adhoc Meeting");
    adhoc.accessCode = QStringLiteral("555111222");
    bed.ui().listSessions->SetSessions({other});
    bed.window->SlotUpdatePlannedSessions();
    QCOMPARE(callNow.count(), 0);

    bed.ui().listSessions->SetSessions({other, adhoc});
    bed.window->SlotUpdatePlannedSessions();
    QCOMPARE(calls(callNow), QStringList{"555111222 1"});
    QCOMPARE(bed.ui().editNumber->text(), QStringLiteral("555111222"));
    bed.window->SlotUpdatePlannedSessions();
    QCOMPARE(callNow.count(), 1);
}

void TestPz4Dial::supportLetterAskedForEverySource_data()
{
    QTest::addColumn<bool>("commandLine");
    QTest::addColumn<bool>("agree");
    QTest::newRow("command line, yes") << true << true;
    QTest::newRow("command line, no") << true << false;
    QTest::newRow("link, yes") << false << true;
    QTest::newRow("link, no") << false << false;
}

void TestPz4Dial::supportLetterAskedForEverySource()
{
    QFETCH(bool, commandLine);
    QFETCH(bool, agree);
    Pz4Bed bed;
    bed.window->SlotXpsAccountInfo(validAccount());
    Options::SetOptions(QStringLiteral("s"), commandLine ? Options::Source::CommandLine : Options::Source::Link);
    QSignalSpy callNow(bed.window, &pz4::SignalPXCallNow);
    BoxCollector boxes(agree ? QMessageBox::Yes : QMessageBox::No);
    bed.window->Dial(QStringLiteral("123456789"), true, true, true, Source::Local);

    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY(boxes.texts.first().startsWith(QLatin1String("Enter Slave Mode?")));
    QCOMPARE(callNow.count(), agree ? 1 : 0);
    QCOMPARE(bed.ui().btnDial->isEnabled(), !agree);
}

// The session client drops a second session without a word; the user must hear why.
void TestPz4Dial::secondSessionRefusedAloud()
{
    Pz4Bed bed;
    bed.window->SlotXpsAccountInfo(validAccount());
    bed.client()->QEventConnected(callId("own"), true);
    QSignalSpy callNow(bed.window, &pz4::SignalPXCallNow);
    // A link or the portal page dials too: the refusal is shown and the dial returns.
    const KxTest::OpenedDialog opened = KxTest::dialogOpenedBy(
        [&bed] { bed.window->Dial(QStringLiteral("123456789"), true, true, true, Source::Outside); });
    QVERIFY2(!opened.waitedInside, "the dial waited for its refusal");
    QCOMPARE(callNow.count(), 0);
    auto* box = qobject_cast<QMessageBox*>(opened.dialog.data());
    QVERIFY(box);
    QVERIFY(box->text().contains(QLatin1String("disconnect")));
    QVERIFY(bed.ui().btnDial->isEnabled());
    box->button(QMessageBox::Ok)->click();
    QTRY_VERIFY(!opened.dialog);
    QCOMPARE(callNow.count(), 0);
}

void TestPz4Dial::recentNumbers()
{
    // The bed has no service to look a code up at: its offline question is answered Ignore, as a
    // Retry would dial again.
    BoxCollector boxes(QMessageBox::Ignore);
    Pz4Bed bed;
    auto stored = [] { return settingsGetValue(QStringLiteral("dockPzphoneRecentDialList"), QStringList(), false).toStringList(); };
    QAbstractItemModel* model = bed.ui().editNumber->completer()->model();
    auto shown = [model] {
        QStringList rows;
        for (int row = 0; row < model->rowCount(); ++row)
            rows << model->index(row, 0).data().toString();
        return rows;
    };
    for (const char* number : {"Room-B", "room-b", "42", "Alpha"})
        QCOMPARE(bed.window->AddRecentDialNumber(QLatin1String(number)), KX::S_OK);
    QCOMPARE(stored(), (QStringList{"Alpha", "42", "Room-B"}));
    QCOMPARE(shown(), (QStringList{"42", "Alpha", "Room-B"}));
    // The sorted model is what lets the completer find a number added during this run.
    bed.ui().editNumber->completer()->setCompletionPrefix(QStringLiteral("al"));
    QCOMPARE(bed.ui().editNumber->completer()->currentCompletion(), QStringLiteral("Alpha"));
    QCOMPARE(bed.ui().editNumber->completer()->completionMode(), QCompleter::InlineCompletion);

    bed.window->AddRecentDialNumber(QStringLiteral("clear"));
    QCOMPARE(stored(), QStringList());
    QCOMPARE(shown(), QStringList());
    bed.window->AddRecentDialNumber(QStringLiteral("Clear"));
    QCOMPARE(stored(), QStringList{"Clear"});

    settingsClose();
    QCOMPARE(bed.window->AddRecentDialNumber(QStringLiteral("77")), KX::E_FAIL);
    QCOMPARE(settingsOpenApplication(QStringLiteral("PanoptixTestPz4Dial")), KX::S_OK);
    QCOMPARE(stored(), QStringList{"Clear"});
}

// The voice half of a join places its call through the window's phone, and only while it exists.
void TestPz4Dial::sessionClientDialsThroughThePhone()
{
    // The bed has no service to look a code up at: its offline question is answered Ignore, as a
    // Retry would dial again.
    BoxCollector boxes(QMessageBox::Ignore);
    {
        Pz4Bed bed;
        QCOMPARE(SessionServices::dial(QStringLiteral("client"), QStringLiteral("888123456789"),
                                       QStringLiteral("voice.example.com"), 2, false),
                 KX::S_OK);
        QTRY_COMPARE(bed.agent->dialled, QStringList{"888123456789"});
        Setup::SetEnablePhone(false, true);
        QVERIFY(!SessionServices::isPhoneEnabled());
        Setup::SetEnablePhone(true, true);
        QVERIFY(SessionServices::isPhoneEnabled());
    }
    QCOMPARE(SessionServices::dial(QString(), QStringLiteral("888123456789"), QString(), 2, false), KX::E_FAIL);
}

// Join a Meeting with a session chosen in My Sessions: the Join page holds that session's code,
// ready to join; with none chosen the page keeps what it had.
void TestPz4Dial::joinOffersTheChosenSession()
{
    Pz4Bed bed;
    bed.window->SlotXpsAccountInfo(validAccount());
    auto* login = qobject_cast<KX::Login*>(bed.window->GetLoginWindow());
    QVERIFY(login);
    CPlannedSession weekly;
    weekly.name = QStringLiteral("Weekly");
    weekly.accessCode = QStringLiteral("333333333");
    CPlannedSession daily;
    daily.name = QStringLiteral("Daily");
    daily.accessCode = QStringLiteral("444444444");
    SessionTableView* sessions = bed.ui().listSessions;
    sessions->SetSessions({weekly, daily});
    QTRY_COMPARE(sessions->model()->rowCount(), 2);
    sessions->clearSelection();
    bed.window->ShowJoinMeeting();
    QCOMPARE(login->form().txtAccessCode->text(), QString());
    int row = -1;
    for (int r = 0; r < sessions->model()->rowCount(); ++r) {
        CPlannedSession at;
        if (KX::Succeeded(sessions->GetSessionAtRow(r, at)) && at.accessCode == daily.accessCode)
            row = r;
    }
    QVERIFY(row >= 0);
    sessions->selectRow(row);
    bed.window->ShowJoinMeeting();
    QCOMPARE(login->form().stackedWidget->currentIndex(), int(KX::Login::JoinPage));
    QCOMPARE(login->form().txtAccessCode->text(), daily.accessCode);

    // The action bar's Join a Meeting asks for the code with the chosen one filled in.
    QString offered = QStringLiteral("no dialog");
    QTimer answer;
    connect(&answer, &QTimer::timeout, [&offered, &answer] {
        DialogBeGuest* dialog = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<DialogBeGuest*>(widget); found && found->isVisible())
                dialog = found;
        if (!dialog)
            return;
        offered = dialog->Form().editAccessCode->text();
        answer.stop();
        dialog->reject();
    });
    answer.start(20);
    bed.window->SlotActionJoinSession();
    QCOMPARE(offered, daily.accessCode);
}

KX_TEST_MAIN_ISOLATED(TestPz4Dial)
#include "tst_pz4dial.moc"
