// Offline mode and the view commands the window sends to the web layer; the question about a login
// elsewhere, log uploads the whiteboard asks for, and the system information text.
#include "tests/mainwindow/pz4bed.h"

#include "net/presence.h"
#include "prefs/pref.h"
#include "qml/kxnotifications.h"

#include "core/services/appversion.h"
#include "core/services/servicelinks.h"

#include "tests/support/isolatedhome.h"

#include <QAction>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QSignalSpy>

using namespace KxTest;

// Puts an object of the test's choosing in the place where the window looks for its notifications
// object; null takes it away again.
struct Pz4TestAccess
{
    static void SetNotifications(pz4* window, QObject* channel) { window->notifications = channel; }
};

namespace {

QUrl viewUrl(const char* name)
{
    return QUrl::fromLocalFile(QString::fromLocal8Bit(qgetenv("KX_TEST_DATA")) + QStringLiteral("/mainwindow/")
                               + QLatin1String(name));
}

// Takes the JSON text in the first argument of each recorded signal and keeps its "action". A text
// that does not parse gives an empty entry, so the list stays as long as the number of commands.
QStringList actions(const QSignalSpy& commands)
{
    QStringList out;
    for (const QList<QVariant>& command : commands)
        out << QJsonDocument::fromJson(command.at(0).toString().toUtf8()).object().value("action").toString();
    return out;
}

// The view commands the window sends, recorded from the notifications object.
struct Channel
{
    // From here on the window's commands reach the recorder; those sent earlier are lost to it.
    explicit Channel(pz4* window)
        : window(window)
    {
        Pz4TestAccess::SetNotifications(window, &channel);
    }
    // Detaches before the members are destroyed, so the window is not left with a pointer to a
    // dead object. A Channel therefore has to be declared after its bed, so that it goes first.
    ~Channel() { Pz4TestAccess::SetNotifications(window, nullptr); }
    pz4* window;
    KX::KxNotifications channel;
    // Must stay below the channel member: members are initialised in the order of declaration, and
    // the spy connects to the channel right away.
    QSignalSpy commands{&channel, &KX::KxNotifications::genericCmd};
};

} // namespace

// Tests that need a window build their own bed, so window state does not pass between them.
// Preferences and service links do outlast a bed, which is why tests that change them put them
// back at the end.
class TestPz4Offline : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(settingsOpenApplication(QStringLiteral("PanoptixTestPz4Offline")), KX::S_OK); }
    // With this preference on, a failed connection leads to offline mode without a question, which
    // would defeat the tests that expect one.
    void init() { Pref::SetValue(QStringLiteral("WBOnly"), false); }
    void questionThrottle_data();
    void questionThrottle();
    void stayOfflineThenGoOnline();
    void whiteboardOnlyGoesOfflineWithoutAsking();
    void viewCommands();
    void qmlLoadingError_data();
    void qmlLoadingError();
    void locationText_data();
    void locationText();
    void loginElsewhere_data();
    void loginElsewhere();
    void pollerAsksLoginElsewhere();
    void logUploadOnlyAfterYes_data();
    void logUploadOnlyAfterYes();
    void systemInfoText();
};

// An unforced question is held back by one that is showing or by a running timer; force overrides
// either of them.
void TestPz4Offline::questionThrottle_data()
{
    QTest::addColumn<bool>("force");
    QTest::addColumn<bool>("showing");
    QTest::addColumn<bool>("timerRunning");
    QTest::addColumn<bool>("asked");
    QTest::newRow("first question") << false << false << false << true;
    QTest::newRow("one is showing") << false << true << false << false;
    QTest::newRow("within 20 s of the last") << false << false << true << false;
    QTest::newRow("forced over one showing") << true << true << false << true;
    QTest::newRow("forced within 20 s") << true << false << true << true;
}

