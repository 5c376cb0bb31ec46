/*
 * Wraps a QSslSocket for an owner object and turns its events into signals that reach the owner's
 * slots through the event loop. Connect creates a fresh device for each new connection, either
 * plain or with TLS from the start, and StartEncryption can upgrade a plain one later. One timer
 * covers the wait for the connection or the handshake. Writes are counted, so the owner hears
 * SignalReadyWrite once everything handed over has left. Because device events are mostly queued,
 * the slots check that an event comes from the current device before passing it on.
 */
#include "net/kxsocket.h"

#include "core/services/logwindow.h"

#include <QMetaType>
#include <QMutex>
#include <QSslCipher>
#include <QSslConfiguration>
#include <QSslSocket>

using namespace KX;

namespace {

// Guards the text of the last logged cipher, which all sockets share.
QMutex g_cipherMutex;
QString g_lastCipherText;

// Written and read on the main thread only.
bool g_haveLocalAddress = false;
QHostAddress g_lastLocalAddress;

} // namespace

// The owner must provide the five slots named here, as they are connected by name. Without an
// owner only the timer is wired.
KxSocket::KxSocket(QObject* owner, const QString& host, quint16 port, bool ssl)
    : m_owner(owner), m_host(host), m_port(port), m_ssl(ssl)
{
    m_connectTimer.setSingleShot(true);
    connect(&m_connectTimer, &QTimer::timeout, this, &KxSocket::SlotTimeout, Qt::QueuedConnection);
    if (!m_owner)
        return;
    // Queued connections copy their arguments through the meta-type system, so these types must be
    // registered by name first.
    qRegisterMetaType<QSslError>("QSslError");
    qRegisterMetaType<QList<QSslError>>("QList<QSslError>");
    qRegisterMetaType<QAbstractSocket::SocketError>("QAbstractSocket::SocketError");
    qRegisterMetaType<QNetworkProxy>("QNetworkProxy");
    connect(this, SIGNAL(SignalConnected()), m_owner, SLOT(SlotConnected()), Qt::QueuedConnection);
    connect(this, SIGNAL(SignalDisconnected()), m_owner, SLOT(SlotDisconnected()), Qt::QueuedConnection);
    connect(this, SIGNAL(SignalError(QAbstractSocket::SocketError)), m_owner,
            SLOT(SlotError(QAbstractSocket::SocketError)), Qt::QueuedConnection);
    connect(this, SIGNAL(SignalReadyRead()), m_owner, SLOT(SlotReadyRead()), Qt::QueuedConnection);
    connect(this, SIGNAL(SignalReadyWrite()), m_owner, SLOT(SlotReadyWrite()), Qt::QueuedConnection);
}

// The device is disconnected before abort(), which can emit signals while this object is already
// being torn down.
KxSocket::~KxSocket()
{
    m_connectTimer.stop();
    if (m_owner)
        disconnect(this, nullptr, m_owner, nullptr);
    m_connectTimer.disconnect();
    if (m_device) {
        m_device->disconnect(this);
        m_device->abort();
        delete m_device;
        m_device = nullptr;
    }
}

// Returns before the connection exists: success arrives as SignalConnected, failure as
// SignalError. If the device is already connected it is kept, SignalConnected is emitted again and
// the result is S_FALSE. Otherwise the old device is released and a new one made.
HRESULT KxSocket::Connect()
{
    if (m_device && m_device->state() == QAbstractSocket::ConnectedState) {
        emit SignalConnected();
        return S_FALSE;
    }
    Release();
    qRegisterMetaType<QAbstractSocket::SocketError>("QAbstractSocket::SocketError");
    m_device = new QSslSocket;
    // The socket uses the proxy that is set when connecting starts, so this has to come before
    // connectToHost.
    m_device->setProxy(m_proxy);
    m_closed = false;
    m_pendingWrite = 0;
    m_connectTimer.start(kConnectTimeoutMs);

    connect(m_device, &QSslSocket::disconnected, this, &KxSocket::SlotSocketDisconnected, Qt::QueuedConnection);
    connect(m_device, &QAbstractSocket::errorOccurred, this,
            &KxSocket::SlotSocketError, Qt::QueuedConnection);
    // Direct, because a verification error can be answered only while the device is emitting it; a
    // queued slot would run too late to affect the handshake.
    connect(m_device, QOverload<const QList<QSslError>&>::of(&QSslSocket::sslErrors), this,
            &KxSocket::SlotSocketSslErrors, Qt::DirectConnection);
    connect(m_device, &QSslSocket::peerVerifyError, this, &KxSocket::SlotSocketPeerVerifyError,
            Qt::DirectConnection);

    if (m_ssl) {
        // With TLS the connection counts as ready after the handshake, so encrypted() takes the
        // place of connected().
        connect(m_device, &QSslSocket::encrypted, this, &KxSocket::SlotSocketConnected, Qt::QueuedConnection);
        ApplyTlsConfiguration(m_host);
        m_device->connectToHostEncrypted(m_host, m_port, QIODevice::ReadWrite);
    } else {
        connect(m_device, &QSslSocket::connected, this, &KxSocket::SlotSocketConnected, Qt::QueuedConnection);
        m_device->connectToHost(m_host, m_port, QIODevice::ReadWrite);
    }
    return S_OK;
}

