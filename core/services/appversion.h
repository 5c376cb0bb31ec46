#pragma once

#include "core/services/appversion_build.h"
#include "core/services/platformutils.h"
#include "core/services/settingsstore.h"

#include <QCoreApplication>
#include <QString>

// The client's version as the service sees it, fixed at the first call: a "version" setting
// overrides the version the build was made from (the CMake project version) once, and is removed
// as it is read.
inline QString GetAppVersion()
{
    static const QString version = [] {
        const QString key = QStringLiteral("version");
        const QString stored = settingsGetString(key, QString(), false);
        if (stored.isEmpty())
            return QStringLiteral(KX_APP_VERSION);
        settingsRemove(key);
        return stored;
    }();
    return version;
}

// The title of the client's windows: a settings profile's own name while one is in force (a
// "user-demo" launch name keeps its settings as "Panoptix-demo"), so two profiles running side by
// side tell apart; otherwise the product and its version.
inline QString GetWindowTitleText()
{
    const QString profile = settingsProfileName();
    if (!profile.isEmpty())
        return profile;
    return QStringLiteral("PZ %1").arg(GetAppVersion());
}

// The product-and-platform line: "PZ<version> on <system>".
inline QString GetVersionText()
{
    return QCoreApplication::translate("pz4", "PZ%1 on %2").arg(GetAppVersion(), getOsVersionString());
}
