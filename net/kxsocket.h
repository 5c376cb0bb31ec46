#pragma once

#include "core/result.h"

#include <QAbstractSocket>
#include <QHostAddress>
#include <QNetworkProxy>
#include <QObject>
#include <QSslError>
#include <QTimer>

class QSslSocket;

// One Qt SSL socket for one HTTP exchange. The owner hears the socket's events through queued
// signals, so its slots never run inside a Qt socket signal. Certificate checks are never relaxed.
class KxSocket : public QObject
{
    Q_OBJECT

public:
    static constexpr int kConnectTimeoutMs = 10000;
    static constexpr int kReceiveBufferBytes = 14600;

    // With an owner, its slots SlotConnected, SlotDisconnected, SlotError, SlotReadyRead and
    // SlotReadyWrite receive the five signals below.
    KxSocket(QObject* owner, const QString& host, quint16 port, bool ssl);
    ~KxSocket() override;

    // The proxy the device goes through (a SOCKS5 proxy); by default none, whatever the
    // application-wide proxy says.
    void SetProxy(const QNetworkProxy& proxy) { m_proxy = proxy; }
    // Bounds the kernel's send buffer once connected (0: the system's own, autotuned). Bytes count
    // as written when they enter that buffer, so a measured upload keeps it small.
    void SetSendBufferBytes(int bytes) { m_sendBufferBytes = bytes; }

    // 1 when already connected (SignalConnected is emitted again), 0 when started.
    KX::HRESULT Connect();
    // Starts TLS on the connected plain device, checking the certificate against `peerName`;
    // SignalConnected follows the finished handshake. Used inside a proxy tunnel.
    KX::HRESULT StartEncryption(const QString& peerName);
    KX::HRESULT Write(const char* data, qint64 length);
    KX::HRESULT Read(char* buffer, int offset, int size, int* count);
    // Up to `maxBytes` of what has arrived; empty when nothing is waiting.
    QByteArray ReadSome(qint64 maxBytes);
    KX::HRESULT ReadLine(QString* line);
    KX::HRESULT Close();
    KX::HRESULT Release();

    bool IsEncrypted() const;
    static KX::HRESULT GetLastLocalAddress(QHostAddress* address);

signals:
    void SignalConnected();
    void SignalReadyRead();
    void SignalReadyWrite();
    void SignalDisconnected();
    void SignalError(QAbstractSocket::SocketError error);

private slots:
    void SlotSocketSslErrors(const QList<QSslError>& errors);
    void SlotSocketPeerVerifyError(const QSslError& error);
    void SlotSocketConnected();
    void SlotSocketDisconnected();
    void SlotSocketError(QAbstractSocket::SocketError error);
    void SlotSocketReadyRead();
    void SlotSocketBytesWritten(qint64 bytes);
    void SlotTimeout();

private:
    bool FromDevice() const;
    void ApplyTlsConfiguration(const QString& peerName);
    void LogCipher();

    QObject* m_owner;
    QSslSocket* m_device = nullptr;
    QTimer m_connectTimer;
    QString m_host;
    quint16 m_port;
    bool m_ssl;
    qint64 m_pendingWrite = 0;
    bool m_closed = false;
    QNetworkProxy m_proxy{QNetworkProxy::NoProxy};
    int m_sendBufferBytes = 0;
};
