#pragma once

#include "core/result.h"
#include "net/kxhttpreplyparser.h"
#include "net/kxproxyinfo.h"

#include <QAbstractSocket>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariant>

class IConnectionNotify;
class IProgressUpdate;
class KxSocket;
class QFile;

// One exchange with the service's web server: connect (directly, through an HTTP proxy or a
// SOCKS5 proxy), write one HTTP/1.0 request, read the reply to its end, hand it to the requester
// in exactly one signal, retire. A raw mode without HTTP carries the connectivity test.
// GUI thread only.
class KxConnection : public QObject
{
    Q_OBJECT

public:
    static constexpr int kStartTimeoutMs = 20000;
    static constexpr int kIoTimeoutMs = 45000;
    static constexpr int kReadPieceBytes = 4096;
    // One piece is handed over once the one before it is written; pieces of about a kilobyte made
    // a file of several gigabytes take many minutes, one round of the event loop each.
    static constexpr int kUploadPieceBytes = 64 * 1024;
    // A reply kept in memory; downloads go to their file and are bounded by their length.
    static constexpr qint64 kMaxBodyBytes = 32 * 1024 * 1024;
    // The status of a reply that arrived but cannot be one (it holds a NUL byte); its body is empty.
    static constexpr int kMalformedReply = -2;

    enum State { Idle = 0, Connecting = 1, Connected = 2, RequestWritten = 3, Closing = 4 };

    // The receiver has SlotConnectionResponse with the parameters of SignalConnectionResponse.
    static KxConnection* Create(QObject* receiver, const QString& host, quint16 port, bool ssl, bool raw,
                                IConnectionNotify* notify, const QVariant& context);

    // The object whose SlotPromptForCredentials(QString,quint16) hears a proxy's 407 and whose
    // SignalNewProxy() reaches every new connection; null: nobody prompts.
    static void SetPreferences(QObject* preferences);

    // A proxy as "host:port", the host in lower case: how its answers and refusals are told apart.
    static QString ProxyKey(const QString& proxyAddress, quint16 proxyPort);
    // While someone prompts, an exchange the proxy refused for want of credentials waits for the
    // answer instead of failing; every exchange waiting on that proxy then goes out again with the
    // credentials given, or, when none were given, ends with the proxy's refusal. A file transfer
    // is not repeated: it ends with the refusal once the answer is in.
    static bool IsWaitingForCredentials(const QString& proxyAddress, quint16 proxyPort);
    static void AnswerCredentials(const QString& proxyAddress, quint16 proxyPort, bool given);
    // Asks again for every proxy that still has exchanges waiting (an answer for one proxy leaves
    // another's waiting).
    static void RemindWaiting();

    KX::HRESULT SetAccount(const QString& email, const QString& password);
    // 0 when written at once, 1 when it goes out on connect, E_INVALIDARG for a path that holds
    // a control character (nothing is set up then).
    KX::HRESULT Send(const QString& path, int requestId, QObject* requester, const QVariant& context);
    KxConnection* StartRaw();
    KX::HRESULT Write(const QString& text);
    KX::HRESULT Read(char* buffer, int offset, int size, int* count);
    KX::HRESULT Finish();

    KX::HRESULT DownloadToFile(const QString& path, int requestId, const QString& localFile,
                               IProgressUpdate* progress, QObject* requester, const QVariant& context);
    KX::HRESULT UploadFile(int requestId, const QString& path, const QString& localFile,
                           IProgressUpdate* progress, QObject* requester, const QVariant& context);
    // See KxSocket::SetSendBufferBytes; before the exchange starts.
    void SetSendBufferBytes(int bytes);

    // Connections are deleted only by PurgeFinished and DestroyAll.
    ~KxConnection() override;

    // Tests shorten the start and I/O time-outs; 0 restores the defaults.
    static void SetTimeouts(int startMs, int ioMs);

    static bool PurgeFinished();
    static bool DestroyAll();
    static QString UserAgent();

