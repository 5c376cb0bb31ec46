#include "annotation/whiteboard.h"

#include "annotation/annotationtoolbar.h"
#include "annotation/cannotationengine.h"
#include "annotation/shapeeditor.h"
#include "annotation/shapemaker.h"
#include "annotation/textinput.h"

#include "core/services/dialoghelpers.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QScreen>
#include <QWindow>

namespace {
constexpr int kCaptureTimeoutMs = 10000;
// A second "Clear All" this soon after the first brings the canvas back instead of clearing.
constexpr qint64 kDoubleClearMs = 1500;
// Pictures are decoded whole; anything beyond a desktop of many large screens is refused before
// it is allocated (4 bytes a pixel).
constexpr int kMaxLoadedSidePx = 32768;
constexpr qint64 kMaxLoadedPixels = qint64(16384) * 8192;
} // namespace

void WhiteBoard::setWaitForCapture(bool wait)
{
    if (!wait) {
        showOnItsScreen();
        activateWindow();
        if (m_primary)
            emit SignalWhiteBoardVisible(true);
        return;
    }
    if (!m_waitCursorPushed) {
        setWaitCursor(true);
        m_waitCursorPushed = true;
    }
    if (isVisible())
        hide();
    if (m_textInput->isVisible())
        m_textInput->SlotDoneTextEdit();
    if (m_primary) {
        m_captureTimer.start(kCaptureTimeoutMs);
        emit SignalCaptureRequest();
    }
}

void WhiteBoard::endCaptureWait()
{
    if (!m_waitCursorPushed)
        return;
    m_waitCursorPushed = false;
    setWaitCursor(false);
}

void WhiteBoard::showOnItsScreen()
{
    QScreen* screen = QGuiApplication::screenAt(m_screenOffset);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // A full-screen window covers the screen it is on: put it there before it is shown.
    winId();
    if (screen && windowHandle()) {
        windowHandle()->setScreen(screen);
        setGeometry(screen->geometry());
    }
    showFullScreen();
}

void WhiteBoard::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A canvas on screen waits for nothing.
    endCaptureWait();
    if (m_host)
        m_host->includeWindowInCapture(winId(), true);
}

QImage WhiteBoard::picture()
{
    QImage image = grab().toImage();
    image.setDevicePixelRatio(1);
    return image;
}

void WhiteBoard::SlotCaptureConfirm(const QPixmap& pixmap)
{
    endCaptureWait();
    m_captureTimer.stop();
    // The host grabs device pixels of the screen this canvas covers.
    m_screenImage = pixmap;
    m_screenImage.setDevicePixelRatio(devicePixelRatioF());
    m_backgroundKind = BackgroundKind::Captured;
    m_background = &m_screenImage;
    m_dirty = true;
    update();
    if (m_primary)
        setWaitForCapture(false);
}

void WhiteBoard::SlotCaptureTimeout()
{
    endCaptureWait();
    m_captureTimer.stop();
    SlotBackgroundPlain();
}

void WhiteBoard::SlotBackgroundPlain()
{
    if (m_backgroundKind != BackgroundKind::Plain) {
        m_backgroundKind = BackgroundKind::Plain;
        m_background = &m_plainPage;
        m_dirty = true;
        update();
        setWaitForCapture(false);
    } else if (isVisible()) {
        hideCanvas(false);
    } else {
        setWaitForCapture(false);
    }
}

void WhiteBoard::SlotBackgroundImage()
{
    if (isVisible()) {
        hideCanvas(false);
        return;
    }
    m_backgroundKind = BackgroundKind::Captured;
    m_background = &m_screenImage;
    m_dirty = true;
    clearCanvas();
    setWaitForCapture(true);
}

