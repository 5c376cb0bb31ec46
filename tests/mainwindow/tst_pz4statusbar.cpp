// The status bar's time line, the idle check on the desktop's own idle time (typed through XTest on
// an X server of the suite's own), the recording announcements and the presenter's preview.
#include "tests/mainwindow/pz4bed.h"

#include "engine/share/presentationoptionswidget.h"
#include "sessions/dialogrecord.h"

#include "tests/support/isolatedhome.h"
#include "tests/support/otherxclient.h"

#include <QCheckBox>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTranslator>

using namespace KxTest;

struct Pz4TestAccess
{
    static void SetInCall(pz4* window, bool inCall) { window->inCall = inCall; }
    static bool InCall(const pz4* window) { return window->inCall; }
    static QTimer& DurationTimer(pz4* window) { return window->clockTimer; }
    static void SetStatusText(pz4* window, const QString& text) { window->SetStatusText(text); }
    static void SetWhiteboard(pz4* window, QObject* board) { window->whiteboard = board; }
};

// The whiteboard window as the upload slots ask it: a document is loading, or a workbook is being
// sent from the menu.
class UploadingBoard : public QObject
{
    Q_OBJECT

public:
    explicit UploadingBoard(bool loading = true, bool sendingWorkbook = false)
        : m_loading(loading), m_sendingWorkbook(sendingWorkbook)
    {
    }
    Q_INVOKABLE bool isLoading() const { return m_loading; }
    Q_INVOKABLE bool isUploadingWorkbook() const { return m_sendingWorkbook; }

private:
    bool m_loading;
    bool m_sendingWorkbook;
};

namespace {

QProgressDialog* uploadProgress()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QProgressDialog*>(widget))
            return dialog;
    return nullptr;
}

// 2:05:09 PM on a fixed day.
QDateTime fixedNow()
{
    return QDateTime(QDate(2026, 3, 4), QTime(14, 5, 9));
}

CAccountInfo validAccount()
{
    CAccountInfo account;
    account.validated = true;
    account.username = QStringLiteral("alice");
    return account;
}

QString shown(Pz4Bed& bed)
{
    return bed.ui().statusBar->currentMessage();
}

} // namespace

class TestPz4StatusBar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(settingsOpenApplication(QStringLiteral("PanoptixTestPz4StatusBar")), KX::S_OK);
    }
    void timeLine_data();
    void timeLine();
    void onlyTheDurationTimerCounts();
    void presenterPanelsShowTheDuration();
    void temporaryMessageGivesWayAfterThreeSeconds();
    void idleOnceAndBackOnce();
    void idleCheckOff();
    void recordingAnnouncedOncePerChange();
    void previewOfWhatIsSent();
    void quickUploadStaysShownTwoSeconds();
    void progressShownForWhatSomeoneWaitsFor_data();
    void progressShownForWhatSomeoneWaitsFor();
};

void TestPz4StatusBar::timeLine_data()
{
    QTest::addColumn<bool>("inCall");
    QTest::addColumn<int>("durationMs");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("idle");
    QTest::addColumn<QString>("expected");
    QTest::newRow("duration until 8 s") << true << 7999 << "Meeting: Plans" << false << "00:00:07  Meeting: Plans";
    QTest::newRow("clock from 8 s") << true << 8000 << "Meeting: Plans" << false << "02:05PM  Meeting: Plans";
    QTest::newRow("duration again at 10 s") << true << 10000 << "Meeting: Plans" << false
                                            << "00:00:10  Meeting: Plans";
    QTest::newRow("an hour in") << true << 3723000 << "Meeting: Plans" << false << "01:02:03  Meeting: Plans";
    QTest::newRow("idle in a call") << true << 1000 << "Meeting: Plans" << true
                                    << "00:00:01  Meeting: Plans (idle)";
    QTest::newRow("outside a call") << false << 5000 << "Ready" << false << "02:05PM  alice  Ready";
    QTest::newRow("idle outside a call") << false << 0 << "Ready" << true << "02:05PM  alice  Ready (idle)";
    // An empty status text is the default one.
    QTest::newRow("empty status") << false << 0 << "" << false << "02:05PM  alice  Ready";
}

