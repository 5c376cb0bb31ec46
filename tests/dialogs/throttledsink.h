#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <sys/socket.h>

// A file server on 127.0.0.1 that takes uploads at a fixed rate and answers each with
// "<status>ok</status>". Its receive buffers are small, so the sender is held to the rate.
class ThrottledSink : public QObject
{
public:
    static constexpr int kTickMs = 5;
    static constexpr int kReceiveBuffer = 16 * 1024;

    struct Upload
    {
        qint64 acceptedMs = -1;
        qint64 announced = -1;
        qint64 received = 0;
        qint64 firstByteMs = -1;
        qint64 lastByteMs = -1;
    };

    explicit ThrottledSink(qint64 bytesPerSecond) : m_bytesPerSecond(bytesPerSecond)
    {
        m_server.listen(QHostAddress::LocalHost);
        const int size = kReceiveBuffer;
        ::setsockopt(int(m_server.socketDescriptor()), SOL_SOCKET, SO_RCVBUF, &size, sizeof(size));
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                socket->setReadBufferSize(kReceiveBuffer);
                m_sockets << socket;
                m_heads << QByteArray();
                uploads << Upload();
                uploads.last().acceptedMs = m_clock.elapsed();
                ++m_open;
                maxOpen = qMax(maxOpen, m_open);
                connect(socket, &QTcpSocket::disconnected, this, [this] { --m_open; });
            }
        });
        m_clock.start();
        connect(&m_tick, &QTimer::timeout, this, [this] { Tick(); });
        m_tick.start(kTickMs);
    }

    quint16 Port() const { return m_server.serverPort(); }
    // The rate the last complete upload was taken at, from its first to its last body byte, in
    // bytes per second.
    qint64 LastRate() const
    {
        for (int i = uploads.size() - 1; i >= 0; --i) {
            const Upload& upload = uploads.at(i);
            if (upload.announced > 0 && upload.received == upload.announced && upload.lastByteMs > upload.firstByteMs)
                return upload.received * 1000 / (upload.lastByteMs - upload.firstByteMs);
        }
        return 0;
    }

    QList<Upload> uploads;
    int maxOpen = 0;

private:
    void Tick()
    {
        // Every open upload shares the same budget; there should only ever be one.
        for (int i = 0; i < m_sockets.size(); ++i) {
            QTcpSocket* socket = m_sockets.at(i);
            if (!socket || socket->state() != QAbstractSocket::ConnectedState)
                continue;
            Upload& upload = uploads[i];
            QByteArray& head = m_heads[i];
            if (upload.announced < 0) {
                head += socket->read(kReceiveBuffer);
                const int end = head.indexOf("\r\n\r\n");
                if (end < 0)
                    continue;
                const int at = head.toLower().indexOf("content-length:");
                upload.announced = at < 0 ? 0 : head.mid(at + 15, head.indexOf('\r', at) - at - 15).trimmed().toLongLong();
                upload.received = head.size() - end - 4;
                if (upload.received > 0)
                    upload.firstByteMs = m_clock.elapsed();
                continue;
            }
            // The budget follows the clock, not the tick count, so late ticks on a busy machine
            // do not slow the sink below its rate.
            if (upload.firstByteMs < 0)
                upload.firstByteMs = m_clock.elapsed();
            const qint64 budget = m_bytesPerSecond * (m_clock.elapsed() - upload.firstByteMs) / 1000
                                  + m_bytesPerSecond * kTickMs / 1000 - upload.received;
            const QByteArray bytes = budget > 0 ? socket->read(budget) : QByteArray();
            upload.received += bytes.size();
            if (upload.received >= upload.announced && upload.lastByteMs < 0) {
                upload.lastByteMs = m_clock.elapsed();
                socket->write("HTTP/1.0 200 OK\r\nContent-Length: 19\r\n\r\n<status>ok</status>");
                socket->disconnectFromHost();
            }
        }
    }

    QTcpServer m_server;
    QList<QTcpSocket*> m_sockets;
    QList<QByteArray> m_heads;
    QTimer m_tick;
    QElapsedTimer m_clock;
    qint64 m_bytesPerSecond;
    int m_open = 0;
};
