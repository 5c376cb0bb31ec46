#pragma once

#include <QFont>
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
// A peer's own words (a name, its client's system) as one line of a menu entry, shown as written and
// cut with an ellipsis at about 40 average characters of `font`: a long name made a menu wider than
// the screen, its start out of sight and its parent menu covered.
QString peerMenuText(const QString& text, const QFont& font);

// Any address from the server or the user as a full URL with a scheme and an explicit port.
QUrl getHostAddressText(const QString& address);
// Appends the signed-in user's name and the application version as query values (percent-encoded,
// before any fragment). Links starting with "/" get the web server base first.
QString addIdentityParameters(const QString& url);

extern const char* const kApplicationVersion;
