#pragma once

#include <QComboBox>
#include <QMenu>

// The whiteboard tool bars' font, size and style choice: its list is a plain menu that opens at the
// pointer, built from the items each time it opens, so fonts and sizes added later are offered too.
class WbComboBox : public QComboBox
{
public:
    // The menu's right part lies under the pointer: it opens at the pointer plus
    // (kMenuOffsetX − the box's width, kMenuOffsetY).
    static constexpr int kMenuOffsetX = 15;
    static constexpr int kMenuOffsetY = 7;

    explicit WbComboBox(QWidget* parent = nullptr);

    void showPopup() override;
    void hidePopup() override;

    QMenu* menu() { return &m_menu; }

private:
    QMenu m_menu;
};
