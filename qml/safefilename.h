#pragma once

#include <QString>

namespace KX {

// Safe names for the folders and files of saved presentation captures, built from session details
// that others choose. A file name keeps letters, digits, blanks and - _ . , ( ) [ ] & ' + # @ !
// only, loses leading dots and blanks, is at most kMaxFileNameLength characters, and is empty
// rather than "." or "..". A path is cleaned part by part with the same rule (a part may keep a
// colon) and loses empty, "." and ".." parts; it stays absolute when it was.
constexpr int kMaxFileNameLength = 120;
QString StripFileNameChars(const QString& name);
QString StripPathChars(const QString& path);

} // namespace KX
