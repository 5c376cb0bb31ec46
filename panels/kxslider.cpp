#include "panels/kxslider.h"

#include <QPainter>

KxSlider::KxSlider(QWidget* parent)
    : QSlider(parent)
{
}

void KxSlider::SlotVolume(const int level)
{
    const int stored = qMax(0, level);
    if (stored == m_level)
        return;
    m_level = stored;
    update();
}

void KxSlider::paintEvent(QPaintEvent* event)
{
    {
        QPainter p(this);
        const QColor bar(102, 238, 102);
        const bool horizontal = orientation() == Qt::Horizontal;
        const int length = horizontal ? width() : height();
        const int lit = length * qMin(m_level, 100) / 100;
        constexpr int kStep = 4;
        for (int x = 0; x + 2 <= lit; x += kStep) {
            if (horizontal)
                p.fillRect(x, height() / 4, 2, height() / 2, bar);
            else
                p.fillRect(width() / 4, height() - x - 2, width() / 2, 2, bar);
        }
    }
    QSlider::paintEvent(event);
}
