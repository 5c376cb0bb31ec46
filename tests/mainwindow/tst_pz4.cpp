/*
 * Builds the real main window, deletes it again and checks what that leaves behind: the order of
 * its steps, the settings it writes, the Qt messages it logs and the fate of work still queued.
 * LogTap collects log lines and QuietMessages stands in as Qt's message handler, so a case
 * compares recorded text or counts with what it expects. The cases share process-wide singletons:
 * initTestCase puts the state engine and Xps in place before the first window, each window case
 * deletes its own window, and cleanupTestCase stops the services last.
 */
#include "mainwindow/pz4.h"

#include "app/pzapp.h"
#include "platform/audiodevicewatch.h"
#include "server/xps.h"
#include "session/kxstateengine.h"
#include "session/panoptixclient.h"
#include "session/pantrapresenter.h"
#include "voip/pzphone.h"

#include "core/services/logwindow.h"
#include "core/services/settingsstore.h"

#include "tests/mainwindow/pz4trace.h"
#include "tests/support/isolatedhome.h"
#include "tests/mainwindow/pz4suite.h"

#include <QMutex>
#include <QPointer>
#include <QRegularExpression>
#include <QtTest>

#include <atomic>
#include <thread>

namespace {

// Every line handed to the log, from any thread, while no window may exist to keep it.
class LogTap
{
public:
    LogTap()
    {
        // The lambda holds a pointer to this object, so the destructor has to take the tap out
        // before the list and the mutex are gone.
        LogWindow::SetTap([this](const QString& text, int level) {
            QMutexLocker lock(&m_mutex);
            m_lines.append({text, level});
        });
    }
    ~LogTap() { LogWindow::SetTap(nullptr); }

    QStringList Lines(const QString& prefix, int level) const
    {
        // Readers lock too, since another thread may append while the list is walked; the mutex is
        // mutable so that this const method can do so.
        QMutexLocker lock(&m_mutex);
        QStringList lines;
        for (const auto& line : m_lines) {
            // The level must match exactly, and lines keep their order of arrival, which lets a
            // caller compare a whole sequence of steps.
            if (line.second == level && line.first.startsWith(prefix))
                lines.append(line.first);
        }
        return lines;
    }

private:
    mutable QMutex m_mutex;
    QList<QPair<QString, int>> m_lines;
};

// Counts Qt's messages instead of printing them while a test floods them.
class QuietMessages
{
public:
    // The handler found here goes back in the destructor. Handlers therefore nest: a window made
    // after this object has to be deleted before it, or the restores would run in the wrong order.
    QuietMessages() { m_previous = qInstallMessageHandler(&QuietMessages::Count); }
    ~QuietMessages() { qInstallMessageHandler(m_previous); }
    static int Counted() { return s_count.load(); }

private:
    // Qt calls this on whichever thread logs, hence the atomic. The count is static because a
    // handler is a plain function without an object, and it is never reset, so callers compare
    // differences.
    static void Count(QtMsgType, const QMessageLogContext&, const QString&) { ++s_count; }
    static inline std::atomic<int> s_count{0};
    QtMessageHandler m_previous = nullptr;
};


} // namespace

class TestPz4 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test runs the slots in the order declared here, and before a test it calls the slot of
    // the same name ending in _data to fill that test's rows.
    void constructionAndTeardownOrder_data();
    void constructionAndTeardownOrder();
    void teardownWritesTheWindowSettings_data();
    void teardownWritesTheWindowSettings();
    void qtMessagesReachTheLog_data();
    void qtMessagesReachTheLog();
    void teardownWithEventsAndLinesInFlight();
    void cleanupTestCase();
};

void TestPz4::initTestCase()
{
    // What start-up made before the window.
    KxStateEngine::SetInstance(new KxStateEngine);
    new Xps;
}

void TestPz4::constructionAndTeardownOrder_data()
{
    QTest::addColumn<bool>("phoneMadeByStartUp");
    QTest::addColumn<QStringList>("trace");
    // Only the first line depends on who made the phone controller; the remaining steps have to be
    // the same in both rows.
    const QStringList rest = KxTest::pz4Construction() + KxTest::pz4Teardown();
    QTest::newRow("phone made by start-up") << true << QStringList("Main window: phone controller taken") + rest;
    QTest::newRow("no phone yet") << false << QStringList("Main window: phone controller created") + rest;
}

