#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QStringList>

class QTimer;
class QUdpSocket;
struct SipEngineApi;

// What lies between this machine and the internet as the first reachable STUN server sees it: one
// binding request (retried), and the address it reports compared with our own. Used only to say so
// in the voice log when signalling goes over TCP with STUN servers configured.
class NatProbe : public QObject
{
    Q_OBJECT

public:
    // Failures, reported with the stack's "[status=N]".
    static constexpr int kStatusNoServer = 1; // no server in the list is a host[:port] that resolves
    static constexpr int kStatusNoSocket = 2; // no local UDP socket could be opened
    static constexpr int kStatusNoLibrary = 3; // the voice module, which speaks STUN, did not load

    static constexpr quint16 kDefaultPort = 3478;
    // The first retry after 500 ms, each later one after twice as long, as STUN clients do; no
    // answer to any of the tries means UDP does not get through.
    static constexpr int kFirstRetryMs = 500;
    static constexpr int kTries = 4;

    explicit NatProbe(QObject* parent = nullptr, int firstRetryMs = kFirstRetryMs);
    ~NatProbe() override;

    // Servers as the setting lists them ("host[:port]"); tried in order until one resolves.
    void Start(const QStringList& servers);

signals:
    // "Open" (our own address came back), "Translating" (another address or port came back) or
    // "Blocked" (no answer at all).
    void Detected(const QString& type);
    void Failed(int status);

private:
    void ResolveNext();
    void Send();
    void Read();
    void Finish(const QString& type);

    const SipEngineApi* m_stun = nullptr;
    QStringList m_servers;
    QHostAddress m_server;
    quint16 m_serverPort = 0;
    QUdpSocket* m_socket = nullptr;
    QTimer* m_retry = nullptr;
    QByteArray m_request;
    QByteArray m_transaction;
    int m_firstRetryMs;
    int m_tries = 0;
    int m_lookup = -1;
    bool m_done = false;
};
