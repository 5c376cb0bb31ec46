#include "core/services/logwindow.h"

#include "core/services/iprogressupdate.h"
#include "core/services/iprogresswindow.h"
#include "core/services/logredaction.h"
#include "core/services/servicelinks.h"
#include "core/services/settingsstore.h"
#include "prefs/pref.h"
#include "server/xps.h"
#include "tests/support/isolatedhome.h"
#include "tests/support/recordingtransport.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QTemporaryFile>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>
#include <vector>

using namespace KX;

using KxTest::RecordingTransport;

namespace {

// The starting time of each test. It reappears in expected texts as the line prefix "09:26:53" and
// in the log file name as "Sat Mar 14 2026_09_26_53".
const QDateTime kMorning(QDate(2026, 3, 14), QTime(9, 26, 53));

// A clock the test moves by hand.
struct ManualClock
{
    // Changing this takes effect at the next reading of the clock; nothing has to be installed
    // again.
    QDateTime now = kMorning;
    std::function<QDateTime()> function()
    {
        // The returned function keeps a pointer to this clock, so the clock must neither move nor
        // die while the log window code can still call it.
        return [this] { return now; };
    }
};

} // namespace

// The session panels' progress window as the log window sees it.
class FakeProgressWindow : public QObject, public IProgressWindow, public IProgressUpdate
{
    Q_OBJECT

public:
    void StartTransfer(const QString& caption, const QString& localFile, bool upload, QWidget*) override
    {
        // Each transfer appends three entries and nothing clears them, so a test that compares the
        // whole list must do so before a second transfer starts.
        started << caption << localFile << (upload ? QStringLiteral("up") : QStringLiteral("down"));
    }
    IProgressUpdate* ProgressSink() override { return this; }
    void ProgressStart(qint64, const QString&, const QString&) override {}
    void ProgressSize(qint64) override {}
    void ProgressFinished(int result) override { finished = result; }
    bool ProgressUpdate(qint64) override { return true; }
    void ProgressMessage(const QString&) override {}

    QStringList started;
    // A value the tests do not expect from a transfer, so that a check for a positive result also
    // proves ProgressFinished was called.
    int finished = -1000;

signals:
    // The test emits this itself to play the end of a transfer; the log window is the side that
    // reacts.
    void SignalFileComplete(bool success, const QString& remote, const QString& local, bool upload);
};

namespace {

// Lists the files sorted by name. Among files of one day that is also the order of time, because
// the names then differ only in their time part.
QStringList logFiles(const LogWindow& window)
{
    return QDir(window.LogFolder()).entryList({QStringLiteral("pz5log_*.log")}, QDir::Files, QDir::Name);
}

// Reads the last file by name, so after a second file was started on the same day this is the
// newer one. With no file, or one that cannot be opened, the result is empty.
QByteArray readLogFile(const LogWindow& window)
{
    const QStringList files = logFiles(window);
    if (files.isEmpty())
        return QByteArray();
    QFile file(window.LogFolder() + QLatin1Char('/') + files.last());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The view separates its lines with a single "\n", while the file and the uploads use "\r\n";
// expected texts differ accordingly.
QString viewText(LogWindow& window)
{
    return window.findChild<QTextEdit*>(QStringLiteral("editText"))->toPlainText();
}

// Runs the work that logging has queued for this thread. The second call delivers events that were
// posted while the first one was running.
void drainEvents()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

} // namespace

// The slots share one clock, one report text and one window pointer. Only the clock, the three
// settings, the window and the log folder are renewed before each test; a test that changes the
// report or a service link puts it back itself.
class TestLogWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void linesBeforeTheWindowAreDropped();
    void levelFilter_data();
    void levelFilter();
    void dateLineFirstAndAfterMidnight();
    void logFileWhileSaveLogsIsOn();
    void resetKeepsTheFile();
    void hiddenWindowUpdatesAtShow();
    void viewKeepsTheLatestLinesInSight();
    void refreshRequestFromAnyThread();
    void reportRunningAnEventLoop();
    void uploadSendsTheWholeLog();
    void uploadBeforeFirstRefreshBuildsHeader();
    void memoryIsBoundedFileKeepsAll();
    void crashUpload();
    void ownProgressWindow();
    void redaction_data();
    void redaction();
    void secretsNeverReachTheFile();
    void severalThreads();
    void loggingDuringTeardownIsSafe();
    void windowFormAndScreenshot();

private:
    // Declared before the window, so it is destroyed after it and outlives any use the window
    // makes of the installed clock.
    ManualClock m_clock;
    std::unique_ptr<LogWindow> m_window;
    // Holds the "\r\n" form; the status report link swaps in whichever separator its caller asks
    // for.
    QString m_report = QStringLiteral("Current call: none\r\nNetwork: ok");
};

