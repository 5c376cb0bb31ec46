#pragma once

#include <QString>

namespace KX {

// The password a call presents when the far end asks for one, and the one the listener asks of
// callers. It is a hidden setting; this is its key and its default, and the one place either is
// written. Never log it.
struct CallPassword
{
    static constexpr const char* kSettingKey = "custom_callPassword";
    static QString Default() { return QStringLiteral("bluefern"); }
};

} // namespace KX
