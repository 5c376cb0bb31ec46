/*
 * Provides the grips for resizing a rectangle and a small button that reports hovering. A grip
 * moves nothing itself: it emits signals for hovering, dragging and release, and leaves the new
 * geometry to the receiver.
 */
#include "engine/share/resizerhandle.h"

#include "engine/share/sharepixmaps.h"

#include <QMouseEvent>
#include <QPainter>

namespace KX {

namespace {

constexpr int kButtonSide = 24;

Qt::CursorShape CursorFor(int kind)
{
    switch (kind) {
    case ResizeRHandle::kTopLeft:
    case ResizeRHandle::kBottomRight:
        return Qt::SizeFDiagCursor;
    case ResizeRHandle::kTopRight:
    case ResizeRHandle::kBottomLeft:
        return Qt::SizeBDiagCursor;
    case ResizeRHandle::kTop:
    case ResizeRHandle::kBottom:
        return Qt::SizeVerCursor;
    // The remaining kinds get the horizontal cursor, as does an unknown value.
    default:
        return Qt::SizeHorCursor;
    }
}

} // namespace

ResizeRHandle::ResizeRHandle(int kind, int width, int height, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint), m_kind(kind)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setGeometry(0, 0, width, height);
    // Without tracking, moves arrive only while a button is held, and mouseHovered would not be
    // emitted.
    setMouseTracking(true);
    setCursor(CursorFor(kind));
    setPixmapName(QStringLiteral("handle.png"));
}

void ResizeRHandle::setPixmapName(const QString& name)
{
    m_imageName = name;
    setPixmap(SharePixmap(name));
}

void ResizeRHandle::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = true;
    // Sent with each move so the receiver can subtract it: grabbed at (3, 4) with the pointer at
    // global (103, 204), the grip's corner belongs at (100, 200).
    m_grab = event->pos();
}

void ResizeRHandle::mouseReleaseEvent(QMouseEvent*)
{
    m_pressed = false;
    m_grab = QPoint();
    // Emitted for any button, even when no drag was started.
    emit released();
}

void ResizeRHandle::mouseMoveEvent(QMouseEvent* event)
{
    if (m_pressed)
        emit handleMoved(mapToGlobal(event->pos()), m_grab);
    else
        emit mouseHovered();
}

void ResizeRHandle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRect(0, 0, width(), height()), m_image, m_image.rect());
}

KxHoveringNotifyPushButton::KxHoveringNotifyPushButton(QWidget* parent) : QPushButton(parent)
{
    setMouseTracking(true);
    setFixedSize(kButtonSide, kButtonSide);
    setIcon(QIcon(SharePixmap(QStringLiteral("cancel.png"))));
    setIconSize(QSize(kButtonSide, kButtonSide));
    setStyleSheet(QStringLiteral("background-color: rgba( 255, 255, 255, 0% );"));
    setCursor(Qt::ArrowCursor);
}

void KxHoveringNotifyPushButton::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseHover();
    // The base class still gets the event, so normal button behaviour is kept.
    QPushButton::mouseMoveEvent(event);
}

} // namespace KX
