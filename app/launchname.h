#pragma once

#include <QString>

#include <functional>

// Start-up command words, launch texts and the program's own paths.

// Where a launch text came from. Only the local user's command line may configure anything; a
// link or a text handed over by another process may only name an access code (with allowed option
// letters) or a whiteboard document.
enum class LaunchSource { CommandLine, Outside };

// Flags that start-up words set.
struct StartupFlags
{
    bool upgrade = false;
    bool presenterModule = false;
    bool runAsAdmin = false;
    bool runAsUser = false;
};
StartupFlags& startupFlags();

// One start-up word (without its "-"); false when the word ends start-up.
bool CommandLineCommand(const QString& word);

// Takes a launch text apart (access code, option letters, "user-" profile names) and returns the
// launch text it leaves: "panoptix:<code>" with store, the code alone without. A text from outside
// that is not an access code leaves an empty launch text and a line in the log.
QString ParseLaunchName(const QString& text, bool store, LaunchSource source = LaunchSource::Outside);
QString GetLaunchText();
// Where the launch text came from: a start-up link is dialled under the same rules as one handed to
// the running client.
LaunchSource GetLaunchSource();
// A text from outside opens a document only when it names an existing local ".kxd" file by its
// full path.
bool IsWhiteboardDocument(const QString& text);
void SetLaunchText(const QString& text, LaunchSource source = LaunchSource::CommandLine);

// "a.b.c.d" as the number a·16777216 + b·65536 + c·256 + d; false for parts outside 0–255 or a text
// that is not four dotted numbers.
bool DottedQuadToNumber(const QString& text, quint64* number);

void SetProgramPaths(const QString& executablePath);
QString GetExecutablePath(bool forward);
QString GetAppDirectory(bool forward);
QString GetExecutableName();
QString GetInstallDirectory(bool forward);

// The joining views' account e-mail and display alias, handed to the server command client (which
// keeps an e-mail it has and a fixed voice alias) and stored from what it then holds. The owner of
// that client installs these; unset, the text itself is stored.
struct AccountLinks
{
    std::function<QString(const QString& email)> setEmailIfEmpty;
    std::function<QString(const QString& alias)> setAliasIfNotFixed;
};
void SetAccountLinks(const AccountLinks& links);
void SetAccountEmail(const QString& email);
// The display name the preferences keep (the protected setting before they are registered).
QString StoredAccountAlias();
// Stores a trimmed display name; an empty one keeps the stored name, or "Guest" without one.
void SetAccountAlias(const QString& alias);

void ShowEarlyMessage(const QString& text);
void ShowEarlyError(const QString& text);
void ShowEarlyHtmlMessage(const QString& text);
