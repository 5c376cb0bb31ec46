#pragma once

#include <QString>

namespace Platform {

// The D-Bus service of the desktop's file manager that shows files selected in their folder.
constexpr const char* kFileManagerService = "org.freedesktop.FileManager1";

// Shows `path` selected in the desktop's file manager (its org.freedesktop.FileManager1 service
// on the session bus); when no file manager answers, opens the folder that holds it with the
// desktop's default application. Never runs a shell. False when neither was accepted.
bool revealInFileManager(const QString& path);

} // namespace Platform
