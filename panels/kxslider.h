#pragma once

#include <QSlider>

class KxSliderStyle;

// A slider that also shows a live level (the phone's microphone and speaker levels) as green bars
// drawn by its own style.
class KxSlider : public QSlider
{
    Q_OBJECT

public:
    explicit KxSlider(QWidget* parent = nullptr);
    ~KxSlider() override;

    int Level() const { return m_level; }

public slots:
    // A negative level counts as 0.
    void SlotVolume(int level);

private:
    int m_level = 0;
    KxSliderStyle* m_style;
};
