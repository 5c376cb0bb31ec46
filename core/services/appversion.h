#pragma once

#include "core/services/appversion_build.h"
#include "core/services/settingsstore.h"

#include <QString>

// The client's version as the service sees it; read once from the settings store, else the version
// the build was made from (the CMake project version).
inline QString GetAppVersion()
{
    static const QString version = [] {
        const QString stored = settingsGetString(QStringLiteral("version"), QString(), false);
        return stored.isEmpty() ? QStringLiteral(KX_APP_VERSION) : stored;
    }();
    return version;
}
