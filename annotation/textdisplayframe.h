#pragma once

#include <QColor>
#include <QPixmap>
#include <QPoint>
#include <QWidget>

#include <memory>

class AnnotationToolbar;
class CAnnotationEngine;
class QMenu;
class QTextDocument;
class TextInput;

// One placed text on a canvas: a child widget showing a picture of the text. In text mode it can
// be dragged, opened again for editing and deleted through its menu.
class TextDisplayFrame : public QWidget
{
    Q_OBJECT

public:
    // Until it is placed, a frame is a hidden window of its own.
    TextDisplayFrame(CAnnotationEngine* host, AnnotationToolbar* toolbar, const QPoint& position, TextInput* owner);
    ~TextDisplayFrame() override;

    // The frame takes a copy of the document, becomes a child of the canvas and shows its picture.
    void renderText(const QTextDocument* document);
    void makeMovable();
    void makeFixed();
    bool isMovable() const { return m_movable; }

    QPoint position() const { return m_position; }
    void setPosition(const QPoint& position) { m_position = position; }
    // -1 until placed; then an id no other frame of its canvas has.
    int frameNumber() const { return m_frameNumber; }
    void setFrameNumber(int number) { m_frameNumber = number; }
    const QTextDocument* text() const { return m_text.get(); }
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor& color) { m_textColor = color; }
    QMenu* contextMenu() const { return m_menu; }

public slots:
    void SlotGetEditor();
    void SlotDeleteFrame();
    void SlotAddTextAngle();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    CAnnotationEngine* m_host;
    QPoint m_dragOffset;
    std::unique_ptr<QPixmap> m_picture;
    bool m_movable = false;
    QMenu* m_menu;
    int m_angle = 0;
    TextInput* m_owner;
    QPoint m_position;
    int m_frameNumber = -1;
    std::unique_ptr<QTextDocument> m_text;
    QColor m_textColor;
};