void TestPz4StatusBar::timeLine()
{
    QFETCH(bool, inCall);
    QFETCH(int, durationMs);
    QFETCH(QString, status);
    QFETCH(bool, idle);
    QFETCH(QString, expected);

    BoxCollector boxes;
    Pz4Bed bed;
    bed.window->SlotXpsAccountInfo(validAccount());
    bed.window->SetClock(fixedNow);
    bed.window->SetUserIdle(idle);
    Pz4TestAccess::SetInCall(bed.window, inCall);
    bed.window->SetCallDurationMs(durationMs);
    Pz4TestAccess::SetStatusText(bed.window, status);
    QCOMPARE(shown(bed), expected);
    // Outside a call the duration starts again from nothing.
    QCOMPARE(bed.window->CallDurationMs(), inCall ? durationMs : 0);
    // A suspended status bar keeps what it shows.
    bed.window->SetStatusUpdatesSuspended(true);
    bed.window->SetCallDurationMs(8500);
    bed.window->SlotShowTime();
    QCOMPARE(shown(bed), expected);
    Pz4TestAccess::SetInCall(bed.window, false);
}

void TestPz4StatusBar::onlyTheDurationTimerCounts()
{
    BoxCollector boxes;
    Pz4Bed bed;
    Pz4TestAccess::SetInCall(bed.window, true);
    bed.window->SetCallDurationMs(2000);
    // The 300 ms clock and direct calls only repaint.
    bed.window->SlotShowTime();
    QTest::qWait(3 * pz4::kClockMs);
    QCOMPARE(bed.window->CallDurationMs(), 2000);
    // Each tick of the duration timer adds its interval.
    QTimer& duration = Pz4TestAccess::DurationTimer(bed.window);
    duration.start(50);
    QTRY_VERIFY(bed.window->CallDurationMs() >= 2100);
    duration.stop();
    QCOMPARE(bed.window->CallDurationMs() % 50, 0);
    Pz4TestAccess::SetInCall(bed.window, false);
}

// A presenter's panels at the top of the screens start with the clock and then show the call's
// duration and access code on every tick, also while the status bar shows the clock.
void TestPz4StatusBar::presenterPanelsShowTheDuration()
{
    BoxCollector boxes;
    Pz4Bed bed;
    bed.window->SetClock(fixedNow);
    // The call to the meeting 123456789 is under way; the window counts its duration.
    bed.client()->SlotCallNow(QStringLiteral("123456789"), false);
    Pz4TestAccess::SetInCall(bed.window, true);
    bed.client()->QEventMyStatusPresenter(true, true, false);
    const QList<PanoptixClient::PresenterPanel>& panels = bed.client()->PresenterPanels();
    QVERIFY(!panels.isEmpty());
    QVERIFY(panels.first()->text().startsWith(QStringLiteral("Current Time: ")));
    for (const int durationMs : {65000, 68500}) {
        bed.window->SetCallDurationMs(durationMs);
        bed.window->SlotShowTime();
        for (const PanoptixClient::PresenterPanel& panel : panels)
            QCOMPARE(panel->text(), QStringLiteral("Duration: 00:01:0%1 (123456789)").arg(durationMs / 1000 % 10));
    }
    QCOMPARE(shown(bed).left(7), QStringLiteral("02:05PM"));
    // In another language the line is in it.
    class Polish : public QTranslator
    {
    public:
        bool isEmpty() const override { return false; }
        QString translate(const char* context, const char* source, const char*, int) const override
        {
            return qstrcmp(context, "pz4") == 0 && qstrcmp(source, "Duration: %1 (%2)") == 0
                       ? QStringLiteral("Czas trwania: %1 (%2)")
                       : QString();
        }
    } polish;
    QCoreApplication::installTranslator(&polish);
    bed.window->SlotShowTime();
    for (const PanoptixClient::PresenterPanel& panel : panels)
        QCOMPARE(panel->text(), QStringLiteral("Czas trwania: 00:01:08 (123456789)"));
    QCoreApplication::removeTranslator(&polish);
    bed.client()->QEventMyStatusPresenter(false, false, false);
    Pz4TestAccess::SetInCall(bed.window, false);
}

void TestPz4StatusBar::temporaryMessageGivesWayAfterThreeSeconds()
{
    BoxCollector boxes;
    Pz4Bed bed;
    bed.window->SetClock(fixedNow);
    bed.window->SlotXpsAccountInfo(validAccount());
    Pz4TestAccess::SetStatusText(bed.window, QStringLiteral("Ready"));
    bed.ui().statusBar->showMessage(QStringLiteral("Copied the join link"));
    QCOMPARE(shown(bed), QStringLiteral("Copied the join link"));
    QTest::qWait(pz4::kStatusMessageMs / 2);
    QCOMPARE(shown(bed), QStringLiteral("Copied the join link"));
    QTRY_COMPARE_WITH_TIMEOUT(shown(bed), QStringLiteral("02:05PM  alice  Ready"), 2 * pz4::kStatusMessageMs);
}

