#include "prefs/pref.h"

#include "core/services/settingsstore.h"

bool Pref::GetBool(const QString& key, bool defaultValue)
{
    return settingsGetBool(key, defaultValue, false);
}
