#pragma once

#include "core/result.h"

#include <QString>
#include <QUrl>

// Session addresses as users type or paste them, and the web join link "<server>/join?p=<code>".
namespace JoinLink {

// What an address reads as: the text the join dials, the text the window shows and the one-time
// code after ";" (untouched when the address has none).
struct Address
{
    QString dialText;
    QString fullText;
    QString oneTimeCode;
};

// 0, or 0x80004005 for a text of more than 30 characters (results untouched) or a scheme too long
// or a second ":" (both results hold the text).
KX::HRESULT ParseAddress(const QString& text, bool keepNumberForm, Address* out);

// "<base>/join?p=<code>" then "&support" and "&guest" as asked; the base is written without its
// port when that is 80.
QString Build(const QUrl& webServer, const QString& code, bool noGuestMark, bool support);

// A join link read back: the code and the two marks. False for any text that is not a join link
// of `webServer`'s host (http or https, path ending in "/join", a non-empty "p").
struct Link
{
    QString code;
    bool guest = false;
    bool support = false;
};
bool Parse(const QString& text, const QUrl& webServer, Link* out);

} // namespace JoinLink
