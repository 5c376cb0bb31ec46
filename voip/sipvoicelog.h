#pragma once

#include <QString>

// The SIP stack's own log file. Written only while it is switched on (the agent does so under
// "custom_debug"); every line passes through the secret redaction first, so no password, digest
// response or authorisation header reaches the disk. The file is readable by its owner only.
// All functions may be called from any thread.
namespace SipVoiceLog {

// Starts writing to the file (appending) and routes the library's own log lines into it; an empty
// path stops writing. The library's lines are dropped while no file is open.
bool SetFile(const QString& path);
QString File();
bool IsOn();

// level: 1 (important) to 6 (debug); lines are written as they come while a file is open.
void Write(int level, const QString& text);
// A line of the library's own log: "domain: message".
void WriteLibraryLine(const char* domain, const char* message);

} // namespace SipVoiceLog
