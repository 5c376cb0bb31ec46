#pragma once

#include <QString>
#include <QStringList>

// The provisioning step of start-up: records the program's paths, applies the installation's
// "mod.ini" once, runs the start-up words and takes the launch text. False: start-up ends.
bool ReadModuleIni(const QStringList& arguments);

// The argument before a text the desktop hands over (a clicked link, an opened document): that text
// came from outside and may only name an access code or a local document, as a link to the running
// client may. Only words the user typed may configure the client or switch its profile.
inline const char kLinkArgument[] = "--link";

// Where the provisioning file of a program in `appDirectory` lives.
QString ModuleIniPath(const QString& appDirectory);
