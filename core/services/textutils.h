#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

// Texts several components share: durations, lists, server and web addresses.

QString formatDuration(int seconds);
QString formatDurationMs(int milliseconds);
QString numberText(int number);
QString joinWithSemicolons(const QStringList& texts);
// A tool tip that shows `text` as written: Qt reads a tool tip that looks like markup as markup.
QString plainToolTip(const QString& text);
// A menu entry that shows `text` as written: a single "&" would mark a shortcut letter.
QString plainMenuText(const QString& text);

// Any address from the server or the user as a full URL with a scheme and an explicit port.
QUrl getHostAddressText(const QString& address);
// Appends the signed-in user's name and the application version as query values (percent-encoded,
// before any fragment). Links starting with "/" get the web server base first.
QString addIdentityParameters(const QString& url);

extern const char* const kApplicationVersion;
