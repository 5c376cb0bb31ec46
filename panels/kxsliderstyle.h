#pragma once

#include <QColor>
#include <QProxyStyle>

// The style of a KxSlider: Fusion, with the slider's level drawn as two green bars under the
// slider: the lower one as long as the level, the upper one the level scaled by the slider's
// value. A disabled slider shows no bars.
class KxSliderStyle : public QProxyStyle
{
    Q_OBJECT

public:
    KxSliderStyle();

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;

    // The two bars for a slider of this size, level and value.
    static QRect UpperBar(const QSize& size, int level, int value);
    static QRect LowerBar(const QSize& size, int level);

    const QColor barColour{102, 238, 102, 255};
};
