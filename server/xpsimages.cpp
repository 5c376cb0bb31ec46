#include "server/xps.h"

#include "core/services/iprogressupdate.h"
#include "core/services/logwindow.h"
#include "net/kxconnection.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QRandomGenerator>
#include <QTimer>
#include <QVector>

using namespace KX;

namespace {

constexpr HRESULT kPending = static_cast<HRESULT>(0x8000000Au);
// A GUID of one character is a placeholder, not an image.
constexpr int kShortestGuid = 2;
// A speed test times bytes into the connection: the kernel may hold only this many unsent, or an
// autotuned buffer of megabytes would pass for speed.
constexpr int kSpeedTestSendBufferBytes = 64 * 1024;

} // namespace

// Stands between the transport and the caller's sink during a speed test: counts what went out,
// times it, and ends a test that runs past its time.
class XpsSpeedTest : public QObject, public IProgressUpdate
{
public:
    XpsSpeedTest(IProgressUpdate* outer, int limitMs, QObject* parent)
        : QObject(parent)
        , m_outer(outer)
    {
        m_deadline.setSingleShot(true);
        connect(&m_deadline, &QTimer::timeout, this, [this] {
            Xps::Log(QStringLiteral("Xps: Speed Test stopped after %1 ms").arg(m_deadline.interval()));
            if (m_connection)
                m_connection->SlotTimeOut(); // ends the exchange as a failure, once
        });
        m_deadline.start(limitMs);
    }
    // However the test ends, even with the client, its random file goes.
    ~XpsSpeedTest() override
    {
        if (!m_file.isEmpty())
            QFile::remove(m_file);
    }

    void Watch(KxConnection* connection) { m_connection = connection; }
    void SetFile(const QString& file) { m_file = file; }
    IProgressUpdate* Outer() const { return m_outer; }
    // The caller's sink is going away: the upload runs on without it.
    void Detach() { m_outer = nullptr; }
    qint64 Moved() const { return m_moved; }
    qint64 ElapsedMs() const { return m_clock.isValid() ? m_clock.elapsed() : 0; }
    void Stop() { m_deadline.stop(); }

    void ProgressStart(qint64 size, const QString& localFile, const QString& remotePath) override
    {
        m_clock.start();
        if (m_outer)
            m_outer->ProgressStart(size, localFile, remotePath);
    }
    void ProgressSize(qint64 size) override
    {
        if (m_outer)
            m_outer->ProgressSize(size);
    }
    void ProgressFinished(int result) override
    {
        if (m_outer)
            m_outer->ProgressFinished(result);
    }
    bool ProgressUpdate(qint64 bytes) override
    {
        m_moved += bytes;
        return m_outer ? m_outer->ProgressUpdate(bytes) : true;
    }
    void ProgressMessage(const QString& text) override
    {
        if (m_outer)
            m_outer->ProgressMessage(text);
    }

private:
    IProgressUpdate* m_outer;
    QTimer m_deadline;
    QElapsedTimer m_clock;
    qint64 m_moved = 0;
    QPointer<KxConnection> m_connection;
    QString m_file;
};

HRESULT Xps::S3Upload(const QString& fileName, const QString& mimeType, int size, QObject* requester,
                      const QVariant& userData, const QString& guid)
{
    QString parameters = QStringLiteral("&filename=%1&mimetype=%2&size=%3")
                             .arg(PercentEncode(fileName), PercentEncode(mimeType), QString::number(size));
    // The GUID can come from other participants: encoded like every value, it stays one value.
    if (guid.size() >= kShortestGuid)
        parameters += QStringLiteral("&guid=") + PercentEncode(guid);
    return SendCommand(QStringLiteral("s3"), parameters, kS3Id, requester, userData);
}

void Xps::SlotwbImageCheck(const QString& guid, const QVariantMap& map)
{
    Log(QStringLiteral("Requesting Image Check for %1").arg(guid));
    SendCommand(QStringLiteral("wbImageCheck"), QStringLiteral("&guid=") + PercentEncode(guid), kImageCheckId,
                nullptr, map);
}

HRESULT Xps::OnEvent(const QString& json)
{
    if (json.isEmpty())
        return E_INVALIDARG;
    // The transport posts the text as UTF-8 and says so in the content type.
    return SendCommand(QStringLiteral("onEvent"), QString(), kOnEventId, nullptr, json);
}

void Xps::HandleImageReply(int requestId, const Reply& reply)
{
    if (requestId == kImageCheckId) {
        emit SignalXpsImageCheck(reply.success, reply.userData.toMap());
        return;
    }
    const QString urlUpload = ReadTagText(QStringLiteral("url_upload"), reply.body);
    const QString urlImage = ReadTagText(QStringLiteral("url_image"), reply.body);
    const QString expire = ReadTagText(QStringLiteral("expire"), reply.body);
    // Heard by the whole-run listeners only: the requester is one of them.
    emit SignalXpsS3(reply.success, urlUpload, urlImage, expire, reply.userData);
}

void Xps::SetSpeedTestLimits(qint64 maxBytes, int maxMs)
{
    m_speedTestMaxBytes = maxBytes;
    m_speedTestMaxMs = maxMs;
}

HRESULT Xps::SpeedTestUpload(qint64 size, IProgressUpdate* progress, QObject* requester)
{
    if (m_speedTest)
        return kPending;
    if (size <= 0 || size > m_speedTestMaxBytes)
        return E_INVALIDARG;
    Log(QStringLiteral("Xps: Speed Test Uploading %1 bytes").arg(size));
    // Whole words at a time: the test's clock runs while the file is made.
    QVector<quint32> words(int((size + 3) / 4));
    QRandomGenerator::global()->fillRange(words.data(), words.size());
    const QByteArray bytes(reinterpret_cast<const char*>(words.constData()), int(size));
    const QString file = WriteTemporary(bytes);

    KxConnection* connection = nullptr;
    const HRESULT status = ConnectFileServer(&connection);
    if (Failed(status)) {
        QFile::remove(file);
        return status;
    }
    m_speedTest = new XpsSpeedTest(progress, m_speedTestMaxMs, this);
    m_speedTest->Watch(connection);
    m_speedTest->SetFile(file);
    connection->SetSendBufferBytes(kSpeedTestSendBufferBytes);
    CProgressInfo info;
    info.localFile = file;
    info.handle = QStringLiteral("/speedtest");
    info.deleteAfterUpload = true;
    info.progressSink = m_speedTest;
    connection->UploadFile(kUploadTransferId, info.handle, file, m_speedTest, requester, QVariant::fromValue(info));
    return status;
}

void Xps::DetachSpeedTest(IProgressUpdate* progress)
{
    if (m_speedTest && progress && m_speedTest->Outer() == progress)
        m_speedTest->Detach();
}

void Xps::FinishSpeedTest(CProgressInfo& info)
{
    if (!m_speedTest || info.progressSink != m_speedTest)
        return;
    // What was measured, not what was asked for: a test cut short reports the bytes that went.
    info.size = m_speedTest->Moved();
    info.elapsedMs = m_speedTest->ElapsedMs();
    info.progressSink = m_speedTest->Outer();
    m_speedTest->Stop();
    m_speedTest->deleteLater();
    m_speedTest = nullptr;
}