void TestPz4::constructionAndTeardownOrder()
{
    QFETCH(bool, phoneMadeByStartUp);
    // A QPointer turns null when its object is deleted, so the check after the teardown can tell
    // that the phone went with the window without touching freed memory.
    QPointer<pzphone> phone = phoneMadeByStartUp ? new pzphone : nullptr;
    // Tapped before the window exists, so that the lines of its constructor are caught as well as
    // those of its teardown.
    LogTap tap;
    auto* window = new pz4(KxTest::pz4App());
    QCOMPARE(pz4::Instance(), window);
    // A phone controller that is already there must be adopted, not replaced by a second one.
    if (phoneMadeByStartUp)
        QCOMPARE(pzphone::Instance(), phone.data());
    QVERIFY(pzphone::Instance() && LogWindow::Instance() && PantraPresenter::Instance() && PanoptixClient::Instance());
    QVERIFY(KxStateEngine::Instance()->GetEvent());

    delete window;
    QTEST(tap.Lines(QStringLiteral("Main window: "), pz4::kDetailLevel), "trace");
    // One owner each: start-up's own deletion of the phone controller finds nothing left.
    QVERIFY(!phone);
    QVERIFY(!pzphone::Instance() && !LogWindow::Instance() && !PantraPresenter::Instance()
            && !PanoptixClient::Instance() && !pz4::Instance());
    // Start-up stops the state thread, once nothing that writes to the store is left.
    QVERIFY(KxStateEngine::Instance()->isRunning());
}

void TestPz4::teardownWritesTheWindowSettings_data()
{
    QTest::addColumn<bool>("maximized");
    QTest::addColumn<bool>("storeOpen");
    QTest::newRow("normal") << false << true;
    QTest::newRow("maximized") << true << true;
    QTest::newRow("no store") << false << false;
}

void TestPz4::teardownWritesTheWindowSettings()
{
    QFETCH(bool, maximized);
    QFETCH(bool, storeOpen);
    // Cleared first, so that a value found after the teardown cannot be left over from an earlier
    // row.
    const QStringList keys = {"pref_mic_gain", "pref_speaker_gain", "pz5_has_run_only_once", "pref_startMaximized"};
    for (const QString& key : keys)
        settingsRemove(key);
    // Starts as true because the teardown is expected to turn it to false; an untouched key would
    // then show.
    settingsSetValue(QStringLiteral("pz5_has_run_only_once"), true);
    auto* window = new pz4(KxTest::pz4App());
    window->Initialize(QString(), QStringList(), false);
    // The deferred start reads the phone's levels, which teardown writes back.
    QTRY_VERIFY_WITH_TIMEOUT(window->IsInitialized(), 60000);
    // Read now, because the phone controller is deleted together with the window.
    const int micLevel = pzphone::Instance()->GetMicVolume();
    const int speakerLevel = pzphone::Instance()->GetSpeakerVolume();
    // The state at teardown counts, not the one at start.
    if (maximized)
        window->showMaximized();
    QVERIFY(window->isMaximized() == maximized);
    // With the store closed during the delete, the teardown has nowhere to write. The store is
    // opened again below to look at what it holds.
    if (!storeOpen)
        settingsClose();
    delete window;
    if (!storeOpen) {
        QCOMPARE(settingsOpen(), KX::S_OK);
        // Still the true set above, and no microphone level: the teardown left no trace in the
        // store.
        QVERIFY(settingsGetBool(QStringLiteral("pz5_has_run_only_once"), false, false));
        QVERIFY(!settingsGetValue(QStringLiteral("pref_mic_gain"), QVariant(), false).isValid());
        return;
    }
    QCOMPARE(settingsGetInt(QStringLiteral("pref_mic_gain"), 0, false), micLevel);
    QCOMPARE(settingsGetInt(QStringLiteral("pref_speaker_gain"), 0, false), speakerLevel);
    // The fallback is the opposite of the expected value here and in the next check, so a missing
    // key fails instead of passing by its default. For the maximized row the fallback is false and
    // true is expected.
    QCOMPARE(settingsGetBool(QStringLiteral("pz5_has_run_only_once"), true, false), false);
    QCOMPARE(settingsGetBool(QStringLiteral("pref_startMaximized"), !maximized, false), maximized);
}

void TestPz4::qtMessagesReachTheLog_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("debugToLog");
    QTest::addColumn<int>("logged");
    QTest::newRow("warning") << int(QtWarningMsg) << true << 1;
    QTest::newRow("critical") << int(QtCriticalMsg) << true << 1;
    QTest::newRow("warning, switch off") << int(QtWarningMsg) << false << 0;
    QTest::newRow("debug") << int(QtDebugMsg) << true << 0;
    QTest::newRow("info") << int(QtInfoMsg) << true << 0;
}

