/*
 * Checks the store that keeps session facts and announces them: what is announced, in which order,
 * on which thread, and what the getters return afterwards. A case starts with a fresh store whose
 * hub is running and a recorder attached to the store's event object, so the hub must be started
 * before the recorder is made. The case calls setters, takes the recorded lines and compares them
 * with the expected text. The threading cases call the store from plain std::threads and join them
 * before judging the result. The last case uses a second store whose hub was never started and
 * follows the warning box to the GUI thread.
 */
#include "session/kxevent.h"
#include "session/kxstateengine.h"
#include "tests/session/hubrecorder.h"
#include "tests/support/boxanswerer.h"

#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace {

// These are the store's channel numbers. Recorded lines call channel 0 "Voip" and channel 1
// "Data".
constexpr int kVoice = 0;
constexpr int kData = 1;

// One step of a connection sequence: "V+" voice connects, "D-" data disconnects, "D+e" data
// connects encrypted, "x+" channel 5; "i" outgoing is false for this step.
void apply(KxStateEngine& store, const QString& step)
{
    const int channel = step.startsWith('V') ? kVoice : step.startsWith('D') ? kData : 5;
    // The sign is always the second character, so a step needs at least two characters.
    const bool connected = step.at(1) == '+';
    // In a recorded line the three digits are connected, outgoing and encrypted. "D+ei" sets
    // channel 1 connected, incoming and encrypted, which is recorded as "Data 101".
    store.SetConnected(QStringLiteral("{CALL}"), QStringLiteral("{CLIENT}"), channel, connected,
                       !step.contains('i'), step.contains('e'));
}

} // namespace

class TestKxStateEngine : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void connectionSequences_data();
    void connectionSequences();
    void connectingMarksAndQueries();
    void sessionTexts();
    void replayOrder_data();
    void replayOrder();
    void initializeRunsOnHubThread();
    void passThroughKeepsOrder();
    void noSignalWhileLocked();
    void concurrentWritersKeepOrder();
    void gettersFromFourThreadsWhileMainWrites();
    void hubCheckPostsBoxToGuiThread();

private:
    std::unique_ptr<KxStateEngine> m_store;
    // Built on the event object of m_store, so it is made after the store and released before it.
    std::unique_ptr<HubRecorder> m_recorder;
};

void TestKxStateEngine::init()
{
    m_store = std::make_unique<KxStateEngine>();
    QVERIFY(m_store->StartHub());
    // The event object exists only once the hub has been started; the recorder cannot be attached
    // earlier.
    QVERIFY(m_store->GetEvent());
    m_recorder = std::make_unique<HubRecorder>(m_store->GetEvent());
}

void TestKxStateEngine::cleanup()
{
    m_recorder.reset();
    m_store.reset();
}

void TestKxStateEngine::connectionSequences_data()
{
    // The setup steps bring the store into a state and their lines are thrown away; only the lines
    // from the tested steps are compared. The last two columns are what the getters return at the
    // end.
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("accessCode");
    QTest::addColumn<QString>("title");

    // "Call 1" follows the first channel that connects. The second channel adds its own line but
    // no further call line.
    QTest::newRow("voice first, then data") << QStringList{} << QStringList{"V+", "D+"}
                                            << QStringList{"Voip 110", "Call 1", "Data 110"} << "123" << "Weekly";
    QTest::newRow("data encrypted, incoming") << QStringList{} << QStringList{"D+ei"}
                                              << QStringList{"Data 101", "Call 1"} << "123" << "Weekly";
    // Ending data while voice stays resets the access code to "N/A" but keeps the title. The reset
    // is visible through the getter only; no "AccessCode" line is announced.
    QTest::newRow("data ends while voice stays")
        << QStringList{"V+", "D+"} << QStringList{"D-"} << QStringList{"Data 010"} << "N/A" << "Weekly";
    // When no channel is left, the three session texts are reset and announced, and "Call 0" comes
    // last.
    QTest::newRow("last channel ends")
        << QStringList{"V+", "D+", "D-"} << QStringList{"V-"}
        << QStringList{"Voip 010", "AccessCode N/A", "Title N/A", "DialIn N/A N/A", "Call 0"} << "N/A" << "N/A";
    // Nothing was connected, so nothing is announced, yet the access code is still reset.
    QTest::newRow("data fails before it connected") << QStringList{} << QStringList{"D-"} << QStringList{} << "N/A"
                                                    << "Weekly";
    // An unchanged connected state is not announced again, and turning encryption on does not
    // count as a change by itself.
    QTest::newRow("same value twice, encryption alone") << QStringList{"D+"} << QStringList{"D+", "D+e"}
                                                        << QStringList{} << "123" << "Weekly";
    QTest::newRow("other channel stores nothing") << QStringList{} << QStringList{"x+", "x-"} << QStringList{} << "123"
                                                  << "Weekly";
}

