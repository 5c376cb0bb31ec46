// Pictures from the web: the address prompt, the download with its redirects, and the cloud access
// test that retries and asks for the logs when it keeps failing.
#include "whiteboard/window/sharedwhiteboard.h"

#include "whiteboard/document/document.h"
#include "whiteboard/items/boundedimage.h"
#include "whiteboard/panels/panelquestions.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QSslConfiguration>
#include <QTimer>

namespace KX {

namespace {

const char kPurposeProperty[] = "background";
const QString kAsImage = QStringLiteral("0");
const QString kAsBackground = QStringLiteral("1");
const QString kAsTest = QStringLiteral("2");
const QString kTestAddressKey = QStringLiteral("custom_wbCloudTestImageUrl");
const QString kDefaultTestAddress =
    QStringLiteral("https://assets.panoptix.example/asset/5f2b9c1e8d7a4e3f9b6c0a1d2e3f4a5b/");

} // namespace

QString SharedWhiteBoard::cloudTestAddress()
{
    const QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kestrix"),
                          QStringLiteral("Panoptix"));
    return store.value(kTestAddressKey, kDefaultTestAddress).toString();
}

void SharedWhiteBoard::backgroundFromURL()
{
    backgroundFromUrl(true);
}

void SharedWhiteBoard::backgroundFromUrl(bool background)
{
    if (m_urlRequestOpen)
        return;
    m_urlRequestOpen = true;
    // The blanks widen the dialog.
    QString text = PanelQuestions::askText(tr("Load Image From URL"),
                                           tr("Enter the URL for the image.") + QString(67, QLatin1Char(' ')),
                                           QStringLiteral("http://"), m_hostWidget);
    QTimer::singleShot(kUrlPromptQuietMs, this, &SharedWhiteBoard::clearURL);
    if (text.size() <= 3)
        return;
    if (!text.startsWith(QLatin1String("http"), Qt::CaseInsensitive))
        text.prepend(QStringLiteral("http://"));
    emit SignalDebugLogMessage(QStringLiteral("Downloading WB image from url: ") + text);
    m_redirectHops = 0;
    requestDownload(QUrl(text), background ? kAsBackground : kAsImage);
}

void SharedWhiteBoard::testFromURL()
{
    m_testAddress = cloudTestAddress();
    m_testRetry = 1;
    m_redirectHops = 0;
    emit SignalDebugLogMessage(QStringLiteral("TEST: Downloading WB image from url: ") + m_testAddress);
    m_urlTestRunning = true;
    requestDownload(QUrl(m_testAddress), kAsTest);
}

void SharedWhiteBoard::requestDownload(const QUrl& url, const QString& purpose)
{
    QNetworkRequest request(url);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    request.setSslConfiguration(tls);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = m_downloadManager.get(request);
    reply->setProperty(kPurposeProperty, purpose);
}

void SharedWhiteBoard::fileDownloaded(QNetworkReply* reply)
{
    reply->deleteLater();
    const QString purpose = reply->property(kPurposeProperty).toString();
    const bool test = purpose.contains(kAsTest);
    auto fail = [&](const QString& reason) {
        emit SignalDebugLogMessage(QStringLiteral("Downloading image for background, error: %1").arg(reason));
        if (test && m_urlTestRunning && m_testRetry <= kMaxTestRetries) {
            const QUrl retry(m_testAddress + QStringLiteral("?retryCount=%1&errorType=error%2")
                                                 .arg(m_testRetry)
                                                 .arg(int(reply->error())));
            ++m_testRetry;
            m_redirectHops = 0;
            requestDownload(retry, purpose);
            return;
        }
        if (test && m_urlTestRunning)
            emit SignalSendLogs(QStringLiteral("FileDownloadError"), QStringLiteral("File failed for download"));
        m_urlTestRunning = false;
        PanelQuestions::tell(QMessageBox::Warning, tr("Download Image Error"),
                             QStringLiteral("Downloading image for background, error: %1").arg(reason), m_hostWidget);
    };
    if (reply->error() != QNetworkReply::NoError)
        return fail(reply->errorString());

    const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (!target.isEmpty()) {
        const QUrl next = reply->url().resolved(target);
        if (++m_redirectHops > kMaxRedirects)
            return fail(QStringLiteral("Too many redirects"));
        // A picture asked for over https never continues in the clear.
        if (reply->url().scheme() == QLatin1String("https") && next.scheme() != QLatin1String("https"))
            return fail(QStringLiteral("Redirect from https to %1 refused").arg(next.scheme()));
        if (next.scheme() != QLatin1String("https") && next.scheme() != QLatin1String("http"))
            return fail(QStringLiteral("Redirect to %1 refused").arg(next.scheme()));
        emit SignalDebugLogMessage(QStringLiteral("Downloading image for background redirected to: ") +
                                   next.toString());
        requestDownload(next, purpose);
        return;
    }

    m_lastDownload = reply->readAll();
    Document* slide = currentDocument();
    if (!slide && !test)
        return;
    const QPixmap picture = BoundedImage::decodePixmap(m_lastDownload);
    if (picture.isNull()) {
        emit SignalDebugLogMessage(QStringLiteral("Downloaded image from URL failed: Invalid image file."));
        if (test) {
            m_urlTestRunning = false;
            emit SignalSendLogs(QStringLiteral("DownloadImageTest"),
                                QStringLiteral("File Download Failure: Invalid Image File"));
        }
        PanelQuestions::tell(QMessageBox::Warning, tr("Download Image Error"),
                             QStringLiteral("Downloading image by URL, error: %1").arg(QStringLiteral("Invalid image file")),
                             m_hostWidget);
        return;
    }
    emit SignalDebugLogMessage(QStringLiteral("Downloaded image from URL: successful"));
    if (test) {
        m_urlTestRunning = false;
        PanelQuestions::tell(QMessageBox::Information, tr("Download Image Test"),
                             QStringLiteral("Downloading image by URL: SUCCESS"), m_hostWidget);
        return;
    }
    if (purpose.contains(kAsBackground)) {
        slide->applyBackgroundImage(picture, QString());
    } else {
        slide->addImage(picture, true, QString(), QPointF(0, 0));
        slide->setItemHandles();
        selectShapeTool();
    }
    emit downloaded();
}

} // namespace KX
