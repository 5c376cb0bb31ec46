// A program with one data race on purpose, so a ThreadSanitizer run can show that the checker
// reports races in our own code, also between a Qt thread and the event loop. Before the planted
// race it hands data over between threads through each of Qt's ways that our code uses (mutex,
// semaphore, wait condition, the end of a thread, a queued call, a posted event): the checker must
// see those orderings and report none of them. The test script expects the planted race alone.
#include <QCoreApplication>
#include <QEvent>
#include <QMutex>
#include <QSemaphore>
#include <QThread>
#include <QWaitCondition>

#include <cstdio>
#include <memory>

namespace {

constexpr int kMutexRounds = 200;
constexpr QEvent::Type kHandOverEvent = QEvent::User;

// Kept out of line so the report names them.
[[gnu::noinline]] void Write(int* shared, int value)
{
    *shared = value;
}

[[gnu::noinline]] int Read(const int* shared)
{
    return *shared;
}

[[gnu::noinline]] void RaceOnPurpose(int* shared)
{
    ++*shared;
}

template <typename Body>
void RunOnThread(Body body)
{
    std::unique_ptr<QThread> thread(QThread::create(body));
    thread->start();
    thread->wait();
}

void HandOverThroughLocks()
{
    auto shared = std::make_unique<int>(0);
    QMutex mutex;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        for (int i = 0; i < kMutexRounds; ++i) {
            const QMutexLocker lock(&mutex);
            Write(shared.get(), Read(shared.get()) + 1);
        }
    }));
    thread->start();
    for (int i = 0; i < kMutexRounds; ++i) {
        const QMutexLocker lock(&mutex);
        Write(shared.get(), Read(shared.get()) + 1);
    }
    thread->wait();

    QSemaphore given;
    thread.reset(QThread::create([&] {
        Write(shared.get(), 1);
        given.release();
    }));
    thread->start();
    given.acquire();
    Read(shared.get());
    thread->wait();

    QWaitCondition ready;
    bool done = false;
    thread.reset(QThread::create([&] {
        Write(shared.get(), 2);
        const QMutexLocker lock(&mutex);
        done = true;
        ready.wakeAll();
    }));
    thread->start();
    {
        QMutexLocker lock(&mutex);
        while (!done)
            ready.wait(&mutex);
    }
    Read(shared.get());
    thread->wait();

    RunOnThread([&] { Write(shared.get(), 3); });
    Write(shared.get(), 4);
}

// Receives on the main thread what a worker posted.
class Receiver : public QObject
{
public:
    explicit Receiver(const int* shared) : m_shared(shared) {}
    int seen = 0;

protected:
    void customEvent(QEvent* event) override
    {
        if (event->type() == kHandOverEvent)
            seen = Read(m_shared);
    }

private:
    const int* m_shared;
};

int HandOverThroughEvents(QCoreApplication& app)
{
    auto shared = std::make_unique<int>(0);
    Receiver receiver(shared.get());
    int queued = 0;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        Write(shared.get(), 5);
        QCoreApplication::postEvent(&receiver, new QEvent(kHandOverEvent));
        QMetaObject::invokeMethod(&app, [&] {
            queued = Read(shared.get());
            QCoreApplication::quit();
        }, Qt::QueuedConnection);
    }));
    thread->start();
    const int status = app.exec();
    thread->wait();
    return status == 0 && receiver.seen == 5 && queued == 5 ? 0 : 1;
}

void PlantRace()
{
    auto shared = std::make_unique<int>(0);
    std::unique_ptr<QThread> thread(QThread::create([&] { RaceOnPurpose(shared.get()); }));
    thread->start();
    RaceOnPurpose(shared.get());
    thread->wait();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    HandOverThroughLocks();
    if (HandOverThroughEvents(app) != 0) {
        std::fprintf(stderr, "race_canary: the hand-over through events went wrong\n");
        return 2;
    }
    PlantRace();
    return 0;
}