void TestLogWindow::initTestCase()
{
    QCOMPARE(settingsOpen(), S_OK);
    LogWindow::SetClock(m_clock.function());
    // The link reads the report at the moment of the call, so a test can change the text and then
    // ask for a refresh. It replaces in a copy, because replace() would otherwise alter the member
    // itself.
    updateServiceLinks([this](ServiceLinks& links) {
        links.statusReport = [this](const QString& separator) {
            return QString(m_report).replace(QStringLiteral("\r\n"), separator);
        };
        links.preferenceBool = &Pref::ReadBool;
    });
}

// The settings go first because the window reads its level while it is being built. The folder is
// emptied afterwards, since only a window can name it, and is made again because
// removeRecursively() deletes the folder as well as its contents.
void TestLogWindow::init()
{
    m_clock.now = kMorning;
    settingsRemove(QStringLiteral("custom_debug"));
    settingsRemove(QStringLiteral("pref_miscLogLevel"));
    settingsRemove(QStringLiteral("pref_saveLogs"));
    m_window = std::make_unique<LogWindow>();
    QDir(m_window->LogFolder()).removeRecursively();
    QDir().mkpath(m_window->LogFolder());
}

// Without this, the assignment in init() would build the new window while the old one still
// exists, as the pointer lets go of its old object only after the new one is made.
void TestLogWindow::cleanup()
{
    m_window.reset();
}

void TestLogWindow::linesBeforeTheWindowAreDropped()
{
    // Takes away the window that init() made, so that the first line is logged with no window to
    // receive it.
    m_window.reset();
    LogWindow::Log(QStringLiteral("too early"), 0);
    m_window = std::make_unique<LogWindow>();
    LogWindow::Log(QStringLiteral("in time"), 0);
    drainEvents();
    m_window->SlotRefreshInfo();
    const QString text = viewText(*m_window);
    QVERIFY(!text.contains(QStringLiteral("too early")));
    QVERIFY(text.contains(QStringLiteral("09:26:53 in time")));
}

// A logLevel of -1 stands for a setting that is not there, which gives level 99. A line is kept
// when its level is at most the log level, so 3 keeps 3 and -5 but drops 99. With debug on the
// limit does not count: even log level 0 keeps a line of level 1000.
void TestLogWindow::levelFilter_data()
{
    QTest::addColumn<int>("logLevel");
    QTest::addColumn<bool>("debug");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("kept");
    QTest::newRow("default keeps 99") << -1 << false << 99 << true;
    QTest::newRow("default drops 100") << -1 << false << 100 << false;
    QTest::newRow("3 drops 99") << 3 << false << 99 << false;
    QTest::newRow("3 keeps 3") << 3 << false << 3 << true;
    QTest::newRow("3 keeps negative") << 3 << false << -5 << true;
    QTest::newRow("debug keeps 99") << 3 << true << 99 << true;
    QTest::newRow("debug keeps 1000") << 0 << true << 1000 << true;
}

void TestLogWindow::levelFilter()
{
    QFETCH(int, logLevel);
    QFETCH(bool, debug);
    QFETCH(int, level);
    QFETCH(bool, kept);
    // Both settings are read when the window is built.
    m_window.reset();
    // For -1 nothing is written, because init() has already removed the setting.
    if (logLevel >= 0)
        settingsSetValue(QStringLiteral("pref_miscLogLevel"), logLevel);
    settingsSetValue(QStringLiteral("custom_debug"), debug);
    m_window = std::make_unique<LogWindow>();
    // The stored number is reported even when debug overrides it: in the row "debug keeps 99" this
    // is still 3.
    QCOMPARE(LogWindow::LogLevel(), logLevel >= 0 ? logLevel : 99);

    LogWindow::Log(QStringLiteral("probe line"), level);
    drainEvents();
    m_window->SlotRefreshInfo();
    QCOMPARE(viewText(*m_window).contains(QStringLiteral("probe line")), kept);

    // Unlike the setting, this call changes the level of a window that already exists.
    LogWindow::SetLogLevel(1000);
    QCOMPARE(LogWindow::LogLevel(), 1000);
}