// The desktop's idle time: no input anywhere for the threshold makes the user idle once; input into
// any program, here through XTest, brings the user back once.
void TestPz4StatusBar::idleOnceAndBackOnce()
{
    BoxCollector boxes;
    OtherClient keyboard;
    QVERIFY(keyboard.ok());
    constexpr int kThresholdSeconds = 2;
    settingsSetValue(QStringLiteral("pref_userIdleTime"), kThresholdSeconds);
    Pz4Bed bed;
    LogCapture log;
    QSignalSpy atKeyboard(bed.window, &pz4::SignalPresenceAtKeyboard);
    const auto logged = [&log](const QString& text) { return log.Lines().filter(text).size(); };
    keyboard.type(XK_Shift_L);
    // A start slower than the threshold (ThreadSanitizer) lets the window go idle before the spy
    // listens: the key brings it back first, and the counts start from there.
    QTRY_VERIFY_WITH_TIMEOUT(!bed.window->IsUserIdle(), 5 * 1000 * kThresholdSeconds);
    atKeyboard.clear();
    const int backBefore = logged(QStringLiteral("User is no longer IDLE."));

    QTRY_VERIFY_WITH_TIMEOUT(bed.window->IsUserIdle(), 10 * 1000 * kThresholdSeconds);
    QCOMPARE(atKeyboard.count(), 1);
    QCOMPARE(atKeyboard.first().at(0).toBool(), false);
    QTRY_VERIFY(bed.ui().statusBar->currentMessage().endsWith(QStringLiteral(" (idle)")));
    // Still idle at the next checks: said once.
    QTest::qWait(2 * kThresholdSeconds * 1000);
    QCOMPARE(atKeyboard.count(), 1);

    keyboard.type(XK_Shift_L);
    QTRY_VERIFY_WITH_TIMEOUT(!bed.window->IsUserIdle(), 5 * 1000 * kThresholdSeconds);
    QCOMPARE(atKeyboard.count(), 2);
    QCOMPARE(atKeyboard.last().at(0).toBool(), true);
    QCOMPARE(logged(QStringLiteral("User has been IDLE for")), 1);
    QCOMPARE(logged(QStringLiteral("User is no longer IDLE.")), backBefore + 1);
    settingsRemove(QStringLiteral("pref_userIdleTime"));
}

void TestPz4StatusBar::idleCheckOff()
{
    BoxCollector boxes;
    Pz4Bed bed;
    bed.window->SetIdleSource([] { return quint32(100000); });
    bed.window->SetUserIdleTime(0);
    QSignalSpy reports(bed.window, &pz4::SignalUserIdleSeconds);
    for (int i = 0; i < 3; ++i)
        bed.window->SlotCheckUserIdle();
    QTest::qWait(20);
    QCOMPARE(reports.count(), 0);

    // Switched on, the first check only starts the clock; the next one reports.
    bed.window->SetUserIdleTime(5);
    bed.window->SlotCheckUserIdle();
    QCOMPARE(reports.count(), 0);
    bed.window->SlotCheckUserIdle();
    QCOMPARE(reports.count(), 1);
    QCOMPARE(reports.first().at(1).toUInt(), 100000u);
}

void TestPz4StatusBar::recordingAnnouncedOncePerChange()
{
    BoxCollector boxes;
    Pz4Bed bed;
    const int before = bed.agent->sounds.size();
    QCOMPARE(bed.window->SlotRecordStarted(true), KX::S_OK);
    QCOMPARE(bed.window->SlotRecordStarted(true), KX::S_FALSE);
    QCOMPARE(bed.window->SlotRecordStarted(false), KX::S_OK);
    QCOMPARE(bed.agent->sounds.mid(before),
             (QStringList{":/Sounds/Resources/startrec.raw", ":/Sounds/Resources/stoprec.raw"}));
    QVERIFY(!bed.window->IsRecordingConfirmed());
}

