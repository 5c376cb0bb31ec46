#include "net/kxconnection.h"

#include "net/kxhttprequest.h"
#include "net/kxsocket.h"

#include "core/services/dialoghelpers.h"
#include "core/services/iprogressupdate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

using namespace KX;

namespace {

const QString kOkBody = QStringLiteral("<status>ok</status>");
const QString kErrorBody = QStringLiteral("<error>error</error>");

} // namespace

HRESULT KxConnection::AttachFile(const QString& path, int requestId, const QString& localFile,
                                 IProgressUpdate* progress, QObject* requester, const QVariant& context)
{
    const HRESULT hr = SetPath(path);
    if (Failed(hr))
        return hr;
    m_remotePath = m_path;
    m_progress = progress;
    if (localFile.isEmpty())
        return E_FAIL;
    m_requestId = requestId;
    m_localPath = localFile;
    m_context = context;
    m_requester = requester;
    CloseFile();
    m_file = new QFile(localFile, this);
    return S_OK;
}

HRESULT KxConnection::DownloadToFile(const QString& path, int requestId, const QString& localFile,
                                     IProgressUpdate* progress, QObject* requester, const QVariant& context)
{
    if (requestId != KxHttpRequest::kDownloadId)
        return E_FAIL;
    const HRESULT hr = AttachFile(path, requestId, localFile, progress, requester, context);
    if (Failed(hr))
        return hr;
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        FailLocalFile(tr("Could not open %1 for writing because it may already be in use by another application "
                         "or insufficient file permissions.")
                          .arg(localFile));
        return E_FAIL;
    }
    MarkReady();
    return S_OK;
}

HRESULT KxConnection::UploadFile(int requestId, const QString& path, const QString& localFile,
                                 IProgressUpdate* progress, QObject* requester, const QVariant& context)
{
    if (requestId != KxHttpRequest::kUploadId)
        return E_FAIL;
    const HRESULT hr = AttachFile(path, requestId, localFile, progress, requester, context);
    if (Failed(hr))
        return hr;
    m_uploadSize = m_file->size();
    m_uploadSent = 0;
    // Read only: an upload must work on files the user may not change.
    if (!m_file->open(QIODevice::ReadOnly)) {
        FailLocalFile(tr("Could not open %1 because it may already be in use by another application or "
                         "insufficient file permissions.")
                          .arg(localFile));
        return E_FAIL;
    }
    if (m_progress)
        m_progress->ProgressStart(m_uploadSize, m_localPath, m_remotePath);
    MarkReady();
    return S_OK;
}

void KxConnection::FailLocalFile(const QString& message)
{
    // Never opened, so never ours to remove.
    delete m_file;
    m_file = nullptr;
    m_localPath.clear();
    openErrorDialog(QStringLiteral("E3010012: ") + message, nullptr);
    Fail(false);
}

void KxConnection::TellFileUnwritable()
{
    if (m_fileError || !m_file)
        return;
    m_fileError = true;
    if (!m_progress)
        return;
    // A write cut short by a full disk sets no system error of its own: the file says "Unknown
    // error". The disk's own room tells it.
    constexpr qint64 kFullDiskBytes = 64 * 1024;
    QStorageInfo disk(QFileInfo(m_localPath).absolutePath());
    disk.refresh();
    const QString reason = disk.isValid() && disk.isReady() && disk.bytesAvailable() < kFullDiskBytes
                               ? tr("the disk is full")
                               : m_file->errorString();
    m_progress->ProgressMessage(tr("%1 could not be written: %2").arg(QDir::toNativeSeparators(m_localPath), reason));
}

void KxConnection::CloseFile()
{
    if (!m_file)
        return;
    m_file->close();
    delete m_file;
    m_file = nullptr;
}

QString KxConnection::FinishTransferBody(int status, const QString& body)
{
    StampTransfer(false);
    QString result = body;
    const bool hadFile = m_file != nullptr;
    // A download's last bytes are still buffered: a full disk shows only when they are flushed.
    const bool flushed = !hadFile || m_requestId != KxHttpRequest::kDownloadId || m_file->flush();
    const bool fileOk = hadFile && flushed && m_file->error() == QFileDevice::NoError;
    if (hadFile && !fileOk && m_requestId == KxHttpRequest::kDownloadId)
        TellFileUnwritable();
    CloseFile();
    if (m_requestId == KxHttpRequest::kDownloadId) {
        if (status == 200 && fileOk) {
            result = kOkBody;
        } else {
            // A partial download must not pass for the file.
            if (hadFile)
                QFile::remove(m_localPath);
            result = kErrorBody;
        }
    } else if (m_requestId == KxHttpRequest::kUploadId && status != 200) {
        result = kErrorBody;
    }
    const bool transfer = m_requestId == KxHttpRequest::kDownloadId || m_requestId == KxHttpRequest::kUploadId;
    if (m_progress && transfer) {
        if (!m_fileError)
            m_progress->ProgressMessage(result);
        // However the exchange ended without the file server's yes, a progress window waits for
        // this to close.
        if (result == kErrorBody)
            TellProgressFailed();
    }
    return result;
}

void KxConnection::SetSendBufferBytes(int bytes)
{
    if (m_socket)
        m_socket->SetSendBufferBytes(bytes);
}

void KxConnection::WriteNextUploadPiece()
{
    if (!m_file || m_trailerSent)
        return;
    const qint64 want = qMin<qint64>(kUploadPieceBytes, m_uploadSize - m_uploadSent);
    const QByteArray piece = want > 0 ? m_file->read(want) : QByteArray();
    if (want > 0 && piece.isEmpty()) {
        // A read error or a file that shrank: the body would fall short of its Content-Length.
        Fail(false);
        return;
    }
    if (!piece.isEmpty()) {
        m_uploadSent += piece.size();
        if (Failed(WriteBytes(piece))) {
            Fail(true);
            return;
        }
        if (m_progress && !m_progress->ProgressUpdate(piece.size()))
            m_aborted = true;
        return;
    }
    m_trailerSent = true;
    if (Failed(WriteBytes(KxHttpRequest::MultipartTrailer())))
        Fail(true);
}
