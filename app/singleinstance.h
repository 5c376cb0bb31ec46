#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;

// One running instance per user. The first process holds a lock file and listens on a local socket
// in a folder only the user may enter (the runtime folder, or one made for the channel); both ends
// check that the other runs as the same user. Later processes hand their launch text to it. A process becomes the primary one only when no live process holds the lock — never
// because the running one is slow to answer. A crashed primary leaves a lock whose process is
// gone and a stale socket: the next start takes both over.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    enum class Send { Delivered, NoInstance, NoAnswer, NoChannel };

    static constexpr int kMaxMessageBytes = 64 * 1024;

    explicit SingleInstance(const QString& id, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Delivered: the running instance took the text. NoInstance: none runs and this process now
    // listens. NoAnswer: one runs but did not take the text within the time. NoChannel: there is
    // no channel this user alone holds (Problem() says why); nothing was sent.
    Send SendMessage(const QString& message, int timeoutMs);
    // True when another process is the listening instance; otherwise makes this one listen.
    bool IsRunning();
    bool IsListening() const;
    bool HasChannel() const { return !m_socketPath.isEmpty() && m_problem.isEmpty(); }
    QString Problem() const { return m_problem; }
    QString SocketPath() const { return m_socketPath; }

signals:
    void messageReceived(const QString& message);

private:
    bool TakeOver();
    void OnNewConnection();

    QString m_socketPath;
    QString m_problem;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer* m_server = nullptr;
};

// Whether this process is the primary instance (the hand-over decides it at start-up).
bool DecidePrimaryInstance(bool notDelivered);
bool IsPrimaryInstance();

// What a start does after offering its launch text to a running instance.
enum class HandOver {
    GoOn,        // this process runs (as the primary instance, or beside it when allowed)
    HandedOver,  // the running instance took the text; this process ends with status 0
    NotAnswered, // an instance runs but did not answer; this process ends as a failure and says so
};

// The sending side of start-up: offers the launch text (with ":" and the option letters, or "kluv"
// when there is none) to a running instance and decides this process's part. A process relaunched
// with changed rights never hands over. When the running instance does not answer, this process
// does not become a second primary: it ends, with NoAnswerText() on standard error and in the log.
// Without a channel of this user's own it goes on as the primary instance and logs why.
// A test launch text ("testpanoptix:" and a TAB) always goes on, with its first four characters dropped.
HandOver HandOverLaunchText(SingleInstance& instance, QString* launchText, const QString& options, bool restarted,
                            int timeoutMs = 5000);
// What the user is told when the running instance does not answer.
QString NoAnswerText();
