/*
 * Listens on a free local port, cuts the byte stream of each connection into packets and keeps
 * them under the number of their link. Control comes back to the test through onPacket, from which
 * Send can answer at once. Links are added in the order of acceptance and are not removed, so a
 * number stays valid for as long as the server lives.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpServer>

#include <functional>
#include <memory>
#include <vector>

// A stand-in for the service's data server: records every packet a client sends on each of its
// connections (0 = the first accepted, the control connection) and lets the test answer.
class ScriptedServer : public QTcpServer
{
public:
    struct Link {
        std::unique_ptr<QSslSocket> socket;
        QByteArray buffer;
        QList<QByteArray> received;
    };

    ScriptedServer() { listen(QHostAddress::LocalHost, 0); }

    std::function<void(int link, const QByteArray& packet)> onPacket;
    std::vector<std::unique_ptr<Link>> links;

    void Send(int link, const QByteArray& bytes) { links[size_t(link)]->socket->write(bytes); }
    void StartTls(int link, const QSslConfiguration& config)
    {
        QSslSocket* socket = links[size_t(link)]->socket.get();
        socket->setSslConfiguration(config);
        socket->startServerEncryption();
    }
    // A link that has not connected yet gives an empty list, so a test can poll for packets before
    // the client has dialled.
    QList<QByteArray> Received(int link) const
    {
        return size_t(link) < links.size() ? links[size_t(link)]->received : QList<QByteArray>();
    }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto link = std::make_unique<Link>();
        link->socket = std::make_unique<QSslSocket>();
        link->socket->setSocketDescriptor(descriptor);
        const int index = int(links.size());
        Link* raw = link.get();
        // The handler holds a bare Link pointer. It stays good because links owns each Link on the
        // heap, so growing the vector does not move it.
        QObject::connect(raw->socket.get(), &QIODevice::readyRead, raw->socket.get(), [this, raw, index] {
            raw->buffer += raw->socket->readAll();
            // One read may bring several packets or part of one. With 30 bytes buffered and a
            // first length of 24, one packet is taken and 6 bytes wait for the next read.
            while (raw->buffer.size() >= 22) {
                const int length = (std::uint8_t(raw->buffer[4]) << 8) | std::uint8_t(raw->buffer[5]);
                if (length < 22 || raw->buffer.size() < length)
                    break;
                const QByteArray packet = raw->buffer.left(length);
                raw->buffer.remove(0, length);
                // Kept before the callback runs, so Received already includes the packet when
                // onPacket looks.
                raw->received.append(packet);
                if (onPacket)
                    onPacket(index, packet);
            }
        });
        links.push_back(std::move(link));
    }
};