// The date line comes before the first line and again before the first line of a new day. It
// carries the time of the line that caused it, so the second one reads 00:00:01, and the line
// after it on the same day causes none.
void TestLogWindow::dateLineFirstAndAfterMidnight()
{
    settingsSetValue(QStringLiteral("pref_saveLogs"), true);
    // The refresh is what opens the file and writes the report as its beginning, so it has to come
    // before the first line logged here.
    m_window->SlotRefreshInfo();
    LogWindow::Log(QStringLiteral("first"), 0);
    m_clock.now = QDateTime(QDate(2026, 3, 14), QTime(23, 59, 59));
    LogWindow::Log(QStringLiteral("before midnight"), 0);
    m_clock.now = QDateTime(QDate(2026, 3, 15), QTime(0, 0, 1));
    LogWindow::Log(QStringLiteral("after midnight"), 0);
    LogWindow::Log(QStringLiteral("same day"), 0);
    drainEvents();

    const QByteArray file = readLogFile(*m_window);
    const QByteArray expected = "Current call: none\r\nNetwork: ok\r\n"
                                "09:26:53 Date: 2026-03-14\r\n"
                                "09:26:53 first\r\n"
                                "23:59:59 before midnight\r\n"
                                "00:00:01 Date: 2026-03-15\r\n"
                                "00:00:01 after midnight\r\n"
                                "00:00:01 same day\r\n";
    QCOMPARE(file, expected);
}

void TestLogWindow::logFileWhileSaveLogsIsOn()
{
    m_window->SlotRefreshInfo();
    LogWindow::Log(QStringLiteral("not saved"), 0);
    drainEvents();
    // With the setting off not even an empty file is created.
    QVERIFY(logFiles(*m_window).isEmpty());

    settingsSetValue(QStringLiteral("pref_saveLogs"), true);
    m_window->SlotRefreshInfo();
    // The name: Qt's text date, then the time with ":" replaced by "_".
    QCOMPARE(logFiles(*m_window), QStringList{QStringLiteral("pz5log_Sat Mar 14 2026_09_26_53.log")});
    LogWindow::Log(QStringLiteral("saved ä"), 0);
    drainEvents();
    // There is no date line here: it already went out with "not saved", before the file existed.
    // The date is remembered for the window, not for each file. Text is written as UTF-8, so the
    // "ä" takes two bytes.
    QCOMPARE(readLogFile(*m_window),
             QByteArray("Current call: none\r\nNetwork: ok\r\n09:26:53 saved \xc3\xa4\r\n"));

    // Off: the next refresh closes the file; on again: a new file, starting with the report.
    settingsSetValue(QStringLiteral("pref_saveLogs"), false);
    m_window->SlotRefreshInfo();
    LogWindow::Log(QStringLiteral("while off"), 0);
    drainEvents();
    QVERIFY(!readLogFile(*m_window).contains("while off"));

    // Moves the clock to 09:27:54, which gives the second file a name of its own that also sorts
    // after the first, so readLogFile() picks it.
    m_clock.now = kMorning.addSecs(61);
    m_report = QStringLiteral("Second report");
    settingsSetValue(QStringLiteral("pref_saveLogs"), true);
    m_window->SlotRefreshInfo();
    QCOMPARE(logFiles(*m_window).size(), 2);
    QCOMPARE(readLogFile(*m_window), QByteArray("Second report\r\n"));
    m_report = QStringLiteral("Current call: none\r\nNetwork: ok");
}

void TestLogWindow::resetKeepsTheFile()
{
    settingsSetValue(QStringLiteral("pref_saveLogs"), true);
    m_window->SlotRefreshInfo();
    LogWindow::Log(QStringLiteral("before reset"), 0);
    drainEvents();
    // Presses the real button, so its connection is tested together with the reset.
    QTest::mouseClick(m_window->findChild<QPushButton*>(QStringLiteral("btnClear")), Qt::LeftButton);
    drainEvents();
    QCOMPARE(viewText(*m_window), QStringLiteral("Current call: none\nNetwork: ok"));
    QVERIFY(readLogFile(*m_window).contains("before reset"));
}

