#include "panels/kxslider.h"

#include "panels/kxsliderstyle.h"

KxSlider::KxSlider(QWidget* parent) : QSlider(parent), m_style(new KxSliderStyle)
{
    setStyle(m_style);
}

// The widget must stop using the style before it goes.
KxSlider::~KxSlider()
{
    setStyle(nullptr);
    delete m_style;
}

void KxSlider::SlotVolume(int level)
{
    const int stored = qMax(0, level);
    if (stored == m_level)
        return;
    m_level = stored;
    update();
}
