#pragma once

#include "whiteboard/document/slidetexteditor.h"

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QMimeData>
#include <QImage>
#include <QPointer>

class QFrame;
class QMimeData;
class QPushButton;
class QShortcut;
class QTextCharFormat;

namespace KX {

class Document;
class TextEditContent;
class TextMiniToolbar;

// The floating editor a slide opens on a text item, with its formatting toolbar kept above it. It
// never changes the item: the slide reads the outcome (finished(1) for Done, 0 for Cancel) and turns
// it into undo commands.
class TextEdit : public QDialog, public SlideTextEditor
{
    Q_OBJECT

public:
    static constexpr QSize kInitialSize{218, 107};
    static constexpr QSize kButtonFrameSize{60, 26};
    static constexpr int kButtonIconSide = 20;
    static constexpr int kRightMargin = 6;
    static constexpr int kBottomMargin = 6;
    static constexpr int kDefaultTabSpacing = 8;
    static constexpr int kBoldWeight = 75;
    static const char kPlaceholderText[];

    TextEdit(QWidget* parent, Document* slide, const QString& html);
    ~TextEdit() override;

    // --- SlideTextEditor ---
    QDialog* dialog() override { return this; }
    void setNewText(bool isNew) override { m_newText = isNew; }
    bool isNewText() const override { return m_newText; }
    void setTextItem(Text* item) override { m_textItem = item; }
    Text* textItem() const override { return m_textItem; }
    void applyTabSpacing(const QFont& font) override;
    void setTabStopWidth(int width) override;
    int tabStopWidth() const override;
    void editText(const QString& html, bool selectAll, const QFont& font, Qt::Alignment alignment) override;
    QString html() const override;
    QString plainText() const override;
    QFont currentFont() const override;
    int textAreaWidth() const override;
    bool isDirty() const override { return m_dirty; }
    QString openedHtml() const override { return initialHtml; }
    double openedTextWidth() const override { return initialTextWidth; }
    void setTextColor(const QColor& color, bool all) override;

    bool isUrlLink() const { return m_dirty; }
    double documentHeight() const { return textAreaWidth(); }
    bool isHighlighterMode() const { return m_highlighterMode; }
    QColor highlightColor() const { return m_highlightColor; }
    void loadHtml(const QString& html);
    TextMiniToolbar* toolbar() const { return m_toolbar; }
    TextEditContent* editor() const { return m_editor; }
    QPushButton* cancelButton() const { return m_cancelButton; }
    QPushButton* acceptButton() const { return m_acceptButton; }
    // What a paste of plain text becomes before it is read as html: markup and entities stay as
    // typed, a line break is one break, a tab four fixed spaces.
    static QString cleanedPasteHtml(const QString& plain);

    double initialTextWidth = 0;
    QString initialHtml;

public slots:
    void setTextColor(const QColor& color);
    void textAlign(Qt::Alignment alignment);
    void accept() override;
    void reject() override;

private slots:
    void textBold(bool on);
    void textUnderline(bool on);
    void textItalic(bool on);
    void textStrikeout(bool on);
    void textSuperscript(bool on);
    void textSubscript(bool on);
    void textHighlight(bool on);
    void textFamily(const QString& family);
    void textSize(int size);
    void textColor(const QColor& color);
    void textBackgroundColor(const QColor& color);
    void fontChanged(const QFont& font);
    void alignmentChanged(Qt::Alignment alignment);
    void currentCharFormatChanged(const QTextCharFormat& format);
    void cursorPositionChanged();
    void setDirty();
    void colorChanged(const QColor& color);
    void backgroundColorChanged(const QColor& color);
    void highlighterColorChanged(const QColor& color);
    void boldShortCut();
    void italicShortCut();
    void underlineShortCut();
    void SlotInsertFromMimeData(const QMimeData* data);

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildForm();
    void mergeFormat(const QTextCharFormat& format);
    void refocus();
    void placeToolbar();
    // The toolbar's toggles and colours as a char format, the font from `font`.
    QTextCharFormat toolbarFormat(const QFont& font) const;
    // The slide's geometry is in its scene; the dialog is a window of its own over the slide's view.
    void moveOverSlideView();
    void matchSlideScale();

    QPointer<Document> m_slide;
    // Only its resolution counts: the editor's text is laid out for it.
    QImage m_scaledDevice;
    bool m_newText = true;
    bool m_dirty = false;
    bool m_loading = true;
    bool m_highlighterMode = false;
    Text* m_textItem = nullptr;
    TextMiniToolbar* m_toolbar = nullptr;
    TextEditContent* m_editor = nullptr;
    QShortcut* m_boldShortcut = nullptr;
    QShortcut* m_italicShortcut = nullptr;
    QShortcut* m_underlineShortcut = nullptr;
    QColor m_highlightColor = Qt::yellow;
    QFrame* m_frame = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QPushButton* m_acceptButton = nullptr;
};

} // namespace KX