void TestKxStateEngine::connectionSequences()
{
    QFETCH(QStringList, setup);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, expected);
    QFETCH(QString, accessCode);
    QFETCH(QString, title);

    // Both texts get real values first, so a reset to "N/A" can be told from a text that was never
    // set.
    m_store->SetSessionAccessCode(QStringLiteral("123"));
    m_store->SetSessionTitle(QStringLiteral("Weekly"));
    for (const QString& step : setup)
        apply(*m_store, step);
    // Drops the lines of the two texts and the setup steps.
    m_recorder->Take();
    for (const QString& step : steps)
        apply(*m_store, step);
    QCOMPARE(m_recorder->Take(), expected);
    QCOMPARE(m_store->GetSessionAccessCode(), accessCode);
    QCOMPARE(m_store->GetSessionTitle(), title);
}

void TestKxStateEngine::connectingMarksAndQueries()
{
    m_store->SetConnecting(kData, true);
    // Channel 7 is neither voice nor data, and marking it leaves voice unmarked.
    m_store->SetConnecting(7, true);
    QVERIFY(m_store->IsConnecting(kData));
    QVERIFY(!m_store->IsConnecting(kVoice));
    // A number other than 0 and 1 also gets an answer: 5 is true here although only data is
    // marked. IsConnected behaves alike below, where 2 and 5 are true with only voice connected.
    QVERIFY(m_store->IsConnecting(5));
    QVERIFY(m_store->IsConnectedOrConnecting());
    // A disconnect clears the connecting mark even though the channel never got as far as
    // connected.
    apply(*m_store, "D-");
    QVERIFY(!m_store->IsConnecting(kData));
    QVERIFY(!m_store->IsConnectedOrConnecting());
    // Marks are for queries only; neither setting nor clearing one announces anything.
    QVERIFY(m_recorder->Take().isEmpty());

    apply(*m_store, "V+e");
    QVERIFY(m_store->IsConnected(kVoice));
    QVERIFY(m_store->IsDisconnected(kData));
    QVERIFY(m_store->IsConnected(2));
    QVERIFY(m_store->IsConnected(5));
    QVERIFY(m_store->GetConnectedDetail(kVoice));
    QVERIFY(!m_store->GetConnectedDetail(kData));
}

void TestKxStateEngine::sessionTexts()
{
    m_store->SetSessionTitle(QStringLiteral("Board"));
    // Unlike a connected state, a repeated title is announced again.
    m_store->SetSessionTitle(QStringLiteral("Board"));
    // A null text is stored and announced as "N/A", and so is the empty second dial-in number
    // below.
    m_store->SetSessionTitle(QString());
    m_store->SetSessionDialInNumbers(QStringLiteral("+1 555 0100"), QString());
    m_store->SetSessionAccessCode(QStringLiteral("987654321"));
    m_store->ClearSessionAccessCode();
    QCOMPARE(m_recorder->Take(), (QStringList{"Title Board", "Title Board", "Title N/A", "DialIn +1 555 0100 N/A",
                                              "AccessCode 987654321", "AccessCode N/A"}));
    QCOMPARE(m_store->GetSessionDialInNumber1(), QStringLiteral("+1 555 0100"));
    QCOMPARE(m_store->GetSessionDialInNumber2(), QStringLiteral("N/A"));
}

void TestKxStateEngine::replayOrder_data()
{
    QTest::addColumn<QStringList>("reports");
    QTest::addColumn<bool>("clearFirst");
    QTest::addColumn<QStringList>("replayed");

    QTest::newRow("nothing pending") << QStringList{} << false << QStringList{};
    // A reported false is still pending and gets replayed, unlike a value that was never reported.
    QTest::newRow("using driver false") << QStringList{"using0"} << false << QStringList{"UsingDriver 0"};
    // The five reports arrive in mixed order, starting with "notfound", but replay follows the
    // store's fixed order, in which "DriverNotFound" comes last.
    QTest::newRow("store order, not arrival order")
        << QStringList{"notfound", "corrupt", "unrecognized", "reboot", "disabled"} << false
        << QStringList{"UnrecognizedMedia", "CorruptMedia c", "ReBootRequired r", "DriverDisabled d",
                       "DriverNotFound n"};
    QTest::newRow("cleared") << QStringList{"corrupt", "using1"} << true << QStringList{};
}

