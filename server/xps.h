#pragma once

#include "core/result.h"

#include <QObject>
#include <QUrl>

class IProgressUpdate;
class IXpsTransport;

// The client of the web server's command API. One per process: while it exists, the process
// services reach its support upload and web server base.
class Xps : public QObject
{
    Q_OBJECT

public:
    // Request ids of the replies that drive transfers.
    static constexpr int kUploadReplyId = 29;

    explicit Xps(IXpsTransport* transport, QObject* parent = nullptr);
    ~Xps() override;

    // 1 when the URL is already the configured one, else 0.
    int SetWebServerQUrl(const QUrl& url);
    QUrl webServerUrl() const { return m_webServerUrl; }
    KX::HRESULT GetWebServerBase(QString& base) const;

    KX::HRESULT UploadTextForSupport(const QString& fileName, const QString& name, const QString& description,
                                     const QString& text, IProgressUpdate* sink);

private:
    IXpsTransport* m_transport;
    QUrl m_webServerUrl;
};
