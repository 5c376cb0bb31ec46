#pragma once

#include <QWidget>

namespace KX {

// A borderless, see-through top-level window that outlines its whole area in thick blue, to show
// which screen an entry of the share chooser means. Its owner places, shows and hides it.
class Overlay : public QWidget
{
    Q_OBJECT
public:
    static constexpr qreal kPenWidth = 10.0;

    explicit Overlay(QWidget* parent = nullptr);
    ~Overlay() override;

    // screen >= 10: screen (screen - 10); screen < 0: the screen that holds `widget`; otherwise
    // that screen number. Returns 0.
    static int MoveToScreen(QWidget* widget, int screen);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace KX
