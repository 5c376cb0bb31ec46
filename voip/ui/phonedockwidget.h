#pragma once

#include "panels/kxdockwidget.h"

// The phone panel (number field, dial pad, call buttons, volume sliders; those belong to the
// main window's form). Typing 0-9, * and # while it has the focus acts like the dial-pad buttons.
class PhoneDockWidget : public KxDockWidget
{
    Q_OBJECT

public:
    explicit PhoneDockWidget(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
