#pragma once

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace KxTest {

// The service's connectivity-test server on 127.0.0.1: echoes, answers wrongly, answers short,
// closes without an answer, or says nothing.
class ConnectivityTestServer : public QTcpServer
{
public:
    enum Mode { Echo, Wrong, Short, Silent, EchoInPieces, CloseUnanswered };
    Mode mode = Echo;
    // Modes for the next connections, one each, before `mode` applies again.
    QList<Mode> script;
    int connections = 0;

    bool Start() { return listen(QHostAddress::LocalHost, 0); }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        ++connections;
        const Mode answer = script.isEmpty() ? mode : script.takeFirst();
        auto* socket = new QTcpSocket(this);
        socket->setSocketDescriptor(descriptor);
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, socket, [answer, socket] {
            const QByteArray bytes = socket->readAll();
            switch (answer) {
            case Echo: socket->write(bytes); break;
            case Wrong: socket->write("HTTP"); break;
            case Short: socket->write("KL"); socket->disconnectFromHost(); break;
            case Silent: break;
            case CloseUnanswered: socket->disconnectFromHost(); break;
            case EchoInPieces:
                socket->write(bytes.left(2));
                socket->flush();
                QTimer::singleShot(50, socket, [socket, bytes] { socket->write(bytes.mid(2)); });
                break;
            }
        });
    }
};

} // namespace KxTest
