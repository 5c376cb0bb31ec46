#include "annotation/menutoolbutton.h"

#include "core/desktop/pictures.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int kPixmapSidePx = 20;
constexpr int kPixmapLeftPx = 2;
constexpr int kPressedShiftPx = 2;
constexpr int kTriangleLegPx = 7;
const QColor kTriangleOutline(77, 77, 77);
const QColor kTriangleFill(194, 190, 190);
} // namespace

MenuToolButton::MenuToolButton(QWidget* parent, const QString& iconPath)
    : QToolButton(parent)
    , m_icon(KX::Picture(iconPath))
    , m_activePixmap(m_icon.pixmap(kPixmapSidePx, kPixmapSidePx, QIcon::Active, QIcon::Off))
    , m_disabledPixmap(m_icon.pixmap(kPixmapSidePx, kPixmapSidePx, QIcon::Disabled, QIcon::Off))
{
    // Painted by paintEvent; kept as the button's icon too, for whoever reads what it shows.
    setIcon(m_icon);
}

void MenuToolButton::setMenuEnabled(bool enabled)
{
    m_menuEnabled = enabled;
    update();
}

void MenuToolButton::mousePressEvent(QMouseEvent* event)
{
    if (!m_menuEnabled) {
        QToolButton::mousePressEvent(event);
        return;
    }
    if (event->x() > m_triangleX && event->y() > m_triangleY)
        emit signalMenuDropdownPressed(event->globalPos());
    else
        emit signalMenuButtonPressed();
}

void MenuToolButton::paintEvent(QPaintEvent* event)
{
    QToolButton::paintEvent(event);
    QPainter painter(this);
    const QRect target(kPixmapLeftPx, isDown() ? kPressedShiftPx : 0, m_pixmapWidth, m_pixmapHeight);
    painter.drawPixmap(target, isEnabled() ? m_activePixmap : m_disabledPixmap);
    if (!m_menuEnabled)
        return;
    QPainterPath triangle;
    triangle.setFillRule(Qt::OddEvenFill);
    triangle.moveTo(0, kTriangleLegPx);
    triangle.lineTo(kTriangleLegPx, kTriangleLegPx);
    triangle.lineTo(kTriangleLegPx, 0);
    triangle.closeSubpath();
    triangle.translate(m_triangleX, m_triangleY);
    painter.setPen(kTriangleOutline);
    painter.setBrush(kTriangleFill);
    painter.drawPath(triangle);
}
