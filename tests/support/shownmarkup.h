#pragma once

#include <QLabel>
#include <QMessageBox>
#include <QString>
#include <QTextDocument>

namespace KxTest {

// A participant's name that Qt would read as markup: nested tables and a local image.
inline const QString kMarkupName = QStringLiteral(
    "<table><tr><td><table><tr><td><table><tr><td>Eve</td></tr></table></td></tr></table></td></tr></table>"
    "<img src=\"file:///etc/hostname\">");

// What a label, box or tool tip of that format shows of `text`: Qt reads markup as markup where
// the format is rich, or automatic and the text looks like markup.
inline QString shownText(const QString& text, Qt::TextFormat format)
{
    if (format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(text)))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

inline QString shownText(const QLabel* label)
{
    return shownText(label->text(), label->textFormat());
}

inline QString shownText(const QMessageBox* box)
{
    const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    return label ? shownText(label) : QString();
}

// A tool tip is read as markup when it looks like markup.
inline QString shownToolTip(const QString& tip)
{
    return shownText(tip, Qt::AutoText);
}

} // namespace KxTest
