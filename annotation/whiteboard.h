#pragma once

#include "annotation/annotationtypes.h"

#include <QImage>
#include <QPen>
#include <QPixmap>
#include <QPoint>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class AnnotationToolbar;
class CAnnotationEngine;
class ShapeEditor;
struct ShapeItem;
class ShapeList;
class ShapeMaker;
class TextInput;

// The drawing surface of the annotation overlay on one screen: a full-screen window showing a
// capture of its screen (or a white page, or a picture from a file) with the drawing over it.
// Only the primary canvas asks for captures and reports its visibility.
class WhiteBoard : public QWidget
{
    Q_OBJECT

public:
    WhiteBoard(CAnnotationEngine* host, AnnotationToolbar* toolbar, bool primary);
    ~WhiteBoard() override;

    // true: hide and, on the primary canvas, ask for a capture; false: show full screen.
    void setWaitForCapture(bool wait);
    void hideCanvas(bool reset);
    void clearCanvas();
    // Brings back the drawing the last Clear All took away; false when none is kept.
    bool bringBackCleared();
    bool keepsCleared() const { return !m_cleared.empty(); }
    // Shapes or texts are on the canvas.
    bool hasDrawing() const;
    void resetCanvas();
    // The piece of the picture in the file whose top-left corner is `filePixel` (in the file's own
    // pixels) and that has this canvas's size becomes the background. A relative path is taken in
    // the toolbar's working directory. False, and nothing changes, when the file can't be read.
    bool loadBackgroundFile(const QString& path, const QPoint& filePixel);
    QPixmap penWidthIcon(int width) const;
    // Shows the canvas full screen on the screen at its screen offset.
    void showOnItsScreen();
    // The picture of the canvas as it is seen, in device pixels.
    QImage picture();

    bool isPrimary() const { return m_primary; }
    BackgroundKind backgroundKind() const { return m_backgroundKind; }
    ShapeType drawMode() const { return m_drawMode; }
    EditState editState() const { return m_editState; }
    const QImage& canvasImage() const { return m_image; }
    const ShapeList& shapes() const;
    TextInput* textInput() const { return m_textInput; }
    QPoint screenOffset() const { return m_screenOffset; }
    bool isWaitingForCapture() const { return m_waitCursorPushed; }
    // Monotonic milliseconds for the double-clear window; tests drive it.
    void setClock(std::function<qint64()> monotonicMs);

signals:
    void SignalCaptureRequest();
    void SignalWhiteBoardVisible(bool visible);

public slots:
    void SlotClearAll();
    void SetEditMode();
    void DrawText();
    void DrawFreeHand();
    void drawStraightLine();
    void DrawArrow();
    void drawEllipse();
    void SlotDrawRectangle();
    void drawHighLight();
    void SlotCaptureConfirm(const QPixmap& pixmap);
    void SlotCaptureTimeout();
    void SlotShowPenColorDialog();
    void ShowPenWidthDialog();
    void SlotDeleteShape();
    void SlotSetPenWidth(int width);
    void SlotBackgroundPlain();
    void SlotBackgroundImage();
    void SetScreenOffset(const QPoint& offset);
    void SetPenColor(const QColor& color);
    QColor GetPenColor() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void setDrawMode(ShapeType mode);
    void updateModeCursor();
    void renderShapes();
    void endCaptureWait();
    // Clears as clearCanvas() does, with or without keeping what was drawn for Undo.
    void clearDrawing(bool keep);

    CAnnotationEngine* m_host;
    AnnotationToolbar* m_toolbar;
    bool m_dirty = true;
    BackgroundKind m_backgroundKind = BackgroundKind::None;
    ShapeMaker* m_shapeMaker = nullptr;
    ShapeEditor* m_shapeEditor = nullptr;
    QPixmap m_screenImage;
    QPixmap m_plainPage;
    const QPixmap* m_background = nullptr;
    ShapeType m_drawMode = ShapeType::FreeHand;
    QImage m_image;
    EditState m_editState = EditState::Drawing;
    QPen m_pen;
    TextInput* m_textInput = nullptr;
    std::function<qint64()> m_clock;
    qint64 m_clearStartedMs = 0;
    QTimer m_captureTimer;
    bool m_primary;
    QPoint m_screenOffset;
    // One push of the wait cursor per capture wait, and one pop when the wait ends.
    bool m_waitCursorPushed = false;
    // What each Clear All took away, newest last; Undo brings it back.
    std::vector<std::vector<std::unique_ptr<ShapeItem>>> m_cleared;
};
