/*
 * Joins two kinds of state behind one widget: a QFont for family, size and styles, announced by a
 * signal when it changes, and four alignment buttons whose state is read on request.
 */
#pragma once

#include <QFont>
#include <QFrame>
#include <QList>

class AnnotationToolbar;
class CAnnotationEngine;
class QComboBox;
class QFontComboBox;
class QHBoxLayout;
class QToolButton;
class TextInput;

// The font and alignment bar of the text editor: family, size, bold, italic, underline and one of
// four alignments, which stays checked.
class TextEditTool : public QFrame
{
    Q_OBJECT

public:
    TextEditTool(CAnnotationEngine* host, AnnotationToolbar* toolbar, TextInput* owner);

    Qt::Alignment alignment() const;
    QFont font() const { return m_font; }

signals:
    // Carries the complete font, not just the attribute that changed, so a receiver can replace
    // its own outright.
    void signalNewFont(const QFont& font);

public slots:
    void SlotSetFontFamily(const QString& family);
    void SlotSetFontSize(const QString& size);
    void SlotSetBold(bool on);
    void SlotSetItalic(bool on);
    void SlotSetUnderline(bool on);
    void SlotSetJustifyAlign(bool on);
    void SlotSetLeftAlign(bool on);
    void SlotSetCenterAlign(bool on);
    void SlotSetRightAlign(bool on);

private:
    QToolButton* addButton(const QString& name, const QString& tip, const QString& icon);
    // Expects the button's state after the click, as QToolButton::clicked delivers it.
    void keepOneAlignment(QToolButton* clicked, bool on);

    TextInput* m_owner;
    QHBoxLayout* m_layout;
    QFontComboBox* m_fontBox;
    QComboBox* m_sizeBox;
    // In the order of the size box's entries, so an index in this list is also an index in the
    // box.
    QList<int> m_sizes;
    QToolButton* m_bold;
    QToolButton* m_italic;
    QToolButton* m_underline;
    QToolButton* m_justify;
    QToolButton* m_left;
    QToolButton* m_center;
    QToolButton* m_right;
    QFont m_font;
};
