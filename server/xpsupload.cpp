#include "server/xps.h"

#include "server/xpslinks.h"

#include "core/services/dialoghelpers.h"
#include "core/services/iprogressupdate.h"
#include "core/services/logwindow.h"
#include "net/kxconnection.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

using namespace KX;

namespace {

void RemoveTemporary(CProgressInfo& info)
{
    if (!info.deleteAfterUpload)
        return;
    QFile::remove(info.localFile);
    info.deleteAfterUpload = false;
}

} // namespace

HRESULT Xps::UploadTextForSupport(const QString& fileName, const QString& name, const QString& description,
                                  const QString& text, IProgressUpdate* sink)
{
    QTemporaryFile file;
    file.setAutoRemove(false); // the upload reads it later and removes it when done
    if (file.open())
        file.write(text.toUtf8());
    file.close();
    const QString path = file.fileName();
    const qint64 size = QFileInfo(path).size();
    if (size <= 0) {
        QFile::remove(path);
        if (sink)
            sink->ProgressFinished(-1);
        showErrorDialog(QStringLiteral("E1010203: ")
                            + tr("Invalid or empty file cannot be uploaded: '%1'").arg(path),
                        nullptr);
        return S_OK;
    }

    CProgressInfo info;
    info.localFile = path;
    info.name = name;
    info.description = description;
    info.size = size;
    info.progressSink = sink;
    info.deleteAfterUpload = true;
    const QString parameters = QStringLiteral("&n=%1&fn=%2&s=%3&desc=%4")
                                   .arg(PercentEncode(name), PercentEncode(fileName), QString::number(size),
                                        PercentEncode(description));
    LogWindow::Log(QStringLiteral("Xps::UploadTextForSupport '%1' %2 bytes").arg(fileName).arg(size), 1);
    const HRESULT status = SendCommand(QStringLiteral("file.uploadForSupport"), parameters, kUploadCommandId,
                                       nullptr, QVariant::fromValue(info));
    // Nothing went out: no reply will remove the copy of the text.
    if (Failed(status))
        QFile::remove(path);
    return status;
}

void Xps::HandleUploadCommandReply(const Reply& reply)
{
    CProgressInfo info = reply.userData.value<CProgressInfo>();
    auto fail = [&] {
        RemoveTemporary(info);
        // The sink would otherwise wait for a transfer that never starts.
        if (info.progressSink)
            info.progressSink->ProgressFinished(1);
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
