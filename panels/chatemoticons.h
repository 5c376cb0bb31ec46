#pragma once

#include <QImage>
#include <QString>
#include <QVector>

// The chat's emoticon shortcuts and their pictures (":/Images/Resources/<image>.png"), in the
// order the table lists them. A shortcut is matched exactly, case and all.
class ChatEmoticons
{
public:
    struct Shortcut
    {
        QString text;
        QString image;
        QString toolTip;
        int row = 0;
    };

    static constexpr int kRowCount = 68;
    static constexpr int kImageSide = 19;

    // Every shortcut, row by row and within a row in the order written.
    static const QVector<Shortcut>& All();
    // The longest shortcut that starts at `position` of `text`, or null.
    static const Shortcut* Match(const QString& text, int position);
    static QString ResourcePath(const QString& image);
    // The picture's tag as the chat writes it: src, alt (the shortcut) and title, escaped.
    static QString ImageTag(const Shortcut& shortcut);
    // Whether a path is the picture of one of the rows.
    static bool IsEmoticonPath(const QString& path);
    // The picture of a path: the application's resource when it has one, else a small drawing of
    // the same meaning, so the chat never shows a broken image. Null for other paths.
    static QImage Picture(const QString& path);
};