void TestLogWindow::hiddenWindowUpdatesAtShow()
{
    m_window->SlotRefreshInfo();
    LogWindow::Log(QStringLiteral("while hidden"), 0);
    drainEvents();
    QVERIFY(!viewText(*m_window).contains(QStringLiteral("while hidden")));
    // No events are run between this and the next check: showing the window must bring the view up
    // to date by itself, before show() returns.
    m_window->show();
    QVERIFY(viewText(*m_window).contains(QStringLiteral("while hidden")));
    // Once the window is visible, running the events is enough and no refresh is needed.
    LogWindow::Log(QStringLiteral("while shown"), 0);
    drainEvents();
    QVERIFY(viewText(*m_window).contains(QStringLiteral("09:26:53 while shown")));
}

// The lines at the view's top and bottom edge, as the user sees them.
QStringList seenLines(LogWindow& window)
{
    auto* view = window.findChild<QTextEdit*>(QStringLiteral("editText"));
    // cursorForPosition() takes viewport coordinates. The two pixels of inset keep the points off
    // the very edge, so each falls within a line.
    const QRect inside = view->viewport()->rect();
    return {view->cursorForPosition(inside.topLeft() + QPoint(2, 2)).block().text(),
            view->cursorForPosition(inside.bottomLeft() + QPoint(2, -2)).block().text()};
}

// A log the user opens shows its latest lines below the status report, and follows new ones; a
// reset leaves the report alone in sight.
void TestLogWindow::viewKeepsTheLatestLinesInSight()
{
    // Forty report lines and sixty events are far more than the view can show at once, so the
    // bottom line tells whether it has scrolled to the end.
    QStringList report;
    for (int i = 0; i < 40; ++i)
        report << QStringLiteral("Report line %1").arg(i);
    m_report = report.join(QStringLiteral("\r\n"));
    for (int i = 0; i < 60; ++i)
        LogWindow::Log(QStringLiteral("event %1").arg(i), 0);
    drainEvents();
    m_window->SlotRefreshInfo();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // Layout and scrolling may need more turns of the event loop after the window is exposed,
    // hence the repeated check.
    QTRY_COMPARE(seenLines(*m_window).at(1), QStringLiteral("09:26:53 event 59"));
    LogWindow::Log(QStringLiteral("event 60"), 0);
    drainEvents();
    QTRY_COMPARE(seenLines(*m_window).at(1), QStringLiteral("09:26:53 event 60"));

    QTest::mouseClick(m_window->findChild<QPushButton*>(QStringLiteral("btnClear")), Qt::LeftButton);
    drainEvents();
    // The view must also scroll back up: after the reset the first report line is at the top
    // again.
    QTRY_COMPARE(seenLines(*m_window).at(0), QStringLiteral("Report line 0"));
    QVERIFY(!viewText(*m_window).contains(QStringLiteral("event")));
    m_report = QStringLiteral("Current call: none\r\nNetwork: ok");
}

void TestLogWindow::refreshRequestFromAnyThread()
{
    m_report = QStringLiteral("Refreshed report");
    // The worker only makes the request and ends. The view belongs to the main thread, so the
    // refresh itself runs later, in the event loop of the repeated check below.
    std::unique_ptr<QThread> worker(QThread::create([] { logRefreshInfo(); }));
    worker->start();
    QVERIFY(worker->wait(10000));
    QTRY_COMPARE(viewText(*m_window), QStringLiteral("Refreshed report"));
    m_report = QStringLiteral("Current call: none\r\nNetwork: ok");
}