// Needs a connected device that is not yet encrypted. The certificate is checked against peerName
// and not m_host, so a socket connected to one host can encrypt towards another one behind it.
HRESULT KxSocket::StartEncryption(const QString& peerName)
{
    if (!m_device || m_device->state() != QAbstractSocket::ConnectedState || m_device->isEncrypted())
        return E_UNEXPECTED;
    m_ssl = true;
    // From here on encrypted() leads to SlotSocketConnected, so the owner gets SignalConnected a
    // second time, now for the encrypted connection.
    disconnect(m_device, &QSslSocket::connected, this, &KxSocket::SlotSocketConnected);
    connect(m_device, &QSslSocket::encrypted, this, &KxSocket::SlotSocketConnected,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    ApplyTlsConfiguration(peerName);
    // The handshake gets a full waiting period of its own.
    m_connectTimer.start(kConnectTimeoutMs);
    m_device->startClientEncryption();
    return S_OK;
}

void KxSocket::ApplyTlsConfiguration(const QString& peerName)
{
    // Our own floor: the platform's OpenSSL policy may still admit TLS 1.0 and 1.1.
    QSslConfiguration config = m_device->sslConfiguration();
    config.setProtocol(QSsl::TlsV1_2OrLater);
    config.setPeerVerifyMode(QSslSocket::VerifyPeer);
    m_device->setSslConfiguration(config);
    m_device->setPeerVerifyName(peerName);
}

HRESULT KxSocket::Write(const char* data, qint64 length)
{
    if (!m_device)
        return E_UNEXPECTED;
    // Counted in full first and corrected below. With 100 bytes offered and 60 taken, 40 are
    // subtracted and 60 stay pending; a result of -1 subtracts all 100.
    m_pendingWrite += length;
    const qint64 written = m_device->write(data, length);
    if (written == length)
        return S_OK;
    // What the device did not take will never be reported as written.
    m_pendingWrite -= length - qMax<qint64>(written, 0);
    return E_FAIL;
}

// Fills the buffer from offset up to size, without waiting for data. E_FAIL covers both an error
// and nothing to read, with count set to 0.
HRESULT KxSocket::Read(char* buffer, int offset, int size, int* count)
{
    if (!buffer || size <= 0 || offset < 0 || offset >= size)
        return E_INVALIDARG;
    if (!m_device)
        return E_UNEXPECTED;
    const qint64 got = m_device->read(buffer + offset, size - offset);
    if (count)
        *count = int(qMax<qint64>(got, 0));
    if (got <= 0)
        return E_FAIL;
    // The terminator is added only where there is room: with size 8 and offset 2, reading 3 bytes
    // puts it at index 5, while reading 6 fills the buffer and leaves none. Use count, not the
    // terminator, to find the end.
    if (offset + got < size)
        buffer[offset + got] = '\0';
    return S_OK;
}

// An empty result can mean no device, no data yet or an error; the caller cannot tell them apart
// from it.
QByteArray KxSocket::ReadSome(qint64 maxBytes)
{
    if (!m_device)
        return QByteArray();
    return m_device->read(maxBytes);
}

// Does not wait for a full line. If the data ends before the line feed, the result is E_FAIL and
// line holds the part read so far, which is already gone from the device, so the caller must keep
// it. Trimming removes the line ending and also blanks at both ends.
HRESULT KxSocket::ReadLine(QString* line)
{
    if (!m_device)
        return E_UNEXPECTED;
    QByteArray bytes;
    HRESULT hr = S_OK;
    char c = 0;
    while (c != '\n') {
        if (m_device->read(&c, 1) != 1) {
            hr = E_FAIL;
            break;
        }
        bytes.append(c);
    }
    if (line)
        *line = QString::fromUtf8(bytes).trimmed();
    return hr;
}

// Keeps the device, unlike Release. A second call returns S_FALSE.
HRESULT KxSocket::Close()
{
    if (!m_device || m_closed)
        return S_FALSE;
    m_closed = true;
    m_connectTimer.stop();
    m_device->close();
    return S_OK;
}

// The pointer is cleared, so FromDevice rejects what the old device still has queued.
HRESULT KxSocket::Release()
{
    if (!m_device)
        return S_FALSE;
    Close();
    m_device->disconnect(this);
    // Queued events of the device may still be on their way; deleting later keeps them harmless.
    m_device->deleteLater();
    m_device = nullptr;
    return S_OK;
}

bool KxSocket::IsEncrypted() const
{
    return m_device && m_device->isEncrypted();
}

// The local address of whichever socket connected last, not of a particular one. E_FAIL until a
// first connection succeeded.
HRESULT KxSocket::GetLastLocalAddress(QHostAddress* address)
{
    if (!g_haveLocalAddress)
        return E_FAIL;
    if (address)
        *address = g_lastLocalAddress;
    return S_OK;
}

// Meaningful only inside a slot called by a signal, since sender() is null elsewhere.
bool KxSocket::FromDevice() const
{
    // Queued events of a released device arrive after a new one took its place.
    return m_device && sender() == m_device;
}

void KxSocket::SlotSocketSslErrors(const QList<QSslError>&)
{
    // Nothing is ignored: the handshake fails and the device reports the error.
}

void KxSocket::SlotSocketPeerVerifyError(const QSslError&)
{
}

// Runs once for a plain or a TLS connection, and twice for one upgraded by StartEncryption.
void KxSocket::SlotSocketConnected()
{
    if (!FromDevice())
        return;
    // The unique flag keeps the second run from connecting these signals again, which would
    // deliver each event twice.
    connect(m_device, &QSslSocket::bytesWritten, this, &KxSocket::SlotSocketBytesWritten,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    connect(m_device, &QSslSocket::readyRead, this, &KxSocket::SlotSocketReadyRead,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    if (m_ssl)
        LogCipher();
    g_lastLocalAddress = m_device->localAddress();
    g_haveLocalAddress = true;
    // Only Qt's buffer is bounded: shrinking the kernel's receive buffer of an established
    // connection (SO_RCVBUF) stalls Linux transfers beyond about a megabyte.
    m_device->setReadBufferSize(kReceiveBufferBytes);
    m_device->setSocketOption(QAbstractSocket::KeepAliveOption, 1);
    // Zero or less leaves the system's own send buffer size.
    if (m_sendBufferBytes > 0)
        m_device->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, m_sendBufferBytes);
    // The connection stands, so the timeout must no longer abort it.
    m_connectTimer.stop();
    emit SignalConnected();
}

// Logs only when the text differs from the last one logged by any socket, so repeated connections
// with the same cipher do not fill the log. The lock is released before the log is called.
void KxSocket::LogCipher()
{
    const QSslCipher cipher = m_device->sessionCipher();
    const QString text = QStringLiteral("TCP: Connection Encrypted: %1 '%2' key-exchange:%3 authentication:%4 encryption:%5")
                             .arg(cipher.name(), cipher.protocolString(), cipher.keyExchangeMethod(),
                                  cipher.authenticationMethod(), cipher.encryptionMethod());
    {
        QMutexLocker lock(&g_cipherMutex);
        if (text == g_lastCipherText)
            return;
        g_lastCipherText = text;
    }
    LogWindow::Log(text, 1);
}

void KxSocket::SlotSocketDisconnected()
{
    if (FromDevice())
        emit SignalDisconnected();
}

void KxSocket::SlotSocketError(QAbstractSocket::SocketError error)
{
    if (FromDevice())
        emit SignalError(error);
}

void KxSocket::SlotSocketReadyRead()
{
    if (FromDevice())
        emit SignalReadyRead();
}

// Subtracts what has left from the amount Write counted. After writes of 100 and 50 bytes, a
// report of 100 leaves 50 and stays silent; the next 50 reach zero and emit SignalReadyWrite.
void KxSocket::SlotSocketBytesWritten(qint64 bytes)
{
    if (!FromDevice())
        return;
    if (bytes == 0) {
        if (m_pendingWrite == 0)
            emit SignalReadyWrite();
        return;
    }
    // Nothing from Write is outstanding, so these bytes say nothing about the owner's data.
    if (m_pendingWrite == 0)
        return;
    m_pendingWrite -= bytes;
    if (m_pendingWrite <= 0) {
        m_pendingWrite = 0;
        emit SignalReadyWrite();
    }
}

// The device knows nothing of this timer, so the timeout error is emitted here on its behalf.
void KxSocket::SlotTimeout()
{
    if (m_device)
        m_device->abort();
    emit SignalError(QAbstractSocket::SocketTimeoutError);
}
