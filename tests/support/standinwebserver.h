#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QSslConfiguration>
#include <QHostAddress>
#include <QTcpServer>

#include <functional>

// One request as the stand-in web server received it.
struct RecordedRequest
{
    QByteArray raw;    // every byte that arrived on the connection
    QByteArray method;
    QByteArray target;
    QMap<QByteArray, QByteArray> headers; // names in lower case
    QByteArray body;   // Content-Length bytes after the head
    bool encrypted = false;
};

// How the stand-in answers one request.
struct StandInReply
{
    int status = 200;
    QByteArray reason = "OK";
    QByteArray contentType = "text/xml; charset=utf-8";
    QByteArray body;
    bool contentLength = true;  // announce the body's length
    qint64 announcedLength = -1; // a length other than the body's (short replies)
    QList<QByteArray> extraHeaders;
    QByteArray raw;             // when set, written as it stands instead of the above
    QList<int> cuts;            // offsets into the reply where a new write begins, after a pause
    int pauseMs = 30;
    bool close = true;          // close the connection after the reply
    bool silent = false;        // never answer
    bool hangUp = false;        // close the connection without answering once the request is in

    QByteArray Bytes() const;
};

// A small web server on 127.0.0.1 for the tests: plain or TLS, records every request and answers
// each from a handler; by default from the fixture files under KX_TEST_DATA/http, the file named
// by the request path's last segment (without its query), 404 when there is none.
class StandInWebServer : public QTcpServer
{
    Q_OBJECT

public:
    using Handler = std::function<StandInReply(const RecordedRequest&)>;

    // Port 0: a free one; `tls` null: plain. `address`: another loopback address plays another host.
    bool Start(const QSslConfiguration* tls = nullptr, const QHostAddress& address = QHostAddress::LocalHost);
    quint16 Port() const { return serverPort(); }
    void SetHandler(Handler handler) { m_handler = std::move(handler); }

    // Complete requests, in the order they were complete.
    QList<RecordedRequest> Requests() const { return m_requests; }
    RecordedRequest Last() const { return m_requests.isEmpty() ? RecordedRequest() : m_requests.last(); }
    int Connections() const { return m_connections; }

    static StandInReply Fixture(const QString& name, int status = 200);
    static QByteArray FixtureBytes(const QString& name);

signals:
    void RequestReceived();

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void Answer(class QTcpSocket* socket, int index);

    Handler m_handler;
    bool m_tls = false;
    QSslConfiguration m_tlsConfiguration;
    QList<RecordedRequest> m_requests;
    int m_connections = 0;
};