// The report reads the settings, and a protected value there runs a nested event loop: a refresh
// queued meanwhile runs inside it and must not wait for the outer one.
void TestLogWindow::reportRunningAnEventLoop()
{
    // Counts the calls for a report. The first call queues a refresh and runs a loop of its own
    // for 20 ms, in which that refresh can ask for the second report. Only the first call does
    // this, which keeps the nesting from going on without end.
    int reports = 0;
    updateServiceLinks([&reports](ServiceLinks& links) {
        links.statusReport = [&reports](const QString&) {
            if (++reports == 1) {
                logRefreshInfo();
                QEventLoop loop;
                QTimer::singleShot(20, &loop, &QEventLoop::quit);
                loop.exec();
            }
            return QStringLiteral("report %1").arg(reports);
        };
    });
    m_window->SlotRefreshInfo();
    QTRY_COMPARE(reports, 2);
    // The usual link must be back before this function returns, because the one above refers to
    // its local counter.
    updateServiceLinks([this](ServiceLinks& links) {
        links.statusReport = [this](const QString& separator) {
            return QString(m_report).replace(QStringLiteral("\r\n"), separator);
        };
    });
    QVERIFY(viewText(*m_window).startsWith(QStringLiteral("report ")));
}

void TestLogWindow::uploadSendsTheWholeLog()
{
    // Declared before the command client that uses it, so that it is destroyed after it.
    RecordingTransport transport;
    Xps xps(&transport);
    // This puts only the report into the view. The line logged next stays out of the hidden view,
    // yet the upload has to contain it.
    m_window->SlotRefreshInfo();
    LogWindow::Log(QStringLiteral("not yet in the view"), 0);
    drainEvents();

    QCOMPARE(m_window->UploadLogs(QStringLiteral("LogWindow"), QStringLiteral("logs.txt"), QString(), nullptr), S_OK);
    QCOMPARE(transport.command, QStringLiteral("file.uploadForSupport"));
    QCOMPARE(transport.requestId, 29);
    QVERIFY(transport.parameters.startsWith(QStringLiteral("&n=LogWindow&fn=logs.txt&s=")));
    QVERIFY(transport.uploaded.startsWith(QStringLiteral("Current call: none\r\nNetwork: ok\r\n")));
    QVERIFY(transport.uploaded.contains(QStringLiteral("09:26:53 not yet in the view\r\n")));
    // Matches a "\n" with no "\r" before it, so the upload must not mix in the view's line ends.
    QVERIFY(!transport.uploaded.contains(QRegularExpression(QStringLiteral("[^\r]\n"))));
}

void TestLogWindow::uploadBeforeFirstRefreshBuildsHeader()
{
    RecordingTransport transport;
    Xps xps(&transport);
    QCOMPARE(m_window->UploadOwnLogs(QStringLiteral("logs.txt"), QStringLiteral("d")), S_OK);
    QVERIFY(transport.uploaded.startsWith(QStringLiteral("Current call: none\r\n")));
    // The parameters begin with "&", so section 0 is empty and the name is section 1.
    QCOMPARE(transport.parameters.section(QLatin1Char('&'), 1, 1), QStringLiteral("n=LogWindow"));
}

void TestLogWindow::memoryIsBoundedFileKeepsAll()
{
    constexpr int kLines = 2000;
    // The 2000 lines come to roughly 37000 characters, well over this limit. The check for 12000
    // leaves room for the report and for the note about the earlier lines.
    m_window->SetLogTextLimit(10000);
    RecordingTransport transport;
    Xps xps(&transport);

    m_window->SlotRefreshInfo();
    for (int i = 0; i < kLines; ++i)
        LogWindow::Log(QStringLiteral("line %1").arg(i), 0);
    drainEvents();
    m_window->SlotRefreshInfo();
    const QString view = viewText(*m_window);
    QVERIFY(view.size() < 12000);
    QVERIFY(view.contains(QStringLiteral("earlier lines are only in the log file")));
    QVERIFY(view.contains(QStringLiteral("line 1999")));
    QVERIFY(!view.contains(QStringLiteral("line 0\n")));

    // With the log file on, it holds every line, and the upload sends the file.
    m_window.reset();
    // A new window starts with no lines from the first half and with its date line still to come,
    // which the count at the end relies on. The text limit belongs to the window and has to be set
    // again.
    settingsSetValue(QStringLiteral("pref_saveLogs"), true);
    m_window = std::make_unique<LogWindow>();
    m_window->SetLogTextLimit(10000);
    m_window->SlotRefreshInfo();
    for (int i = 0; i < kLines; ++i)
        LogWindow::Log(QStringLiteral("line %1").arg(i), 0);
    drainEvents();
    QCOMPARE(m_window->UploadOwnLogs(QStringLiteral("logs.txt"), QString()), S_OK);
    QVERIFY(transport.uploaded.contains(QStringLiteral("09:26:53 line 0\r\n")));
    QVERIFY(transport.uploaded.contains(QStringLiteral("09:26:53 line 1999\r\n")));
    // Two report lines, one date line and 2000 logged lines, each ended by "\r\n": 2003 in all.
    QCOMPARE(transport.uploaded.count(QStringLiteral("\r\n")), kLines + 3);
}

