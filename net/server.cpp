/*
 * Holds the portal address, account, location and User-Agent in one process-wide object, which
 * SetConnectionInfo fills, ClearLogin partly empties and the getters read as copies.
 */
#include "net/server.h"

namespace {

struct ConnectionInfo
{
    // Replaced at start-up before the first request.
    QString portalUrl = QStringLiteral("http://127.0.0.1/");
    QString email;
    QString password;
    QString locationKey;
    QString userAgent;
};

// Built with its defaults at the first call, so the start-up order of other statics does not
// matter.
ConnectionInfo& info()
{
    static ConnectionInfo connection;
    return connection;
}

} // namespace

void Server::SetConnectionInfo(const QString& portalUrl, const QString& email, const QString& password,
                               const QString& locationKey, const QString& userAgent)
{
    ConnectionInfo& i = info();
    // A command name can be appended directly: "a/b" is stored as "a/b/", "a/b/" stays as it is,
    // and an empty URL becomes "/".
    i.portalUrl = portalUrl.endsWith(QLatin1Char('/')) ? portalUrl : portalUrl + QLatin1Char('/');
    i.email = email;
    i.password = password;
    i.locationKey = locationKey;
    i.userAgent = userAgent;
}

void Server::ClearLogin()
{
    info().email.clear();
    info().password.clear();
}

QString Server::PortalUrl()
{
    return info().portalUrl;
}

QString Server::Email()
{
    return info().email;
}

QString Server::Password()
{
    return info().password;
}

QString Server::LocationKey()
{
    return info().locationKey;
}

QString Server::UserAgent()
{
    return info().userAgent;
}
