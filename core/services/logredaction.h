#pragma once

#include <QString>

// Secrets never reach a log line, the log file or a log upload. LogWindow::Log passes every line
// through redactSecrets; code that wants to say whether it has a secret logs logSecret(value).

// Hides the values of password, PIN, secret and token parameters ("password=…", "pin: …",
// "<password>…</password>") and of Authorization headers.
QString redactSecrets(const QString& text);

// "<hidden>" for a value that is set, "<empty>" for one that is not.
QString logSecret(const QString& value);