void TestLogWindow::crashUpload()
{
    RecordingTransport transport;
    Xps xps(&transport);
    // With no dump files there is nothing to accompany, so the call answers S_FALSE and sends no
    // command.
    QCOMPARE(m_window->UploadLogsForCrash({}), S_FALSE);
    QVERIFY(transport.command.isEmpty());
    QCOMPARE(m_window->UploadLogsForCrash({QStringLiteral("/tmp/crash.2026.dmp"), QStringLiteral("/tmp/b")}), S_OK);
    // The name comes from the first path alone: its folder is dropped and only the last suffix is
    // replaced, so the dot inside "crash.2026" stays.
    QCOMPARE(transport.parameters.section(QLatin1Char('&'), 2, 2), QStringLiteral("fn=crash.2026.txt"));
    QCOMPARE(transport.parameters.section(QLatin1Char('&'), 4, 4),
             QStringLiteral("desc=Logs%20to%20accompany%20crash"));
}

void TestLogWindow::ownProgressWindow()
{
    FakeProgressWindow* progress = nullptr;
    // The factory must be installed before the window is built, since the window asks for its
    // progress window at that time. It is taken out again right afterwards because it refers to a
    // local variable.
    updateServiceLinks([&progress](ServiceLinks& links) {
        links.newProgressWindow = [&progress] { return progress = new FakeProgressWindow; };
    });
    m_window = std::make_unique<LogWindow>();
    updateServiceLinks([](ServiceLinks& links) { links.newProgressWindow = nullptr; });
    QVERIFY(progress);

    // Without the server command client the upload fails, and the window hears of it.
    QCOMPARE(m_window->UploadOwnLogs(QStringLiteral("logs.txt"), QString()), E_FAIL);
    // The window is told of the start even though the upload then fails. The local file is empty
    // because the text sent does not come from a file the caller named.
    QCOMPARE(progress->started, (QStringList{QStringLiteral("Uploading logs"), QString(), QStringLiteral("up")}));
    QVERIFY(progress->finished > 0);

    {
        RecordingTransport transport;
        Xps xps(&transport);
        QCOMPARE(m_window->UploadOwnLogs(QStringLiteral("logs.txt"), QString()), S_OK);
        // The cast matters: with several base classes the interface part of the object can lie at
        // another address than the object itself.
        QCOMPARE(transport.info.progressSink, static_cast<IProgressUpdate*>(progress));
    }

    // A finished upload removes the local file it names; a download leaves it alone.
    QTemporaryFile kept, removed;
    // Automatic removal is off for both files, so a file that disappears was deleted by the log
    // window and not by Qt.
    kept.setAutoRemove(false);
    removed.setAutoRemove(false);
    QVERIFY(kept.open() && removed.open());
    // The direction decides, not the success: the download is reported as successful and its file
    // stays, the upload as failed and its file still goes.
    emit progress->SignalFileComplete(true, QStringLiteral("r"), kept.fileName(), false);
    emit progress->SignalFileComplete(false, QStringLiteral("r"), removed.fileName(), true);
    QTRY_VERIFY(!QFile::exists(removed.fileName()));
    QVERIFY(QFile::exists(kept.fileName()));
    QFile::remove(kept.fileName());
}

