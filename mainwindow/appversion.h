#pragma once

#include "core/services/settingsstore.h"

#include <QString>

// The client's version as the service sees it; read once from the settings store.
inline QString GetAppVersion()
{
    static const QString version = [] {
        const QString stored = settingsGetString(QStringLiteral("version"), QString(), false);
        return stored.isEmpty() ? QStringLiteral("5.0.63.26") : stored;
    }();
    return version;
}
