#pragma once

#include "core/result.h"

#include <QString>

// The program's data folder ("pz5" in the user's documents), created when missing.
QString getDataDirectory();

// Removes one file. Answers false when it was removed, true when it could not be.
bool deleteFile(const QString& path);

// Removes a folder and all it holds; S_FALSE when it does not exist. Symbolic links are removed,
// never followed. Only folders inside the program's own data folders are touched (E_INVALIDARG
// otherwise), so a path from elsewhere can never empty a user's folder.
KX::HRESULT deleteDirectory(const QString& path);

// Hands a web address or one of the program's own files to the desktop's default application,
// without a shell. Only http, https and mailto addresses and files inside the program's data
// folders are opened; anything else is refused (false) and logged.
bool shellOpen(const QString& text);

// Whether the desktop has a web browser for the default handler to start: the one the user named
// (BROWSER), the desktop's handler for https addresses, or one of the browsers the handler falls
// back to. A desktop without one accepts an address and shows nothing.
bool hasWebBrowser();