// Each row pairs a line with its redacted form. The key and its separator stay readable and only
// the value is replaced. Where the value ends depends on the form: at "&" in a query, at a comma,
// at the closing quote, at the end of the line for authorization headers, or at the closing tag.
void TestLogWindow::redaction_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << QStringLiteral("Join 123 as guest") << QStringLiteral("Join 123 as guest");
    QTest::newRow("query password") << QStringLiteral("GET /Control?cmd=login&u=bob&password=s3cr%26t&x=1")
                                    << QStringLiteral("GET /Control?cmd=login&u=bob&password=<hidden>&x=1");
    QTest::newRow("camel password") << QStringLiteral("set proxyPassword: hunter2")
                                    << QStringLiteral("set proxyPassword: <hidden>");
    QTest::newRow("quoted") << QStringLiteral("voipPassword=\"a b c\" ok")
                            << QStringLiteral("voipPassword=<hidden> ok");
    QTest::newRow("pin") << QStringLiteral("dial pin=4711, room 9") << QStringLiteral("dial pin=<hidden>, room 9");
    QTest::newRow("PIN colon") << QStringLiteral("PIN: 1234") << QStringLiteral("PIN: <hidden>");
    QTest::newRow("voipPin") << QStringLiteral("voipPin=99") << QStringLiteral("voipPin=<hidden>");
    // "pin" counts as a word of its own or as the capitalised end of one, as in voipPin, but not
    // as letters inside "spin" or "pinned".
    QTest::newRow("spin kept") << QStringLiteral("spin=3 pinned=yes") << QStringLiteral("spin=3 pinned=yes");
    QTest::newRow("authorization") << QStringLiteral("Authorization: Basic Ym9iOnB3\r\nHost: x")
                                   << QStringLiteral("Authorization: <hidden>\r\nHost: x");
    QTest::newRow("proxy authorization") << QStringLiteral("proxy-authorization: Digest x=1")
                                         << QStringLiteral("proxy-authorization: <hidden>");
    QTest::newRow("xml") << QStringLiteral("<login><user>bob</user><password>pw</password></login>")
                         << QStringLiteral("<login><user>bob</user><password><hidden></password></login>");
    // Only the value of otp is hidden; pin2 next to it is a different key and keeps its value.
    QTest::newRow("one-time password in a query")
        << QStringLiteral("Xps: Timeout(-1) Sending 'https://h:443/Control?cmdseq=4&otp=918273&pin2=1'")
        << QStringLiteral("Xps: Timeout(-1) Sending 'https://h:443/Control?cmdseq=4&otp=<hidden>&pin2=1'");
    QTest::newRow("token") << QStringLiteral("authToken=abc.def") << QStringLiteral("authToken=<hidden>");
    // The same key is hidden both as a query parameter and as an element. vn and vf, in between,
    // keep their values.
    QTest::newRow("planned-session PINs")
        << QStringLiteral("Sending '/Control?command=addMeeting&n=Q%26A&vp=4242&vn=%2B1%20555&vg=9911&vf=Mw1m' <vp>4242</vp>")
        << QStringLiteral("Sending '/Control?command=addMeeting&n=Q%26A&vp=<hidden>&vn=%2B1%20555&vg=<hidden>&vf=Mw1m' "
                          "<vp><hidden></vp>");
    QTest::newRow("vp inside a word kept") << QStringLiteral("svg=1 mvp=2") << QStringLiteral("svg=1 mvp=2");
}

void TestLogWindow::redaction()
{
    QFETCH(QString, line);
    QFETCH(QString, expected);
    QCOMPARE(redactSecrets(line), expected);
}

void TestLogWindow::secretsNeverReachTheFile()
{
    settingsSetValue(QStringLiteral("pref_saveLogs"), true);
    m_window->SlotRefreshInfo();
    // The password is removed by the logging itself, while the key is masked by the caller through
    // logSecret() before the line is put together.
    LogWindow::Log(QStringLiteral("login user=bob password=hunter2 key %1").arg(logSecret(QStringLiteral("x"))), 0);
    drainEvents();
    const QByteArray file = readLogFile(*m_window);
    QVERIFY(file.contains("login user=bob password=<hidden> key <hidden>"));
    QVERIFY(!file.contains("hunter2"));
    // An empty secret is marked differently, so a log can show that a value was missing without
    // showing one that is there.
    QCOMPARE(logSecret(QString()), QStringLiteral("<empty>"));
}

