#pragma once

#include "core/result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Questions about the running system. The isMacOsAfter tests keep their names for the callers that
// choose a code path by them; the X11 layer has one current path, so they all answer true.
bool isMacOsAfter5();
bool isMacOsAfter6();
bool isMacOsAfter7();
bool isMacOsAfter8();
bool isMacOsAfter10();

bool canRestartAsAdministrator();
// Administrator here means running with effective user id 0.
KX::HRESULT isRunningAsAdministrator(bool* administrator);
KX::HRESULT isSslSupported(bool* supported);

// "Linux" and the distribution's name and version, as the service receives them (reports, User-Agent).
QString getOsName();
QString getOsVersionString();
// The same from the text of an os-release file; exposed for tests.
QString osNameFromOsRelease(const QByteArray& osRelease);

QStringList getLocalIPv4Addresses();
