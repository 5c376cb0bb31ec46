#include "server/xps.h"

#include "core/services/dialoghelpers.h"
#include "core/services/iprogressupdate.h"
#include "core/services/logwindow.h"
#include "core/services/servicelinks.h"
#include "net/cprogressinfo.h"
#include "server/ixpstransport.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

using namespace KX;

namespace {
constexpr int kHttpPort = 80;
constexpr int kHttpsPort = 443;
const QString kSupportUploadCommand = QStringLiteral("file.uploadForSupport");
// The one client the process services reach; a second one (tests) takes over the links.
Xps* g_linked = nullptr;

QString encoded(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}
} // namespace

Xps::Xps(IXpsTransport* transport, QObject* parent)
    : QObject(parent)
    , m_transport(transport)
{
    g_linked = this;
    updateServiceLinks([this](ServiceLinks& links) {
        links.uploadTextForSupport = [this](const QString& fileName, const QString& name, const QString& description,
                                            const QString& text, IProgressUpdate* sink) {
            return UploadTextForSupport(fileName, name, description, text, sink);
        };
        links.webServerBase = [this] {
            QString base;
            GetWebServerBase(base);
            return base;
        };
    });
}

Xps::~Xps()
{
    if (g_linked != this)
        return;
    g_linked = nullptr;
    updateServiceLinks([](ServiceLinks& links) {
        links.uploadTextForSupport = nullptr;
        links.webServerBase = nullptr;
    });
}

int Xps::SetWebServerQUrl(const QUrl& url)
{
    if (url == m_webServerUrl)
        return 1;
    m_webServerUrl = url;
    return 0;
}

HRESULT Xps::GetWebServerBase(QString& base) const
{
    const QString scheme = m_webServerUrl.scheme();
    const int port = m_webServerUrl.port();
    base = QStringLiteral("%1://%2").arg(scheme, m_webServerUrl.host());
    const bool defaultPort = (scheme.compare(QLatin1String("http"), Qt::CaseInsensitive) == 0 && port == kHttpPort)
                             || (scheme.compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 && port == kHttpsPort);
    if (!defaultPort)
        base += QStringLiteral(":%1").arg(port);
    base += m_webServerUrl.path();
    return S_OK;
}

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
                                   .arg(encoded(name), encoded(fileName), QString::number(size), encoded(description));
    LogWindow::Log(QStringLiteral("Xps::UploadTextForSupport '%1' %2 bytes").arg(fileName).arg(size), 1);
    const HRESULT status = m_transport
        ? m_transport->SendCommand(kSupportUploadCommand, parameters, kUploadReplyId, QVariant::fromValue(info))
        : E_FAIL;
    if (Failed(status))
        QFile::remove(path);
    return status;
}
