#include "server/xps.h"

#include "server/xpslinks.h"

#include "core/services/iprogressupdate.h"
#include "net/kxconnection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace KX;

HRESULT Xps::FileGetDownloadKey(quint64 id, const QString& h, const QString& localFile, IProgressUpdate* sink,
                                QObject* requester)
{
    // The transport needs a file to write to; without one no reply could ever come.
    if (localFile.isEmpty())
        return E_INVALIDARG;
    CProgressInfo info;
    info.localFile = localFile;
    info.progressSink = sink;
    const QString parameters = QStringLiteral("&did=%1&h=%2").arg(QString::number(id), PercentEncode(h));
    return SendCommand(QStringLiteral("file.getDownloadKey"), parameters, kGetDownloadKeyId, requester,
                       QVariant::fromValue(info));
}

void Xps::HandleDownloadKeyReply(const Reply& reply)
{
    CProgressInfo info = reply.userData.value<CProgressInfo>();
    // Every end of a download reaches the sink once, not only the transport's.
    auto fail = [&] {
        if (info.progressSink)
            info.progressSink->ProgressFinished(1);
        Deliver(reply.requester, SIGNAL(SignalXpsDownloadFile(bool, CProgressInfo)),
                [&] { emit SignalXpsDownloadFile(false, info); });
    };
    if (!reply.success) {
        fail();
        return;
    }
    ReadServerAddresses(reply.body);
    XpsSettings::setFileServerDns(m_fileServerHost);
    XpsSettings::setFileServerIp(m_fileServerIp);
    XpsSettings::setFileServerPort(m_fileServerPort);
    const QString did = ReadTagText(QStringLiteral("did"), reply.body);
    const QString h = ReadTagText(QStringLiteral("h"), reply.body);
    const QString key = ReadTagText(QStringLiteral("key"), reply.body);
    KxConnection* connection = nullptr;
    if (key.isEmpty() || Failed(ConnectFileServer(&connection))) {
        if (connection)
            connection->Finish();
        fail();
        return;
    }
    const QString path = QStringLiteral("/file/%1?%2&id=%3").arg(PercentEncode(h), PercentEncode(key), PercentEncode(did));
    // From here on the transport answers once, a file it cannot write included.
    const HRESULT status = connection->DownloadToFile(path, kDownloadId, info.localFile, info.progressSink,
                                                      reply.requester, QVariant::fromValue(info));
    if (status == E_INVALIDARG) {
        connection->Finish();
        fail();
    }
}

void Xps::HandleDownloadReply(const Reply& reply)
{
    CProgressInfo info = reply.userData.value<CProgressInfo>();
    bool success = reply.success;
    // The transport tells the sink of every download it could not complete; only a file it
    // completed and we refuse is ours to tell.
    bool tellSink = false;
    const auto module = m_moduleDownloads.find(info.localFile);
    if (module != m_moduleDownloads.end()) {
        const ModuleDigest digest = module.value();
        m_moduleDownloads.erase(module);
        // Nothing of a module is kept unless its bytes are the ones the service named.
        if (success && !VerifyModule(info.localFile, digest)) {
            success = false;
            tellSink = true;
        }
        if (!success) {
            QFile::remove(info.localFile);
            QDir().rmdir(QFileInfo(info.localFile).absolutePath());
        }
        info.ok = success;
    }
    if (tellSink && info.progressSink)
        info.progressSink->ProgressFinished(1);
    Deliver(reply.requester, SIGNAL(SignalXpsDownloadFile(bool, CProgressInfo)),
            [&] { emit SignalXpsDownloadFile(success, info); });
}