bool WhiteBoard::loadBackgroundFile(const QString& path, const QPoint& filePixel)
{
    if (path.isEmpty())
        return false;
    QString file = path;
    if (QDir::isRelativePath(file) && m_toolbar)
        file = m_toolbar->workingDirectory() + QLatin1Char('/') + file;
    QImageReader reader(file);
    const QSize fileSize = reader.size();
    if (!fileSize.isValid() || fileSize.width() > kMaxLoadedSidePx || fileSize.height() > kMaxLoadedSidePx ||
        qint64(fileSize.width()) * fileSize.height() > kMaxLoadedPixels)
        return false;
    const QImage whole = reader.read();
    if (whole.isNull())
        return false;
    const qreal ratio = devicePixelRatioF();
    // Where the file ends before the canvas does, the piece stays white.
    QImage piece(size() * ratio, QImage::Format_RGB32);
    piece.fill(Qt::white);
    QPainter painter(&piece);
    painter.drawImage(-filePixel, whole);
    painter.end();
    m_screenImage = QPixmap::fromImage(piece);
    m_screenImage.setDevicePixelRatio(ratio);
    clearCanvas();
    m_backgroundKind = BackgroundKind::Loaded;
    m_background = &m_screenImage;
    m_dirty = true;
    setWaitForCapture(false);
    return true;
}

void WhiteBoard::SlotClearAll()
{
    const qint64 now = m_clock();
    if (now - m_clearStartedMs > kDoubleClearMs)
        clearDrawing(true);
    else
        setWaitForCapture(false);
    m_clearStartedMs = now;
}

void WhiteBoard::clearCanvas()
{
    clearDrawing(false);
}

void WhiteBoard::clearDrawing(bool keep)
{
    if (m_textInput->isVisible())
        m_textInput->SlotDoneTextEdit();
    // A trash pressed by mistake loses nothing: Undo brings the drawing back. A new background
    // or the overlay's end drops what was kept.
    if (keep && hasDrawing()) {
        m_cleared.push_back(m_shapeMaker->shapes().takeAll());
        m_textInput->putAwayFrames();
    } else if (!keep) {
        m_cleared.clear();
        m_textInput->dropPutAwayFrames();
    }
    m_textInput->deleteAllFrames();
    m_image.fill(Qt::white);
    m_dirty = true;
    m_shapeMaker->clearShapes();
    m_shapeEditor->setShapeList(&m_shapeMaker->shapes());
    m_shapeMaker->setPen(m_pen);
    setDrawMode(ShapeType::FreeHand);
    update();
}

void WhiteBoard::resetCanvas()
{
    clearCanvas();
    m_captureTimer.stop();
    endCaptureWait();
    m_screenImage = QPixmap();
    m_backgroundKind = BackgroundKind::None;
    m_background = nullptr;
    m_dirty = true;
}

void WhiteBoard::hideCanvas(bool reset)
{
    hide();
    if (m_textInput->isVisible())
        m_textInput->SlotDoneTextEdit();
    if (reset) {
        endCaptureWait();
        clearCanvas();
        m_backgroundKind = BackgroundKind::None;
    }
    if (m_primary)
        emit SignalWhiteBoardVisible(false);
}

bool WhiteBoard::hasDrawing() const
{
    return !m_shapeMaker->shapes().isEmpty() || !m_textInput->frames().isEmpty();
}

bool WhiteBoard::bringBackCleared()
{
    if (m_cleared.empty())
        return false;
    std::vector<std::unique_ptr<ShapeItem>> shapes = std::move(m_cleared.back());
    m_cleared.pop_back();
    ShapeList& list = m_shapeMaker->shapes();
    for (std::unique_ptr<ShapeItem>& shape : shapes)
        list.append(std::move(shape));
    m_textInput->bringBackFrames();
    // The texts move or stay as the tool in use has them.
    setDrawMode(m_drawMode);
    m_dirty = true;
    update();
    return true;
}

void WhiteBoard::SlotDeleteShape()
{
    ShapeList& list = m_shapeMaker->shapes();
    if (list.isEmpty() || m_editState == EditState::ShapeDeleted)
        return;
    m_shapeMaker->detachFromCanvas();
    ShapeItem* shape = m_editState == EditState::Editing ? m_shapeEditor->selectedShape() : list.last();
    if (!shape)
        return;
    if (shape->type == ShapeType::Text)
        m_textInput->deleteFrame(shape->frameNumber);
    list.remove(shape);
    // Nothing is in progress: the finished shapes are all in the image, and drawing one of them
    // again over it would darken a highlight.
    m_shapeMaker->dropCurrentShape();
    m_editState = EditState::ShapeDeleted;
    update();
}
