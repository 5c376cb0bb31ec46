#include "server/xps.h"

#include "server/xpslinks.h"

#include "core/services/dialoghelpers.h"
#include "core/services/iprogressupdate.h"
#include "core/services/logwindow.h"
#include "net/kxconnection.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QTemporaryFile>

using namespace KX;

namespace {

constexpr int kHttpOk = 200;

void RemoveTemporary(CProgressInfo& info)
{
    if (!info.deleteAfterUpload)
        return;
    QFile::remove(info.localFile);
    info.deleteAfterUpload = false;
}

} // namespace

QString Xps::WriteTemporary(const QByteArray& bytes)
{
    QTemporaryFile file;
    file.setAutoRemove(false); // the upload removes it when done
    if (file.open())
        file.write(bytes);
    file.close();
    return file.fileName();
}

HRESULT Xps::StartUpload(const QString& command, CProgressInfo info, const QString& fileName,
                         const QString& displayName, const QStringList& meetingIds, const QString& shownName,
                         HRESULT refused)
{
    const qint64 size = QFileInfo(info.localFile).size();
    if (size <= 0) {
        // A temporary copy that cannot be sent is of no further use.
        if (info.deleteAfterUpload && !info.localFile.isEmpty())
            QFile::remove(info.localFile);
        if (info.progressSink)
            info.progressSink->ProgressFinished(-1);
        // Shown, not waited for: a page's or a dialog's upload goes on to its next step.
        openErrorDialog(QStringLiteral("E1010203: ") + tr("Invalid or empty file cannot be uploaded: '%1'").arg(shownName),
                        nullptr);
        return refused;
    }
    info.size = size;
    QString parameters = QStringLiteral("&n=%1&fn=%2&s=%3&desc=%4")
                             .arg(PercentEncode(displayName), PercentEncode(fileName), QString::number(size),
                                  PercentEncode(info.description));
    for (const QString& meeting : meetingIds)
        parameters += QStringLiteral("&mid=") + PercentEncode(meeting);
    LogWindow::Log(QStringLiteral("Xps: %1 '%2' %3 bytes").arg(command, fileName).arg(size), 1);
    const HRESULT status = SendCommand(command, parameters, kUploadCommandId, nullptr, QVariant::fromValue(info));
    // Nothing went out: no reply will remove the temporary copy.
    if (Failed(status) && info.deleteAfterUpload)
        QFile::remove(info.localFile);
    return status;
}

HRESULT Xps::FileUpload(const QString& name, const QString& description, const QStringList& meetingIds,
                        const QString& localFile, IProgressUpdate* sink)
{
    const QString fileName = QFileInfo(localFile).fileName().isEmpty() ? localFile : QFileInfo(localFile).fileName();
    CProgressInfo info;
    info.localFile = localFile;
    info.name = name;
    info.description = description;
    info.progressSink = sink;
    return StartUpload(QStringLiteral("file.upload"), info, fileName, name.isEmpty() ? fileName : name, meetingIds,
                       fileName, S_OK);
}

HRESULT Xps::UploadFileForSupport(const QString& fileName, const QString& name, const QString& description,
                                  const QString& localFile, IProgressUpdate* sink)
{
    CProgressInfo info;
    info.localFile = localFile;
    info.name = name;
    info.description = description;
    info.progressSink = sink;
    return StartUpload(QStringLiteral("file.uploadForSupport"), info, fileName, name, {}, localFile, E_FAIL);
}

HRESULT Xps::UploadTextForSupport(const QString& fileName, const QString& name, const QString& description,
                                  const QString& text, IProgressUpdate* sink)
{
    CProgressInfo info;
    info.localFile = WriteTemporary(text.toUtf8());
    info.name = name;
    info.description = description;
    info.progressSink = sink;
    info.deleteAfterUpload = true;
    return StartUpload(QStringLiteral("file.uploadForSupport"), info, fileName, name, {}, info.localFile, S_OK);
}

HRESULT Xps::SupportUpload(const QString& fileName, const QString& name, const QString& description,
                           const QPixmap& image, IProgressUpdate* sink)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.isNull())
        image.save(&buffer, "PNG");
    CProgressInfo info;
    info.localFile = WriteTemporary(png);
    info.name = name;
    info.description = description;
    info.progressSink = sink;
    info.deleteAfterUpload = true;
    return StartUpload(QStringLiteral("file.uploadForSupport"), info, fileName, name, {}, info.localFile, S_OK);
}

void Xps::HandleUploadCommandReply(const Reply& reply)
{
    CProgressInfo info = reply.userData.value<CProgressInfo>();
    auto fail = [&] {
        RemoveTemporary(info);
        // The sink would otherwise wait for a transfer that never starts; the service's reason
        // (a file too large for it) goes first, so the user learns why.
        if (info.progressSink) {
            if (!reply.errorText.isEmpty())
                info.progressSink->ProgressMessage(reply.errorText);
            info.progressSink->ProgressFinished(1);
        }
        Deliver(reply.requester, SIGNAL(SignalXpsUploadFile(bool, CProgressInfo)),
                [&] { emit SignalXpsUploadFile(false, info); });
    };
    if (!reply.success) {
        fail();
        return;
    }
    ReadServerAddresses(reply.body);
    info.handle = ReadTagText(QStringLiteral("handle"), reply.body);
    XpsSettings::setFileServerDns(m_fileServerHost);
    XpsSettings::setFileServerIp(m_fileServerIp);
    XpsSettings::setFileServerPort(m_fileServerPort);
    KxConnection* connection = nullptr;
    if (info.handle.isEmpty() || Failed(ConnectFileServer(&connection))) {
        if (connection)
            connection->Finish();
        fail();
        return;
    }
    // From here on the transport answers once, failures included, and tells the sink; only a
    // handle it refuses outright leaves that to us.
    const HRESULT status = connection->UploadFile(kUploadTransferId, info.handle, info.localFile, info.progressSink,
                                                  nullptr, QVariant::fromValue(info));
    if (status == E_INVALIDARG) {
        connection->Finish();
        fail();
    }
}

void Xps::HandleUploadTransferReply(const Reply& reply)
{
    CProgressInfo info = reply.userData.value<CProgressInfo>();
    RemoveTemporary(info);
    FinishSpeedTest(info);
    // The transport tells the sink of every exchange without the file server's yes; a yes whose
    // text refused the file is ours to report.
    if (!reply.success && reply.status == kHttpOk && info.progressSink)
        info.progressSink->ProgressFinished(1);
    Deliver(reply.requester, SIGNAL(SignalXpsUploadFile(bool, CProgressInfo)),
            [&] { emit SignalXpsUploadFile(reply.success, info); });
}

HRESULT Xps::FileUploadSuccess(const QString& handle, bool ok, QObject* requester)
{
    CProgressInfo info;
    info.ok = ok;
    info.handle = handle;
    const QString parameters = QStringLiteral("&l=0&h=%1&b=%2").arg(PercentEncode(handle), ok ? QStringLiteral("1")
                                                                                             : QStringLiteral("0"));
    return SendCommand(QStringLiteral("file.uploadSuccess"), parameters, kUploadSuccessId, requester,
                       QVariant::fromValue(info));
}
