#pragma once

#include "core/result.h"

#include <QString>

#include <functional>

class IProgressUpdate;
class IProgressWindow;

// What the process services need of the layers above them. Each owner installs its entries when
// its process-wide object comes up and clears them when it goes, so these services never link
// upwards. An empty entry means the owner does not exist (yet).
struct ServiceLinks
{
    // The main window's status report, its lines separated by the given text.
    std::function<QString(const QString& lineSeparator)> statusReport;
    // A preference as the preference registry answers it; unset: the settings store answers.
    std::function<bool(const QString& key, bool defaultValue)> preferenceBool;
    // The server command client's support upload (file name, name, description, text, sink).
    std::function<KX::HRESULT(const QString&, const QString&, const QString&, const QString&, IProgressUpdate*)>
        uploadTextForSupport;
    // The server command client's web server base: scheme, host, a non-default port and path.
    std::function<QString()> webServerBase;
    // The signed-in account's user name; empty when nobody is signed in.
    std::function<QString()> accountUserName;
    // A new progress window, owned by the caller.
    std::function<IProgressWindow*()> newProgressWindow;
};

ServiceLinks serviceLinks();
void updateServiceLinks(const std::function<void(ServiceLinks&)>& change);
