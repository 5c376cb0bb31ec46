#include "core/services/secretstore.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHash>
#include <QRecursiveMutex>
#include <QTimer>

#include <memory>

#include <qt5keychain/keychain.h>

namespace {

// The Secret Service may pop up an unlock prompt; nobody should wait on it forever.
constexpr int kSecretServiceTimeoutMs = 15000;

// Serialises the callers of other threads. The wait below runs this thread's events, so a reply
// handled there may ask for another secret on the same thread: that call must not wait on itself.
// QtKeychain queues its jobs on one executor, so the inner job runs after the one in flight.
QRecursiveMutex g_secretMutex;

// The answers held while start-up runs (SecretStore::HoldAnswers), by service and key; under the
// mutex above.
bool g_holding = false;
QHash<QPair<QString, QString>, SecretStore::Answer> g_held;

void hold(const QString& service, const QString& key, const SecretStore::Answer& answer)
{
    if (g_holding && answer.status != SecretStore::Status::Failed)
        g_held.insert(qMakePair(service, key), answer);
}

// Start-up reads protected values before the application object exists. Without one, Qt delivers
// no event on this thread, so neither the job's answer nor the guard timer would ever arrive: a
// short-lived application object carries the wait, and goes before the real one is made.
std::unique_ptr<QCoreApplication> applicationForTheWait()
{
    if (QCoreApplication::instance())
        return nullptr;
    static int argc = 1;
    static char name[] = "panoptix";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QCoreApplication>(argc, argv);
}

// Runs the job to its end. A job that outlives the time-out is left to delete itself: its
// back-end may still call into it.
SecretStore::Answer run(QKeychain::Job* job, QString* value = nullptr)
{
    const std::unique_ptr<QCoreApplication> early = applicationForTheWait();
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    QEventLoop loop;
    bool finished = false;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(kSecretServiceTimeoutMs, &loop, &QEventLoop::quit);
    job->start();
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    SecretStore::Answer answer;
    if (!finished) {
        QObject::disconnect(job, nullptr, &loop, nullptr);
        job->setAutoDelete(true);
        answer.error = QCoreApplication::translate("Kx", "The Secret Service did not answer.");
        return answer;
    }
    std::unique_ptr<QKeychain::Job> owned(job);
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
    if (value && answer.status == SecretStore::Status::Ok)
        *value = static_cast<QKeychain::ReadPasswordJob*>(job)->textData();
    return answer;
}

} // namespace

SecretStore::Answer SecretStore::Read(const QString& service, const QString& key)
{
    QMutexLocker locker(&g_secretMutex);
    if (g_holding) {
        const auto held = g_held.constFind(qMakePair(service, key));
        if (held != g_held.constEnd())
            return *held;
    }
    auto* job = new QKeychain::ReadPasswordJob(service);
    job->setKey(key);
    QString value;
    Answer answer = run(job, &value);
    answer.value = value;
    hold(service, key, answer);
    return answer;
}

SecretStore::Answer SecretStore::Write(const QString& service, const QString& key, const QString& value)
{
    QMutexLocker locker(&g_secretMutex);
    auto* job = new QKeychain::WritePasswordJob(service);
    job->setKey(key);
    job->setTextData(value);
    Answer answer = run(job);
    if (answer.status == Status::Ok)
        hold(service, key, Answer{Status::Ok, value, QString()});
    else
        g_held.remove(qMakePair(service, key));
    return answer;
}

SecretStore::Answer SecretStore::Remove(const QString& service, const QString& key)
{
    QMutexLocker locker(&g_secretMutex);
    auto* job = new QKeychain::DeletePasswordJob(service);
    job->setKey(key);
    Answer answer = run(job);
    if (answer.status == Status::Failed)
        g_held.remove(qMakePair(service, key));
    else
        hold(service, key, Answer{Status::NotFound, QString(), QString()});
    return answer;
}

void SecretStore::HoldAnswers(bool holding)
{
    QMutexLocker locker(&g_secretMutex);
    g_holding = holding;
    if (!holding)
        g_held.clear();
}
