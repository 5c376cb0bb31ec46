#pragma once

#include <QString>

// Reduces markup that arrives as chat lines (the Recorder's and the Player's replayed lines) to what
// the chat writes itself: <font color>, <b>, <strong>, <i>, <br />, <a href> to an ftp, http or
// https link, and <img> of an emoticon picture. Other tags go (the text between them stays, except
// inside script, style, head and title); every attribute but those goes; text is escaped anew, and
// the tags are balanced, so a line cannot reach into the lines after it. Lines the chat formatted
// itself come out unchanged.
class ChatMarkupSanitizer
{
public:
    static QString Sanitize(const QString& markup);
};