void TestPz4Offline::questionThrottle()
{
    QFETCH(bool, force);
    QFETCH(bool, showing);
    QFETCH(bool, timerRunning);
    QFETCH(bool, asked);

    Pz4Bed bed;
    // One box serves all questions, so the same pointer stays good throughout and its text tells
    // which question was asked last.
    QMessageBox* box = bed.window->OfflineQuestion();
    QVERIFY(box);
    // The earlier question is forced because that does not start the timer. The row then tests the
    // open box alone, not the 20 s as well.
    if (showing)
        bed.window->AskOfflineMode(QStringLiteral("earlier"), true);
    // Started by hand to act as a question asked a moment ago, without leaving a box open.
    if (timerRunning)
        bed.window->OfflineTimer()->start(pz4::kOfflineQuestionMs);
    bed.window->AskOfflineMode(QStringLiteral("now"), force);
    // The outcome is read from the text: a suppressed question leaves "earlier" or an empty text
    // in place.
    QCOMPARE(box->text() == QStringLiteral("now"), asked);
    // In the row "one is showing" nothing new is asked, yet the box has to stay open with its old
    // text.
    QCOMPARE(box->isVisible(), asked || showing);
    if (asked) {
        // The standard buttons carry other meanings here: Ok stays offline and Cancel goes online.
        QCOMPARE(box->button(QMessageBox::Ok)->text(), QStringLiteral("Stay Offline"));
        QCOMPARE(box->button(QMessageBox::Cancel)->text(), QStringLiteral("Go Online"));
        // The words alone: no OK tick on staying offline, no "cancel" sign on going online.
        QVERIFY(box->button(QMessageBox::Ok)->icon().isNull());
        QVERIFY(box->button(QMessageBox::Cancel)->icon().isNull());
        QCOMPARE(box->icon(), QMessageBox::Information);
        QVERIFY(box->windowFlags() & Qt::WindowStaysOnTopHint);
    }
    // An unforced question starts the 20 s during which no other comes.
    QCOMPARE(bed.window->OfflineTimer()->isActive(), timerRunning || (asked && !force));
    // Closed without an answer: the text goes, so the next question may come.
    box->done(0);
    QVERIFY(box->text().isEmpty());
    // Dismissing the box counts as neither answer, so the mode does not change.
    QVERIFY(!bed.window->IsOfflineMode());
}

// Follows one window through the whole cycle: failure, a repeated failure, staying offline, a new
// question after the pause, and back online.
void TestPz4Offline::stayOfflineThenGoOnline()
{
    Pz4Bed bed(true, true, viewUrl("allobjects.qml"));
    Channel channel(bed.window);
    QSignalSpy offline(bed.window, &pz4::SignalOfflineMode);

    bed.window->OpenInOfflineMode();
    QCOMPARE(actions(channel.commands), QStringList{"showOffline"});
    QMessageBox* box = bed.window->OfflineQuestion();
    QVERIFY(box->isVisible());
    QVERIFY(box->text().startsWith(QStringLiteral("pz5 could not connect to the server.")));
    // A second failure within 20 s asks nothing new.
    bed.window->OpenInOfflineMode();
    // The throttle holds back only the question. The view is told to show the offline page on
    // every failure.
    QCOMPARE(actions(channel.commands), (QStringList{"showOffline", "showOffline"}));
    // Saves a picture of the question only when a directory is named in the environment; normal
    // runs skip it.
    if (qEnvironmentVariableIsSet("KX_SCREENSHOT_DIR"))
        box->grab().save(qEnvironmentVariable("KX_SCREENSHOT_DIR") + QStringLiteral("/pz4-offline-question.png"));

    // Only the answer turns offline mode on. The signal, the title and the disabled cache action
    // all follow from this click.
    box->button(QMessageBox::Ok)->click();
    QCOMPARE(offline.count(), 1);
    QVERIFY(bed.window->IsOfflineMode());
    QVERIFY(bed.window->windowTitle().endsWith(QStringLiteral(" (Offline Mode)")));
    QVERIFY(!bed.ui().actionClear_Web_Cache->isEnabled());
    QVERIFY(box->text().isEmpty());

    // After the 20 s, the next failure asks again; "Go Online" tries the service again.
    bed.window->SlotOfflineModeTimerTick();
    bed.window->OpenInOfflineMode();
    QVERIFY(box->isVisible());
    // Read before the click, so the connection that the click causes is sure to count as a new
    // one.
    const int connectionsBefore = connectivityTestServer()->connections;
    box->button(QMessageBox::Cancel)->click();
    QVERIFY(box->text().isEmpty());
    // Going online starts a network test and does not end offline mode by itself; the mode is
    // checked only after that test has reached the server.
    Pz4Bed::WaitForNetworkTest(connectionsBefore);
    // The service answers the test: offline mode ends.
    QTRY_VERIFY(!bed.window->IsOfflineMode());
    QVERIFY(bed.ui().actionClear_Web_Cache->isEnabled());
    QVERIFY(!bed.window->windowTitle().contains(QStringLiteral("Offline")));
}

void TestPz4Offline::whiteboardOnlyGoesOfflineWithoutAsking()
{
    Pz4Bed bed;
    Channel channel(bed.window);
    Pref::SetValue(QStringLiteral("WBOnly"), true);
    bed.window->OpenInOfflineMode();
    // The mode is on as soon as the call returns, since there is no answer to wait for, and the
    // view still gets its command.
    QVERIFY(bed.window->IsOfflineMode());
    QVERIFY(!bed.window->OfflineQuestion()->isVisible());
    QCOMPARE(actions(channel.commands), QStringList{"showOffline"});
    Pref::SetValue(QStringLiteral("WBOnly"), false);
}

