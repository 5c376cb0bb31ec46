/*
 * Declares a widget that takes each formatting choice in a private slot and reports it through a
 * public signal. The two colours are also kept as plain members, so reading them back needs no
 * widget. The control pointers start as null, and the inline getters hand them out without a
 * check.
 */
#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

#include <functional>

class QAction;
class QActionGroup;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QToolButton;

namespace KX {

// An incomplete type is enough here, since the header just stores and returns the pointer; a
// caller that uses the result of colourMenu() needs the full class.
class ColorPickerDropdown;

// The text editor's floating row of formatting controls. User choices leave as signals; the editor
// shows the format at its cursor through the public setters, under a guard so that showing emits
// nothing back.
class TextMiniToolbar : public QWidget
{
    Q_OBJECT

public:
    static constexpr QSize kInitialSize{264, 62};
    static constexpr int kControlSide = 26;
    static constexpr int kIconSide = 20;
    static constexpr int kTextColorIconSide = 23;
    // An index into kFontSizes, not a point size, so it must stay within 0 to 17.
    static constexpr int kDefaultSizeIndex = 4;
    static constexpr int kBoldWeight = 75;
    static constexpr int kNormalWeight = 50;
    // The length is part of the declaration: a definition with more than 18 entries does not
    // compile, and one with fewer leaves null pointers at the end.
    static const char* const kFontSizes[18];

    explicit TextMiniToolbar(QWidget* parent = nullptr);
    ~TextMiniToolbar() override;

    bool isBoldChecked() const;
    bool isItalicChecked() const;
    bool isUnderlineChecked() const;
    bool isStrikeoutChecked() const;
    bool isSuperscriptChecked() const;
    bool isSubscriptChecked() const;
    void setHighlighterChecked(bool on);
    bool isHighlighterChecked() const;
    int fontSize() const;
    QFont currentFont() const;
    // Returns the stored colour, which is black until another one is stored.
    QColor textColor() const { return m_storedTextColor; }
    void setTextColor(const QColor& color);
    QColor highlightColor() const { return m_storedHighlightColor; }
    void setHighlightColor(const QColor& color);
    void setAlignment(Qt::Alignment alignment);
    Qt::Alignment alignment() const;
    // Takes a plain int, unlike setAlignment(), and has no getter to read it back.
    void setVerticalAlignment(int alignment);
    // Shows the font; false (and nothing shown) when no family of the list matches it.
    bool updateFromFont(const QFont& font);

    // The family last chosen in the family box.
    QString selectedFamily;

    // These hand out the live controls. The guard flag is private, so a change made directly on a
    // control happens outside it.
    QComboBox* familyBox() const { return m_family; }
    QComboBox* sizeBox() const { return m_size; }
    QPushButton* toggle(const char* objectName) const;
    QToolButton* highlighterButton() const { return m_highlighter; }
    QToolButton* alignButton() const { return m_align; }
    QPushButton* textColorButton() const { return m_textColor; }
    QLabel* highlighterSwatch() const { return m_swatch; }
    ColorPickerDropdown* colourMenu() const { return m_colourMenu; }
    QList<QAction*> alignmentActions() const;
    // The standard colour dialog; tests answer instead.
    static std::function<QColor(QWidget* parent, const QColor& initial)>& colorDialogRunner();

signals:
    void boldChanged(bool on);
    void italicChanged(bool on);
    void underlineChanged(bool on);
    void strikeoutChanged(bool on);
    void superscriptChanged(bool on);
    void subscriptChanged(bool on);
    void highlighterChanged(bool on);
    void fontFamilyChanged(const QString& family);
    void fontSizeComboboxChanged(int size);
    void foregroundColorChanged(const QColor& color);
    void backgroundColorChanged(const QColor& color);
    // Shares its name with the private slot that takes a QAction, so a connection by member
    // pointer must pick the overload, for instance with qOverload.
    void alignmentChanged(Qt::Alignment alignment);

private slots:
    void boldClicked(bool on);
    void italicClicked(bool on);
    void underlineClicked(bool on);
    void strikeoutClicked(bool on);
    void superscriptClicked(bool on);
    void subscriptClicked(bool on);
    void highlighterClicked(bool on);
    void fontChanged(const QString& family);
    // Gets a position in the size box, while fontSizeComboboxChanged() carries a size. Positions
    // are not fixed: an extra size sorted in before entry 4 moves that entry to 5.
    void fontSizeChanged(int index);
    void foregroundColorClicked();
    void backgroundColorClicked();
    void alignmentChanged(QAction* action);
    void highlighterColorChanged(const QColor& color);
    void highlighterNoColor();
    void highlighterStopHighlighting();

private:
    void buildForm();
    void buildAlignmentMenu();
    QPushButton* addToggle(QWidget* parent, const char* objectName, const char* icon);
    // Shows a size the list lacks as itself, in its sorted place; one such entry at a time.
    int sizeIndexFor(int pointSize);

    QFrame* m_frame = nullptr;
    QFrame* m_frame2 = nullptr;
    QPushButton* m_textColor = nullptr;
    QComboBox* m_family = nullptr;
    QComboBox* m_size = nullptr;
    QLabel* m_swatch = nullptr;
    QToolButton* m_highlighter = nullptr;
    QPushButton* m_bold = nullptr;
    QPushButton* m_italic = nullptr;
    QPushButton* m_underline = nullptr;
    QPushButton* m_strikeout = nullptr;
    QPushButton* m_superscript = nullptr;
    QPushButton* m_subscript = nullptr;
    QToolButton* m_align = nullptr;
    QAction* m_alignLeftAction = nullptr;
    QAction* m_alignCenterAction = nullptr;
    QAction* m_alignRightAction = nullptr;
    QAction* m_justifyAction = nullptr;
    QActionGroup* m_alignGroup = nullptr;
    QColor m_storedTextColor = Qt::black;
    QColor m_storedHighlightColor = Qt::white;
    ColorPickerDropdown* m_colourMenu = nullptr;
    // The guard for showing a format. It has to be cleared again on every way out, or later user
    // choices would stay silent too.
    bool m_updating = false;
    // Two separate flags, so both can be false; nothing in their type keeps both from being true.
    bool m_inSubscript = false;
    bool m_inSuperscript = false;
    // Text of the one size entry added beyond the fixed list; starts empty.
    QString m_extraSize;
};

} // namespace KX
