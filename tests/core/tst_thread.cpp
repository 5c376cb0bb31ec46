#include "core/thread.h"

#include <QElapsedTimer>
#include <QtTest>

using namespace KX;

namespace {

class Worker : public Thread
{
public:
    Worker() : Thread(QStringLiteral("KX Test Thread")) {}
    HRESULT Init() override
    {
        // Slow start: Start must still wait for it.
        KXSleep(50);
        initThread = QThread::currentThread();
        initDone = true;
        return S_OK;
    }
    HRESULT Exit() override
    {
        exitThread = QThread::currentThread();
        return S_OK;
    }
    HRESULT OnEvent(int type) override
    {
        lastEvent = type;
        return S_OK;
    }

    std::atomic<bool> initDone{false};
    QThread* initThread = nullptr;
    QThread* exitThread = nullptr;
    std::atomic<int> lastEvent{0};
};

// The network thread's shape: the hooks run on the caller's thread, no thread is started.
class InlineWorker : public Thread
{
public:
    InlineWorker() : Thread(QStringLiteral("Inline")) {}
    HRESULT Start() override { return Init(); }
    HRESULT Stop() override { return Exit(); }
    HRESULT Init() override { ++inits; return S_OK; }
    HRESULT Exit() override { ++exits; return S_OK; }
    int inits = 0;
    int exits = 0;
};

} // namespace

class TestThread : public QObject
{
    Q_OBJECT

private slots:
    void baseHooksAnswerFalse();
    void startWaitsForInit();
    void eventsReachOnEvent();
    void inlineSubclass();
    void neverStarted();
    void sleep_data();
    void sleep();
};

void TestThread::baseHooksAnswerFalse()
{
    Thread thread(QStringLiteral("Base"));
    QCOMPARE(thread.Init(), S_FALSE);
    QCOMPARE(thread.Exit(), S_FALSE);
    QCOMPARE(thread.OnEvent(1000), S_FALSE);
    QCOMPARE(thread.DebugName(), QStringLiteral("Base"));
}

void TestThread::startWaitsForInit()
{
    auto* worker = new Worker;
    worker->AddRef();
    QCOMPARE(worker->Start(), S_OK);
    QVERIFY(worker->initDone);
    QVERIFY(worker->initThread != QThread::currentThread());
    QCOMPARE(worker->Stop(), S_OK);
    QCOMPARE(worker->exitThread, worker->initThread);
    QCOMPARE(worker->Stop(), S_FALSE);
    worker->Release();
}

void TestThread::eventsReachOnEvent()
{
    Worker worker;
    worker.Start();
    QCoreApplication::postEvent(&worker, new QEvent(QEvent::Type(QEvent::User + 7)));
    QTRY_COMPARE(worker.lastEvent.load(), int(QEvent::User + 7));
    worker.Stop();
}

void TestThread::inlineSubclass()
{
    InlineWorker worker;
    QCOMPARE(worker.Start(), S_OK);
    QCOMPARE(worker.Stop(), S_OK);
    QCOMPARE(worker.inits, 1);
    QCOMPARE(worker.exits, 1);
    QVERIFY(!worker.isRunning());
}

void TestThread::neverStarted()
{
    QElapsedTimer timer;
    timer.start();
    {
        Worker worker;
    }
    QVERIFY(timer.elapsed() < 1000);
}

void TestThread::sleep_data()
{
    QTest::addColumn<int>("ms");
    QTest::newRow("zero") << 0;
    QTest::newRow("two seconds") << 2000;
}

void TestThread::sleep()
{
    QFETCH(int, ms);
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(KXSleep(ms), 0);
    QVERIFY(timer.elapsed() >= ms);
    QVERIFY(timer.elapsed() < ms + 500);
}

QTEST_GUILESS_MAIN(TestThread)
#include "tst_thread.moc"