void TestPz4Offline::viewCommands()
{
    Pz4Bed bed;
    // Before the view has its notifications object, commands are dropped.
    bed.window->SlotSetWb(true);

    Channel channel(bed.window);
    bed.window->SlotSetWb(false);
    bed.window->SlotActionAuto_Developer();
    // Prepares the dial made at start-up. Here it fails with E_FAIL, scheduling it is refused too,
    // and the third command below carries an empty "ac" and "name".
    bed.window->SetInitialDialPending(true);
    QCOMPARE(bed.window->SlotInitialDial(), KX::E_FAIL);
    QVERIFY(!bed.window->ScheduleInitialDial());
    // Three, not four: the command sent before the channel was attached was dropped and not kept
    // for later.
    QCOMPARE(channel.commands.count(), 3);
    QCOMPARE(channel.commands.at(0).at(0).toString(), QStringLiteral(R"({"action":"loadpresentation"})"));
    QCOMPARE(channel.commands.at(1).at(0).toString(), QStringLiteral(R"({"action":"wbOnly"})"));
    // Parsed before comparing, so the order of the keys does not matter; the two commands above
    // have a single key and are compared as text.
    QCOMPARE(QJsonDocument::fromJson(channel.commands.at(2).at(0).toString().toUtf8()).object(),
             (QJsonObject{{"action", "unhideList"}, {"ac", ""}, {"name", ""}}));

    // Entering a room tells the page bridge and the session list.
    QSignalSpy rooms(bed.window, &pz4::SignalEnterRoom);
    bed.window->EnterRoom(QStringLiteral("123456789"));
    QCOMPARE(rooms.count(), 1);
}

void TestPz4Offline::qmlLoadingError_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("shown");
    QTest::newRow("null") << int(QQuickWidget::Null) << false;
    QTest::newRow("ready") << int(QQuickWidget::Ready) << false;
    QTest::newRow("loading") << int(QQuickWidget::Loading) << false;
    QTest::newRow("error") << int(QQuickWidget::Error) << true;
}

void TestPz4Offline::qmlLoadingError()
{
    QFETCH(int, status);
    QFETCH(bool, shown);
    Pz4Bed bed;
    BoxCollector boxes;
    // The slot is called directly with each status, so no broken QML file is needed to reach the
    // error.
    bed.window->SlotQmlViewStateChanged(QQuickWidget::Status(status));
    QCOMPARE(boxes.texts, shown ? QStringList{"E9010002: Error loading QML"} : QStringList());
    // Guarded because first() needs a non-empty list, and the other statuses show no box.
    if (shown)
        QCOMPARE(boxes.icons.first(), int(QMessageBox::Warning));
}

// The colon appears only between two non-empty parts, so a missing address or description leaves
// no stray separator.
void TestPz4Offline::locationText_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("expected");
    QTest::newRow("address only") << "203.0.113.7" << "" << "203.0.113.7";
    QTest::newRow("description only") << "" << "Home office" << "Home office";
    QTest::newRow("both") << "203.0.113.7" << "Home office" << "203.0.113.7: Home office";
    QTest::newRow("none") << "" << "" << "";
}

void TestPz4Offline::locationText()
{
    QFETCH(QString, address);
    QFETCH(QString, description);
    QFETCH(QString, expected);
    // A static function, so this test needs no window.
    QCOMPARE(pz4::LocationText(address, description), expected);
}

void TestPz4Offline::loginElsewhere_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("here");
    QTest::newRow("log in here") << int(QMessageBox::Yes) << true;
    QTest::newRow("stay there") << int(QMessageBox::No) << false;
}

void TestPz4Offline::loginElsewhere()
{
    QFETCH(int, answer);
    QFETCH(bool, here);

    Pz4Bed bed;
    // The name of this place. Choosing to log in here has to send it along with the login signal.
    Pref::SetValue(QStringLiteral("pref_locationDescription"), QStringLiteral("Home office"), true);
    LogCapture log;
    QSignalSpy logins(bed.window, &pz4::SignalPresenceLogin);
    QSignalSpy cleared(bed.window, &pz4::SignalPresenceClearLogin);
    QStringList asked;
    // A second report while the question is open changes its text and asks nothing new.
    whenBoxShown([&bed, &asked, answer](QMessageBox* box) {
        // Runs while the first question is open. The box then names Laptop instead of Office PC,
        // and the asked list still ends up with one entry.
        bed.window->SlotXpsPresenceEventLogin(QStringLiteral("guid-2"), QStringLiteral("Laptop"));
        asked << box->text();
        box->button(QMessageBox::StandardButton(answer))->click();
    });
    bed.window->SlotXpsPresenceEventLogin(QStringLiteral("guid-1"), QStringLiteral("Office PC"));
    // The question is shown, not waited for: the service's reply is handled and the answer comes later.
    QTRY_COMPARE(asked, QStringList{"You are already logged in at:\n'Laptop'\nLog in from this location instead?"});
    // The sum makes sure that one answer leads to one signal; the two checks after it tell which.
    QTRY_COMPARE(logins.count() + cleared.count(), 1);
    QCOMPARE(logins.count(), here ? 1 : 0);
    QCOMPARE(cleared.count(), here ? 0 : 1);
    if (here) {
        QCOMPARE(logins.first().at(0).toString(), QStringLiteral("Home office"));
        QCOMPARE(log.Lines().filter(QStringLiteral("VoIP: Logging Me Out From Office PC guid-1")).size(), 1);
    }
    Pref::SetValue(QStringLiteral("pref_locationDescription"), QString(), true);
}