void TestPz4StatusBar::previewOfWhatIsSent()
{
    BoxCollector boxes;
    Pz4Bed bed;
    // Nothing to destroy yet.
    QVERIFY(bed.window->DestroyLocalBitmapDialog());

    // The engine's snapshot arrives through the state store.
    QImage sent(1600, 900, QImage::Format_RGB32);
    sent.fill(Qt::darkCyan);
    bed.store->SetLocalBitmap(sent);
    QTRY_VERIFY(bed.window->LocalBitmapDialog() && bed.window->LocalBitmapDialog()->isVisible());
    QDialog* dialog = bed.window->LocalBitmapDialog();
    QCOMPARE(dialog->windowTitle(), QStringLiteral("How your shared session looks on other computers"));
    QVERIFY(!dialog->isModal());
    // The preview is on the capture's hidden list, so it never appears in what it shows.
    QVERIFY(bed.engine->Calls().contains(QStringLiteral("SetWindowHidden")));
    // A quarter of the screen's free area, in the picture's proportions.
    const QSize area = QGuiApplication::primaryScreen()->availableGeometry().size();
    const QSize picture = dialog->findChild<QLabel*>()->pixmap(Qt::ReturnByValue).size();
    QVERIFY(picture.width() <= area.width() / 4 && picture.height() <= area.height() / 4);
    QVERIFY(picture.width() == area.width() / 4 || picture.height() == area.height() / 4);
    // Without the presentation rights it does not look again by itself.
    QVERIFY(!bed.window->LocalBitmapTimer()->isActive());

    // A presenter's preview looks again every 3 s while the box is checked.
    const QString own = callId("own");
    bed.client()->QEventConnected(own, false);
    bed.client()->QEventPresentationGranted(own, true);
    QTRY_VERIFY(bed.client()->IAmPresenter());
    // The window's own handling of the grant runs first; it closes the preview as the state changes.
    QTest::qWait(200);
    bed.window->ShowLocalBitmap(sent);
    dialog = bed.window->LocalBitmapDialog();
    QVERIFY(bed.window->LocalBitmapTimer()->isActive());
    QCOMPARE(bed.window->LocalBitmapTimer()->interval(), pz4::kBitmapRefreshMs);
    if (qEnvironmentVariableIsSet("KX_SCREENSHOT_DIR"))
        dialog->grab().save(qEnvironmentVariable("KX_SCREENSHOT_DIR") + QStringLiteral("/pz4-local-preview.png"));
    auto* autoView = dialog->findChild<QCheckBox*>();
    QVERIFY(autoView && autoView->isChecked());
    autoView->setChecked(false);
    bed.window->ShowLocalBitmap(sent);
    QVERIFY(!bed.window->LocalBitmapTimer()->isActive());

    // Hidden, a new snapshot shows it again; Close ends it.
    dialog->hide();
    bed.window->ShowLocalBitmap(sent);
    QVERIFY(dialog->isVisible());
    QPushButton* close = nullptr;
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        close = button->text() == QStringLiteral("Close") ? button : close;
    QVERIFY(close);
    close->click();
    QVERIFY(!bed.window->LocalBitmapDialog());
    QVERIFY(!bed.window->LocalBitmapTimer());
    QVERIFY(bed.window->DestroyLocalBitmapDialog());
}

// An upload of three images that ends at once still shows its box for 2 s, so it does not flash.
void TestPz4StatusBar::quickUploadStaysShownTwoSeconds()
{
    BoxCollector boxes;
    Pz4Bed bed;
    UploadingBoard board;
    Pz4TestAccess::SetWhiteboard(bed.window, &board);
    LogCapture log;
    bed.window->SlotWbImagesUploadStarted(3);
    QProgressDialog* progress = uploadProgress();
    QVERIFY(progress && progress->isVisible());
    QCOMPARE(progress->maximum(), 3);
    for (int done = 1; done <= 3; ++done)
        bed.window->SlotWbImagesUploadProgress(done, 3);
    QCOMPARE(progress->value(), 3);
    QVERIFY(progress->isVisible());
    QVERIFY(log.Lines().contains(QStringLiteral("WB: Images upload progress: 2/3")));
    QTest::qWait(pz4::kUploadShownMs / 2);
    QVERIFY(progress->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!progress->isVisible(), 2 * pz4::kUploadShownMs);
    Pz4TestAccess::SetWhiteboard(bed.window, nullptr);
}

void TestPz4StatusBar::progressShownForWhatSomeoneWaitsFor_data()
{
    QTest::addColumn<bool>("loading");
    QTest::addColumn<bool>("sendingWorkbook");
    QTest::addColumn<bool>("shown");
    QTest::newRow("opening a document") << true << false << true;
    QTest::newRow("workbook sent from the menu") << false << true << true;
    QTest::newRow("a presenter's new picture") << false << false << false;
}

void TestPz4StatusBar::progressShownForWhatSomeoneWaitsFor()
{
    QFETCH(bool, loading);
    QFETCH(bool, sendingWorkbook);
    QFETCH(bool, shown);
    BoxCollector boxes;
    Pz4Bed bed;
    UploadingBoard board(loading, sendingWorkbook);
    Pz4TestAccess::SetWhiteboard(bed.window, &board);
    bed.window->SlotWbImagesUploadStarted(2);
    QProgressDialog* progress = uploadProgress();
    QCOMPARE(progress && progress->isVisible(), shown);
    Pz4TestAccess::SetWhiteboard(bed.window, nullptr);
}

KX_TEST_MAIN_ISOLATED(TestPz4StatusBar)
// Xlib's Bool macro would rename the meta-object's type name.
#undef Bool
#include "tst_pz4statusbar.moc"