void TestKxStateEngine::replayOrder()
{
    QFETCH(QStringList, reports);
    QFETCH(bool, clearFirst);
    QFETCH(QStringList, replayed);

    for (const QString& r : reports) {
        if (r == "notfound")
            m_store->SetDriverNotFound("n");
        else if (r == "corrupt")
            m_store->SetCorruptMedia("c");
        else if (r == "unrecognized")
            m_store->SetUnrecognizedMedia();
        else if (r == "reboot")
            m_store->SetReBootRequired("r");
        else if (r == "disabled")
            m_store->SetDriverDisabled("d");
        else
            m_store->SetUsingDriver(r == "using1");
    }
    // Each report is announced once when it is made. Taking those lines here leaves only the
    // replayed ones for the comparison at the end.
    QCOMPARE(m_recorder->Take().size(), reports.size());
    if (clearFirst) {
        m_store->ClearPendingStates();
        // Starts as non-null text, so the null check shows that the getter resets its output even
        // when it returns false. The bool below starts as true for the same reason.
        QString text = "x";
        QVERIFY(!m_store->GetCorruptMedia(text));
        QVERIFY(text.isNull());
        bool used = true;
        QVERIFY(!m_store->GetUsingDriver(used));
        QVERIFY(!used);
        QVERIFY(!m_store->HasDriverProblem());
    }
    m_store->ReplayPendingStates();
    QCOMPARE(m_recorder->Take(), replayed);
}

void TestKxStateEngine::initializeRunsOnHubThread()
{
    std::atomic<QThread*> ranOn{nullptr};
    // A direct connection runs the lambda on the thread that emits the signal, so the stored
    // pointer names that thread.
    connect(m_store->GetEvent(), &KxEvent::SignalSslAvailable, m_store->GetEvent(),
            [&ranOn] { ranOn = QThread::currentThread(); }, Qt::DirectConnection);
    // Returns before the work is done on the other thread, hence the retrying checks that follow.
    m_store->GetEvent()->Initialize();
    QTRY_COMPARE(m_recorder->lines.size(), 2);
    QVERIFY(m_recorder->lines.at(0).startsWith("RunningAsAdmin "));
    QVERIFY(m_recorder->lines.at(1).startsWith("SslAvailable "));
    // The store is itself a QThread, so its own address identifies the hub thread.
    QTRY_COMPARE(ranOn.load(), static_cast<QThread*>(m_store.get()));
}

// The pass-through notices carry nothing to store, but they must not overtake a fact that was
// reported before them.
void TestKxStateEngine::passThroughKeepsOrder()
{
    std::thread engine([this] {
        m_store->SetCorruptMedia("c");
        m_store->ChatReset();
        // The recorder writes the image's width, so this 3 by 2 picture appears as "LocalBitmap
        // 3".
        m_store->SetLocalBitmap(QImage(3, 2, QImage::Format_RGB32));
        m_store->TryCloseWindow();
    });
    // Joining first makes sure that all four reports were made before the lines are taken.
    engine.join();
    QCOMPARE(m_recorder->Take(), (QStringList{"CorruptMedia c", "ChatReset", "LocalBitmap 3", "TryCloseWindow"}));
}

// A listener connected directly runs while the setter is under way. If the store still held its
// lock there, another thread's setter would block behind it until the listener returned.
void TestKxStateEngine::noSignalWhileLocked()
{
    std::atomic<bool> otherFinished{false};
    bool otherFinishedDuringSlot = false;
    // The connection has to be direct: a queued listener would run only after the setter had
    // returned and could not show whether the lock was held.
    connect(m_store->GetEvent(), &KxEvent::SignalSessionTitle, m_store->GetEvent(),
            [&](const QString& title) {
                // Reacts to the one title this case sets and ignores others.
                if (title != "first")
                    return;
                std::thread other([&] {
                    m_store->SetSessionAccessCode("from other thread");
                    otherFinished = true;
                });
                QElapsedTimer clock;
                clock.start();
                while (!otherFinished && clock.elapsed() < 5000)
                    QThread::msleep(1);
                // Copied before the join, because after it the flag is set whether or not the
                // other thread had to wait for the setter.
                otherFinishedDuringSlot = otherFinished;
                other.join();
            },
            Qt::DirectConnection);
    m_store->SetSessionTitle("first");
    QVERIFY(otherFinishedDuringSlot);
    // The other thread's change was made after "first" and is announced after it.
    QCOMPARE(m_recorder->Take(), (QStringList{"Title first", "AccessCode from other thread"}));
}

