#include "localservice/connectivityecho.h"

#include <QTcpSocket>
#include <QTimer>

#include <memory>

void ConnectivityEcho::incomingConnection(qintptr descriptor)
{
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    // A peer that never sends its marker does not keep the socket.
    QTimer::singleShot(kIdleTimeoutMs, socket, [socket] { socket->abort(); socket->deleteLater(); });
    auto echoed = std::make_shared<int>(0);
    connect(socket, &QTcpSocket::readyRead, socket, [socket, echoed] {
        const QByteArray bytes = socket->read(kMarkerBytes - *echoed);
        socket->readAll();
        *echoed += bytes.size();
        socket->write(bytes);
        if (*echoed >= kMarkerBytes)
            socket->disconnectFromHost();
    });
}
