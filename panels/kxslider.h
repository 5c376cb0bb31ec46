#pragma once

#include <QSlider>

// A slider that also shows a live level (a percentage of its length) as green bars behind it.
class KxSlider : public QSlider
{
    Q_OBJECT

public:
    explicit KxSlider(QWidget* parent = nullptr);
    int Level() const { return m_level; }

public slots:
    void SlotVolume(const int level);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_level = 0;
};
