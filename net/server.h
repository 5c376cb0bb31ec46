#pragma once

#include <QString>

// The portal connection facts of the presence commands, one set for the process. Main thread.
class Server
{
public:
    // The URL gets a trailing "/" when it has none.
    static void SetConnectionInfo(const QString& portalUrl, const QString& email, const QString& password,
                                  const QString& locationKey, const QString& userAgent);
    // Forgets the account; the location and the User-Agent stay.
    static void ClearLogin();

    static QString PortalUrl();
    static QString Email();
    static QString Password();
    static QString LocationKey();
    static QString UserAgent();
};