    QString Route() const { return m_route; }
    int GetState() const { return m_state; }

signals:
    void SignalConnectionResponse(const KxConnection* connection, const QString& url, int status,
                                  const QString& body, int requestId, QObject* requester, const QVariant& context);
    void SignalSendHttpResponse();
    // The proxy at this address and port wants credentials.
    void SignalPromptForCredentials(const QString& proxyAddress, quint16 proxyPort);

public slots:
    void SlotNewProxy();
    void SlotSendHttpResponse();
    void SlotTimeOut();
    void SlotConnected();
    void SlotReadyRead();
    void SlotReadyWrite();
    void SlotError(QAbstractSocket::SocketError error);
    void SlotDisconnected();

private:
    KxConnection(const QString& host, quint16 port, bool ssl, bool raw, const KxProxyInfo& proxy);
    KxSocket* MakeSocket();
    bool WaitForCredentials();
    void ResumeAfterCredentials(bool given);
    bool IsWaitingOn(const QString& proxyAddress, quint16 proxyPort) const;
    // A signal of a socket this connection no longer uses.
    bool FromRetiredSocket() const;

    static int StartTimeoutMs();
    static int IoTimeoutMs();
    bool Active() const;
    void Start(IConnectionNotify* notify, const QVariant& context);
    void BeginExchange();
    KX::HRESULT WriteRequest();
    KX::HRESULT WriteBytes(const QByteArray& bytes);
    QByteArray BuildHead(const QString& proxyUser, const QString& proxyPassword) const;
    KxProxyInfo CurrentProxyRecord() const;
    KX::HRESULT SetPath(const QString& path);
    // 0 when written at once, 1 when it waits for the connection.
    KX::HRESULT MarkReady();

    void WriteConnect();
    void ReadTunnelReply();
    void TunnelFailed(int status);

    void ReadReply();
    bool TakeBody(const QByteArray& bytes, bool firstPiece);
    void Stop();
    void HandleDisconnect();
    void Fail(bool advanceProxy);
    QString ReplyUrl() const;

    // Transfers
    KX::HRESULT AttachFile(const QString& path, int requestId, const QString& localFile, IProgressUpdate* progress,
                           QObject* requester, const QVariant& context);
    void CloseFile();
    void StampTransfer(bool start);
    QString FinishTransferBody(int status, const QString& body);
    // A transfer's sink hears of its failure once, whichever way it failed.
    void TellProgressFailed();
    // A download's file refused its bytes (a full disk): the progress sink hears why, as its reply.
    void TellFileUnwritable();
    void WriteNextUploadPiece();
    void FailLocalFile(const QString& message);

    QString m_urlText;
    QString m_host;
    quint16 m_port;
    bool m_ssl;
    bool m_raw;
    QString m_proxyHost;
    quint16 m_proxyPort;
    bool m_secureKind;
    bool m_viaProxy = false;
    bool m_socks = false;
    QString m_proxyKey;
    KxProxyInfo m_proxyRecord;
    bool m_delivered = false;
    QTimer m_ioTimer;
    bool m_tunnel = false;
    bool m_tunnelUp = false;
    bool m_tunnelRequested = false;
    QByteArray m_tunnelHead;
    IConnectionNotify* m_notify = nullptr;
    QString m_path;
    QString m_remotePath;
    int m_requestId = 0;
    QPointer<QObject> m_requester;
    QVariant m_context;
    IProgressUpdate* m_progress = nullptr;
    bool m_progressFinished = false;
    bool m_aborted = false;
    qint64 m_uploadSize = 0;
    qint64 m_uploadSent = 0;
    QFile* m_file = nullptr;
    QString m_localPath;
    // The download's file failed and the sink was told why; no other reply text follows.
    bool m_fileError = false;
    KxHttpReplyParser m_parser;
    QByteArray m_body;
    qint64 m_bytesRead = 0;
    int m_status = -1;
    bool m_failed = false;
    KxSocket* m_socket = nullptr;
    // Sockets of exchanges sent again after a proxy's refusal; kept until the end so no signal of
    // theirs can be mistaken for the current socket's.
    QList<KxSocket*> m_retiredSockets;
    bool m_waitingForCredentials = false;
    bool m_refusalAnswered = false;
    // The proxy's credentials count (ProxyKey) when this exchange last went out.
    quint64 m_credentialsSeen = 0;
    QString m_route;
    State m_state = Idle;
    bool m_ready = false;
    bool m_requestWritten = false;
    bool m_trailerSent = false;
    bool m_finished = false;
    QString m_email;
    QString m_password;
};
