#pragma once

#include <QString>
#include <QStringList>

// The provisioning step of start-up: records the program's paths, applies the installation's
// "mod.ini" once, runs the start-up words and takes the launch text. False: start-up ends.
bool ReadModuleIni(const QStringList& arguments);

// Where the provisioning file of a program in `appDirectory` lives.
QString ModuleIniPath(const QString& appDirectory);
