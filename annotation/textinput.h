#pragma once

#include <QColor>
#include <QDialog>
#include <QList>
#include <QPoint>

#include <memory>

class AnnotationToolbar;
class CAnnotationEngine;
class QTextDocument;
class QTextEdit;
class QToolButton;
class TextDisplayFrame;
class TextEditTool;

// The floating editor of a canvas's texts: Cancel, the font bar and Done above a rich-text
// editor. Done places the text as a frame on the canvas and announces it, so the canvas deletes
// and clears texts like its other shapes.
class TextInput : public QDialog
{
    Q_OBJECT

public:
    TextInput(CAnnotationEngine* host, AnnotationToolbar* toolbar, QWidget* canvas);
    ~TextInput() override;

    // Removes the placed frame with that id and announces it; nothing for an unknown id.
    void deleteFrame(int number);
    // Destroys every placed frame without announcing any.
    void deleteAllFrames();
    // Hides every placed frame and keeps it aside, without announcing any: a set of its own, newest
    // last.
    void putAwayFrames();
    // Places the set put away last again; false when none is kept.
    bool bringBackFrames();
    void dropPutAwayFrames();
    void lockFrames();
    // False when there was no frame to unlock.
    bool unlockFrames();
    void setScreenOffset(const QPoint& offset) { m_screenOffset = offset; }

    QTextEdit* editor() const { return m_editor; }
    TextEditTool* textTool() const { return m_textTool; }
    QWidget* canvas() const { return m_canvas; }
    const QList<TextDisplayFrame*>& frames() const { return m_frames; }
    TextDisplayFrame* currentFrame() const { return m_currentFrame; }

signals:
    // A new frame was placed: its text as HTML, its rectangle on the canvas, its id.
    void signalTextReady(const QString& html, const QRect& rect, int number);
    void signalTextDelete(int number);

public slots:
    void showTextEditor(const QPoint& position);
    void showTextEditor(TextDisplayFrame* frame);
    void SlotFontChanged(const QFont& font);
    void SlotDoneTextEdit();
    void SlotTextJustify();
    void SlotTextLeft();
    void SlotTextCenter();
    void SlotTextRight();
    void SlotCancelTextEdit();
    // Escape and the window's close end an edit like Cancel.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void prepareEditor();
    // Places the dialog so its text area starts near `canvasPoint`, never at the very top.
    void placeAt(const QPoint& canvasPoint, const QSize& size);
    bool editorIsEmpty() const;
    void endEdit();
    QColor annotationColor() const;

    CAnnotationEngine* m_host;
    AnnotationToolbar* m_toolbar;
    QToolButton* m_done;
    QToolButton* m_cancel;
    TextEditTool* m_textTool;
    QWidget* m_buttonRow;
    QTextEdit* m_editor;
    QPoint m_dragOffset;
    TextDisplayFrame* m_currentFrame = nullptr;
    QList<TextDisplayFrame*> m_frames;
    QList<QList<TextDisplayFrame*>> m_putAway;
    std::unique_ptr<QTextDocument> m_backup;
    bool m_moved = false;
    QPoint m_screenOffset;
    QWidget* m_canvas;
    // Frame ids are never reused, so an id names one frame and its shape for their whole life.
    int m_nextFrameNumber = 0;
};