void TestKxStateEngine::concurrentWritersKeepOrder()
{
    constexpr int kThreads = 4;
    constexpr int kWrites = 200;
    std::vector<std::thread> writers;
    for (int t = 0; t < kThreads; ++t)
        writers.emplace_back([this, t] {
            // The counter is padded to three digits so that comparing texts gives number order:
            // "2-099" sorts before "2-100", whereas "2-99" would sort after it.
            for (int i = 0; i < kWrites; ++i)
                m_store->SetSessionTitle(QStringLiteral("%1-%2").arg(t).arg(i, 3, 10, QLatin1Char('0')));
        });
    for (auto& w : writers)
        w.join();
    const QStringList lines = m_recorder->Take();
    // 4 writers with 200 titles each make 800 lines, so none may be lost or merged.
    QCOMPARE(lines.size(), kThreads * kWrites);
    QMap<QString, QString> lastOfWriter;
    for (const QString& line : lines) {
        // Cuts the six characters of "Title " and leaves the value, such as "2-007", whose part
        // before the dash names the writer.
        const QString value = line.mid(6);
        const QString writer = value.section('-', 0, 0);
        // Writers may interleave freely, so order is checked for each writer separately. For a
        // writer's first line the map yields a null string, which sorts before any title.
        QVERIFY2(lastOfWriter.value(writer) < value, qPrintable(value));
        lastOfWriter[writer] = value;
    }
    // The last announcement is the value the store holds.
    QCOMPARE(lines.last().mid(6), m_store->GetSessionTitle());
}

void TestKxStateEngine::gettersFromFourThreadsWhileMainWrites()
{
    constexpr int kReaders = 4;
    std::atomic<bool> stop{false};
    // Counts reads that returned neither "N/A" nor a text of the form the main thread writes.
    std::atomic<int> torn{0};
    std::atomic<int> reads{0};
    std::atomic<int> running{0};
    std::vector<std::thread> readers;
    for (int r = 0; r < kReaders; ++r)
        readers.emplace_back([&] {
            ++running;
            while (!stop) {
                const QString title = m_store->GetSessionTitle();
                const QString number = m_store->GetSessionDialInNumber1();
                QString text;
                // The results of this and the next two calls are ignored; they are here to read
                // other parts of the store while it is being written.
                m_store->GetCorruptMedia(text);
                m_store->IsConnectedOrConnecting();
                m_store->GetConnectedDetail(kData);
                if ((title != "N/A" && !title.startsWith("title ")) || (number != "N/A" && !number.startsWith("+")))
                    ++torn;
                ++reads;
            }
        });
    // The writes must meet the reads: a loaded machine may start the threads after they are done.
    while (running.load() < kReaders)
        std::this_thread::yield();
    for (int i = 0; i < 300; ++i) {
        m_store->SetSessionTitle(QStringLiteral("title %1").arg(i));
        m_store->SetSessionDialInNumbers(QStringLiteral("+%1").arg(i), QString());
        m_store->SetCorruptMedia(QString::number(i));
        // Even steps disconnect and odd ones connect. With voice never up, each disconnect after a
        // connect ends the last channel and resets the texts, which is why the readers must accept
        // "N/A" for both values.
        apply(*m_store, i % 2 ? "D+" : "D-");
        // Delivers queued announcements now and then, at 0, 50 and so on up to 250, while the
        // readers keep running.
        if (i % 50 == 0)
            QCoreApplication::processEvents();
    }
    stop = true;
    for (auto& r : readers)
        r.join();
    QCOMPARE(torn.load(), 0);
    QVERIFY(reads.load() >= kReaders);
}

void TestKxStateEngine::hubCheckPostsBoxToGuiThread()
{
    // StartHub is deliberately not called, so this store has no event object to announce through.
    KxStateEngine unstarted;
    QVERIFY(!unstarted.GetEvent());
    QString shown;
    QThread* shownOn = nullptr;
    // The handler is set up before the setters run, so it is waiting when the box appears. It
    // clicks Ok to close the box, since nobody else will.
    KxTest::whenBoxShown([&](QMessageBox* box) {
        shown = box->text();
        shownOn = QThread::currentThread();
        box->button(QMessageBox::Ok)->click();
    });
    // The setters run away from the GUI thread, so the thread noted by the handler shows that the
    // box was moved there.
    std::thread engine([&unstarted] {
        unstarted.SetSessionTitle("kept");
        unstarted.SetDriverNotFound("n");
    });
    engine.join();
    // Values are kept although nothing could be announced. (Read before the box is up: while one
    // box is pending, further checks add none.)
    QCOMPARE(unstarted.GetSessionTitle(), QStringLiteral("kept"));
    QString text;
    QVERIFY(unstarted.GetDriverNotFound(text));
    QCOMPARE(text, QStringLiteral("n"));
    // The retry loop runs the event loop, without which the box posted by the other thread would
    // not appear.
    QTRY_COMPARE(shown, KxStateEngine::NotInitializedText());
    QCOMPARE(shownOn, QThread::currentThread());
    QCOMPARE(shown, QStringLiteral("E3010706: KxStateEngine not initialized properly"));
    QTRY_VERIFY(dialogParentEntries().isEmpty());
}

// A message box needs a widgets application, which QTEST_MAIN creates when Qt Widgets is linked
// in.
QTEST_MAIN(TestKxStateEngine)
#include "tst_kxstateengine.moc"
