#pragma once

#include <QNetworkAccessManager>
#include <QNetworkRequest>

namespace KX {

// The portal pages' network manager: every request it creates carries the view's cache policy, so
// offline mode serves pages from the disk cache alone.
class KxNetworkManager : public QNetworkAccessManager
{
    Q_OBJECT

public:
    static constexpr int kOnline = QNetworkRequest::PreferCache;
    static constexpr int kOffline = QNetworkRequest::AlwaysCache;

    using QNetworkAccessManager::QNetworkAccessManager;

    int cachePolicy = kOnline;

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* outgoingData) override;
};

} // namespace KX
