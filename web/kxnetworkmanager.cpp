/*
 * Copies each request, which arrives const, and overwrites the copy's cache load control with the
 * current cachePolicy.
 */
#include "web/kxnetworkmanager.h"

namespace KX {

QNetworkReply* KxNetworkManager::createRequest(Operation op, const QNetworkRequest& request, QIODevice* outgoingData)
{
    QNetworkRequest copy(request);
    copy.setAttribute(QNetworkRequest::CacheLoadControlAttribute, cachePolicy);
    return QNetworkAccessManager::createRequest(op, copy, outgoingData);
}

} // namespace KX