// Lines of different threads may mix in any order, but those of one thread must keep theirs. With
// 6 threads of 300 lines, 1800 lines are expected, none lost, repeated or torn.
void TestLogWindow::severalThreads()
{
    constexpr int kThreads = 6;
    constexpr int kLinesEach = 300;
    settingsSetValue(QStringLiteral("pref_saveLogs"), true);
    m_window->SlotRefreshInfo();
    std::vector<std::unique_ptr<QThread>> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The thread number is captured by value, since the loop variable goes on changing while
        // the thread runs.
        threads.emplace_back(QThread::create([t] {
            for (int i = 0; i < kLinesEach; ++i)
                LogWindow::Log(QStringLiteral("thread %1 line %2").arg(t).arg(i), 1);
        }));
        threads.back()->start();
    }
    for (auto& thread : threads)
        QVERIFY(thread->wait(10000));
    drainEvents();

    const QStringList lines = QString::fromUtf8(readLogFile(*m_window)).split(QStringLiteral("\r\n"));
    for (int t = 0; t < kThreads; ++t) {
        const QString prefix = QStringLiteral("09:26:53 thread %1 line ").arg(t);
        int expected = 0;
        for (const QString& line : lines) {
            // What follows the prefix must be exactly the next number, so a line that is missing,
            // doubled or joined to another breaks the sequence here.
            if (line.startsWith(prefix))
                QCOMPARE(line.mid(prefix.size()).toInt(), expected++);
        }
        // Catches lines missing at the end, which the comparison inside the loop cannot notice.
        QCOMPARE(expected, kLinesEach);
    }
    // Several threads may log first at the same moment, yet only one of them may cause the date
    // line.
    QCOMPARE(lines.count(QStringLiteral("09:26:53 Date: 2026-03-14")), 1);
}

void TestLogWindow::loggingDuringTeardownIsSafe()
{
    // Threads keep logging while windows come and go; ASan reports any use of a dead window.
    std::atomic<bool> stop{false};
    std::vector<std::unique_ptr<QThread>> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back(QThread::create([&stop] {
            while (!stop.load())
                LogWindow::Log(QStringLiteral("racing line"), 0);
        }));
        threads.back()->start();
    }
    for (int round = 0; round < 30; ++round) {
        m_window.reset();
        m_window = std::make_unique<LogWindow>();
        // Lets the new window handle lines that were queued for it before the next round destroys
        // it.
        drainEvents();
    }
    m_window.reset();
    LogWindow::Log(QStringLiteral("after teardown"), 0);
    // Has to be set before the waits below, as the threads would otherwise loop until those run
    // out of time.
    stop = true;
    for (auto& thread : threads)
        QVERIFY(thread->wait(10000));
    // Runs whatever is still queued when no window is left, which must do no harm either.
    drainEvents();
}

void TestLogWindow::windowFormAndScreenshot()
{
    m_report = QStringLiteral("Current call: 123-456-789 (connected, encrypted)\r\nNetwork: ok\r\nAudio: default");
    m_window->SlotRefreshInfo();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Log Window"));
    QCOMPARE(m_window->size(), QSize(755, 478));
    auto* view = m_window->findChild<QTextEdit*>(QStringLiteral("editText"));
    QVERIFY(view->isReadOnly());
    QCOMPARE(view->lineWrapMode(), QTextEdit::NoWrap);
    QCOMPARE(view->font().pointSize(), 12);

    std::vector<std::unique_ptr<QThread>> threads;
    const QStringList names = {QStringLiteral("capture"), QStringLiteral("state engine"), QStringLiteral("sip")};
    for (const QString& name : names) {
        threads.emplace_back(QThread::create([name] {
            for (int i = 0; i < 4; ++i)
                LogWindow::Log(QStringLiteral("[%1] step %2").arg(name).arg(i), 1);
        }));
        threads.back()->start();
    }
    for (auto& thread : threads)
        QVERIFY(thread->wait(10000));
    // Three threads with four steps each make 12 lines. The window is visible, so they appear
    // without a refresh while the repeated check runs the event loop.
    QTRY_VERIFY(view->toPlainText().count(QStringLiteral("] step ")) == 12);
    for (const QString& name : names)
        QVERIFY(view->toPlainText().contains(QStringLiteral("[%1] step 3").arg(name)));

    const QPixmap shot = m_window->grab();
    QCOMPARE(shot.size(), QSize(755, 478));
    // The picture is saved only when this variable names a folder; otherwise just its size is
    // checked.
    const QString folder = qEnvironmentVariable("KX_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        QVERIFY(shot.save(folder + QStringLiteral("/logwindow.png")));
    m_report = QStringLiteral("Current call: none\r\nNetwork: ok");
}

KX_TEST_MAIN_ISOLATED(TestLogWindow)
#include "tst_logwindow.moc"