void TestPz4::qtMessagesReachTheLog()
{
    QFETCH(int, type);
    QFETCH(bool, debugToLog);
    QFETCH(int, logged);
    // Comes before the window, so that this is the handler the window finds, replaces and later
    // puts back.
    QuietMessages quiet;
    settingsSetValue(QStringLiteral("custom_debug_to_log"), debugToLog);
    auto* window = new pz4(KxTest::pz4App());
    window->Initialize(QString(), QStringList(), false);
    // Tapped only after Initialize, so that messages raised by the start itself do not add to the
    // count.
    LogTap tap;
    const QString text = QStringLiteral("kx message");
    if (type == QtWarningMsg)
        qWarning("kx message");
    else if (type == QtCriticalMsg)
        qCritical("kx message");
    else if (type == QtDebugMsg)
        qDebug("kx message");
    else
        qInfo("kx message");
    delete window;
    settingsRemove(QStringLiteral("custom_debug_to_log"));

    const QStringList lines = tap.Lines(QStringLiteral("\n#"), pz4::kDetailLevel);
    QCOMPARE(lines.size(), logged);
    if (logged) {
        // The entry is a blank line, a rule of 78 hashes, the message line and the rule again. For
        // a warning, whose type is 1, the middle reads "### Qt 1: ", eight digits or spaces, then
        // " kx message ###". The anchors allow nothing before or after it.
        const QString rule(78, QLatin1Char('#'));
        const QRegularExpression line(QStringLiteral("\\A\n%1\n### Qt %2: [ 0-9]{8} %3 ###\n%1\\z")
                                          .arg(rule)
                                          .arg(int(type))
                                          .arg(text));
        QVERIFY2(line.match(lines.first()).hasMatch(), qPrintable(lines.first()));
    }
    // After the window the handler it replaced is back.
    const int counted = QuietMessages::Counted();
    qWarning("after the window");
    QCOMPARE(QuietMessages::Counted(), counted + 1);
    QCOMPARE(tap.Lines(QStringLiteral("\n#"), pz4::kDetailLevel).size(), logged);
}

// The engine raises events on its own threads and anything may log at any time: what is still
// queued when the window goes must be dropped, not delivered to objects already deleted.
void TestPz4::teardownWithEventsAndLinesInFlight()
{
    QuietMessages quiet;
    settingsSetValue(QStringLiteral("custom_debug_to_log"), true);
    auto* window = new pz4(KxTest::pz4App());
    window->Initialize(QString(), QStringList(), false);
    // Removed ahead of the first check that could end this test early, so the switch cannot leak
    // into another case.
    settingsRemove(QStringLiteral("custom_debug_to_log"));
    IPanoptixEvents* sink = PanoptixClient::Instance();
    std::thread engine([sink] {
        sink->Connecting();
        sink->Disconnected();
        sink->ConnectionFailed(700);
    });
    // Joined before the teardown, so all three calls have returned and the sink is not used after
    // its deletion.
    engine.join();

    std::atomic<bool> stop{false};
    std::atomic<int> rounds{0};
    std::thread logger([&] {
        while (!stop.load()) {
            LogWindow::Log(QStringLiteral("a line in flight"), 0);
            qWarning("a warning in flight");
            ++rounds;
        }
    });
    // Waits without running events: the engine's, still queued, would reach the live window and
    // open its failure box, whose nested loop nobody here ends.
    const QDeadlineTimer started(60000);
    // Ends at the eleventh round or after a minute. Past that count the logger is known to be
    // running while the window is deleted.
    while (rounds.load() <= 10 && !started.hasExpired())
        std::this_thread::yield();
    QVERIFY(rounds.load() > 10);
    delete window;
    const int afterTeardown = rounds.load();
    // Eleven more rounds prove that the logger neither hangs nor dies once the window is gone.
    // Running events is harmless from here on, as no window is left to open a box.
    QTRY_VERIFY(rounds.load() > afterTeardown + 10);
    stop.store(true);
    logger.join();
    // Whatever was posted to the deleted objects is gone with them.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QVERIFY(!PanoptixClient::Instance() && !LogWindow::Instance());
}

void TestPz4::cleanupTestCase()
{
    KxTest::stopPz4Services();
}

int main(int argc, char** argv)
{
    return KxTest::runPz4Suite<TestPz4>(argc, argv);
}

#include "tst_pz4.moc"
