/*
 * Draws a KxSlider's level behind the Fusion slider. The drawing reads the level from the widget
 * and the value from the style option, and the two static functions turn them into rectangles, so
 * the geometry can be computed without painting.
 */
#include "panels/kxsliderstyle.h"

#include "panels/kxslider.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionSlider>

namespace {

constexpr int kBarRows = 3;
// Rows above and below the slider's middle line where the bars begin.
constexpr int kUpperBarOffset = -7;
constexpr int kLowerBarOffset = 2;
constexpr int kWholeLevel = 100;

} // namespace

KxSliderStyle::KxSliderStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QRect KxSliderStyle::UpperBar(const QSize& size, int level, int value)
{
    // Both factors count as percentages. At width 200, level 50 and value 40, length is 100 and
    // the upper bar is 40 wide, while the lower bar is 100.
    const int length = size.width() * level / kWholeLevel;
    return QRect(0, size.height() / 2 + kUpperBarOffset, length * value / kWholeLevel, kBarRows);
}

QRect KxSliderStyle::LowerBar(const QSize& size, int level)
{
    return QRect(0, size.height() / 2 + kLowerBarOffset, size.width() * level / kWholeLevel, kBarRows);
}

void KxSliderStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                       const QWidget* widget) const
{
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    const auto* owner = qobject_cast<const KxSlider*>(widget);
    // Other controls, and sliders that are not a KxSlider, get plain Fusion drawing.
    if (control == CC_Slider && slider && owner && (slider->subControls & SC_SliderGroove)
        && (slider->state & State_Enabled)) {
        painter->save();
        painter->setPen(Qt::NoPen);
        painter->setBrush(barColour);
        const QSize size = slider->rect.size();
        painter->drawRect(UpperBar(size, owner->Level(), slider->sliderValue));
        painter->drawRect(LowerBar(size, owner->Level()));
        painter->restore();
    }
    // Drawn last, so the groove and handle lie over the bars.
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}
