#pragma once

#include <QString>

// The preference registry's readers. Preferences not (yet) registered answer from the settings
// store, without writing their default back.
class Pref
{
public:
    static bool GetBool(const QString& key, bool defaultValue);
};
