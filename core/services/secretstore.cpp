#include "core/services/secretstore.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QHash>
#include <QMutex>
#include <QSemaphore>
#include <QThread>
#include <QTimer>
#include <QWaitCondition>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include <qt5keychain/keychain.h>

namespace {

// The Secret Service may pop up an unlock prompt; nobody should wait on it forever.
constexpr int kSecretServiceTimeoutMs = 15000;

// Every job runs on a thread of its own, which alone talks to the Secret Service. A caller waits
// for the answer without running its own thread's events: a wait inside the handling of a peer's
// or the service's event would otherwise deliver the next one first, and that handler would run
// inside itself. QtKeychain queues its jobs on one executor, which lives on this thread too.
//
// The thread takes its work from a queue of its own and runs its event dispatcher itself (the
// Secret Service's answers come through it), so it needs no event of Qt's to be told; it deletes
// finished jobs itself, once their last signal has returned.
class SecretThread : public QThread
{
public:
    SecretThread()
    {
        setObjectName(QStringLiteral("secret store"));
        start();
        m_ready.acquire();
    }
    ~SecretThread() override
    {
        Post(nullptr);
        wait();
    }
    // Runs `work` on the thread; an empty one ends it.
    void Post(std::function<void()> work)
    {
        {
            QMutexLocker locker(&m_mutex);
            m_work.push_back(std::move(work));
        }
        m_events.loadAcquire()->wakeUp();
    }
    // Called on the thread by a job that finished: it goes at the next turn.
    void Finished(QKeychain::Job* job) { m_finished.push_back(job); }

protected:
    void run() override
    {
        m_events.storeRelease(QAbstractEventDispatcher::instance());
        m_ready.release();
        for (;;) {
            qDeleteAll(m_finished);
            m_finished.clear();
            std::deque<std::function<void()>> work;
            {
                QMutexLocker locker(&m_mutex);
                work.swap(m_work);
            }
            for (std::function<void()>& step : work) {
                if (!step)
                    return;
                step();
            }
            m_events.loadRelaxed()->processEvents(QEventLoop::WaitForMoreEvents);
        }
    }

private:
    QSemaphore m_ready;
    QAtomicPointer<QAbstractEventDispatcher> m_events;
    QMutex m_mutex;
    std::deque<std::function<void()>> m_work;
    std::vector<QKeychain::Job*> m_finished; // the thread's own
};

SecretThread& secretThread()
{
    static SecretThread thread;
    return thread;
}

// QtKeychain starts a job through an event, and without an application object Qt delivers none.
// Start-up reads the stored account before the application object is made: a short-lived one
// serves the call (made on the calling thread, which is then the main one) and goes before the
// real one is made.
std::unique_ptr<QCoreApplication> applicationForTheCall()
{
    if (QCoreApplication::instance())
        return nullptr;
    static int argc = 1;
    static char name[] = "panoptix";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QCoreApplication>(argc, argv);
}

// One job's answer, shared by the waiting caller and the job's thread: a job that outlives the
// time-out still finishes into it.
struct Pending
{
    QMutex mutex;
    QWaitCondition done;
    bool finished = false;
    SecretStore::Answer answer;
};

SecretStore::Answer answerOf(QKeychain::Job* job)
{
    SecretStore::Answer answer;
    switch (job->error()) {
    case QKeychain::NoError:
        answer.status = SecretStore::Status::Ok;
        break;
    case QKeychain::EntryNotFound:
        answer.status = SecretStore::Status::NotFound;
        break;
    default:
        answer.error = job->errorString();
        break;
    }
    if (answer.status == SecretStore::Status::Ok)
        if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(job))
            answer.value = read->textData();
    return answer;
}

// Makes the job on the Secret Service's thread (`make` runs there), runs it to its end and waits
// for its answer or the time-out, whichever comes first.
SecretStore::Answer run(std::function<QKeychain::Job*()> make)
{
    const std::unique_ptr<QCoreApplication> early = applicationForTheCall();
    auto pending = std::make_shared<Pending>();
    secretThread().Post([pending, make] {
        QKeychain::Job* job = make();
        job->setAutoDelete(false);
        job->setInsecureFallback(false);
        QObject::connect(job, &QKeychain::Job::finished, job, [pending, job] {
            const SecretStore::Answer answer = answerOf(job);
            secretThread().Finished(job);
            QMutexLocker locker(&pending->mutex);
            pending->answer = answer;
            pending->finished = true;
            pending->done.wakeAll();
        });
        job->start();
    });

    QMutexLocker locker(&pending->mutex);
    QDeadlineTimer deadline(kSecretServiceTimeoutMs);
    while (!pending->finished) {
        if (!pending->done.wait(&pending->mutex, deadline)) {
            SecretStore::Answer late;
            late.error = QCoreApplication::translate("Kx", "The Secret Service did not answer.");
            return late;
        }
    }
    return pending->answer;
}

// What this run read or wrote, by service and key. A value is asked of the Secret Service once;
// after that the run answers from here, and its own writes and removals change what is held.
// Failed answers are not held: the next read asks again.
QMutex g_heldMutex;
QHash<QPair<QString, QString>, SecretStore::Answer> g_held;

// Serialises whole calls, so two threads asking for the same key ask the Secret Service once.
QMutex g_callMutex;

void hold(const QString& service, const QString& key, const SecretStore::Answer& answer)
{
    QMutexLocker locker(&g_heldMutex);
    if (answer.status == SecretStore::Status::Failed)
        g_held.remove(qMakePair(service, key));
    else
        g_held.insert(qMakePair(service, key), answer);
}

bool held(const QString& service, const QString& key, SecretStore::Answer* answer)
{
    QMutexLocker locker(&g_heldMutex);
    const auto found = g_held.constFind(qMakePair(service, key));
    if (found == g_held.constEnd())
        return false;
    *answer = *found;
    return true;
}

} // namespace

SecretStore::Answer SecretStore::Read(const QString& service, const QString& key)
{
    Answer answer;
    if (held(service, key, &answer))
        return answer;
    QMutexLocker locker(&g_callMutex);
    if (held(service, key, &answer))
        return answer;
    answer = run([service, key]() -> QKeychain::Job* {
        auto* job = new QKeychain::ReadPasswordJob(service);
        job->setKey(key);
        return job;
    });
    hold(service, key, answer);
    return answer;
}

SecretStore::Answer SecretStore::Write(const QString& service, const QString& key, const QString& value)
{
    QMutexLocker locker(&g_callMutex);
    const Answer answer = run([service, key, value]() -> QKeychain::Job* {
        auto* job = new QKeychain::WritePasswordJob(service);
        job->setKey(key);
        job->setTextData(value);
        return job;
    });
    // A write the service refused leaves what it holds unknown: the next read asks.
    hold(service, key, answer.status == Status::Ok ? Answer{Status::Ok, value, QString()} : answer);
    return answer;
}

SecretStore::Answer SecretStore::Remove(const QString& service, const QString& key)
{
    QMutexLocker locker(&g_callMutex);
    const Answer answer = run([service, key]() -> QKeychain::Job* {
        auto* job = new QKeychain::DeletePasswordJob(service);
        job->setKey(key);
        return job;
    });
    hold(service, key, answer.status == Status::Failed ? answer : Answer{Status::NotFound, QString(), QString()});
    return answer;
}

void SecretStore::ForgetHeld()
{
    QMutexLocker locker(&g_heldMutex);
    g_held.clear();
}