void TestPz4Offline::pollerAsksLoginElsewhere()
{
    Pz4Bed bed;
    Presence presence;
    // Connects the poller to the window the way the test needs it, so emitting its signal below
    // goes through that connection and not straight to the slot.
    Presence::ConnectTo(&presence, bed.window);
    QSignalSpy cleared(bed.window, &pz4::SignalPresenceClearLogin);
    QStringList asked;
    whenBoxShown([&asked](QMessageBox* box) {
        asked << box->text();
        box->button(QMessageBox::No)->click();
    });
    // The poller reports only the name of the place, without an id, and the question reads the
    // same as in loginElsewhere().
    emit presence.SignalNewLoginLocation(QStringLiteral("Laptop"));
    QTRY_COMPARE(asked, QStringList{"You are already logged in at:\n'Laptop'\nLog in from this location instead?"});
    QTRY_COMPARE(cleared.count(), 1);
}

void TestPz4Offline::logUploadOnlyAfterYes_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("yes") << int(QMessageBox::Yes);
    QTest::newRow("no") << int(QMessageBox::No);
}

void TestPz4Offline::logUploadOnlyAfterYes()
{
    QFETCH(int, answer);
    Pz4Bed bed;
    QStringList uploads;
    // The links are shared by the whole program, so the real upload function is kept here and put
    // back at the end; the replacement refers to the local list of this test.
    const auto previous = serviceLinks().uploadTextForSupport;
    updateServiceLinks([&uploads](ServiceLinks& links) {
        links.uploadTextForSupport = [&uploads](const QString& file, const QString& name, const QString& description,
                                                const QString& text, IProgressUpdate*) {
            // A successful upload adds one entry such as logs.txt|FileDownloadError|File failed
            // for download. A leaked password adds a second, which makes the final comparison
            // fail.
            uploads << QStringLiteral("%1|%2|%3").arg(file, name, description);
            // What leaves is the log as the log keeps it: no secret in it.
            if (text.contains(QStringLiteral("s3cret")))
                uploads << QStringLiteral("secret leaked");
            return KX::S_OK;
        };
    });
    // Puts a password into the log first, so that its absence from the upload proves that it was
    // removed.
    LogWindow::Log(QStringLiteral("password=s3cret"), 0);
    BoxCollector boxes{QMessageBox::StandardButton(answer)};
    bed.window->SendLogs(QStringLiteral("FileDownloadError"), QStringLiteral("File failed for download"));
    // Asked, not waited for: the whiteboard asks from a download's answer.
    QTRY_COMPARE(boxes.texts.size(), 1);
    // The upload starts with a delay after the answer. Waiting 200 ms beyond it gives a Yes time
    // to upload and shows for a No that nothing follows.
    QTest::qWait(pz4::kSendLogsMs + 200);
    QCOMPARE(uploads, answer == QMessageBox::Yes
                          ? QStringList{"logs.txt|FileDownloadError|File failed for download"}
                          : QStringList());
    updateServiceLinks([previous](ServiceLinks& links) { links.uploadTextForSupport = previous; });
}

void TestPz4Offline::systemInfoText()
{
    Pz4Bed bed;
    Pref::SetValue(QStringLiteral("pref_acctUsername"), QStringLiteral("alice"), true);
    const QStringList lines = bed.window->SystemInfoText().split(QLatin1Char('\n'));
    // Three lines of text, each ending in a line break, split into four parts, the last of them
    // empty.
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.at(0), QStringLiteral("Version: ") + GetAppVersion());
    // Only the label is compared, as the address depends on where the test runs.
    QVERIFY(lines.at(1).startsWith(QStringLiteral("Public IP: ")));
    QCOMPARE(lines.at(2), QStringLiteral("Username: alice"));
    QVERIFY(lines.at(3).isEmpty());
    Pref::SetValue(QStringLiteral("pref_acctUsername"), QString(), true);
}

KX_TEST_MAIN_ISOLATED(TestPz4Offline)
#include "tst_pz4offline.moc"
