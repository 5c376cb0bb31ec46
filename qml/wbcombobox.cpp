#include "qml/wbcombobox.h"

#include <QCursor>

WbComboBox::WbComboBox(QWidget* parent)
    : QComboBox(parent)
{
    // What was triggered, however: the pointer, a shortcut or a screen reader.
    connect(&m_menu, &QMenu::triggered, this, [this](QAction* chosen) {
        const int index = findText(chosen->text(), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0)
            setCurrentIndex(index);
    });
}

void WbComboBox::showPopup()
{
    m_menu.clear();
    for (int i = 0; i < count(); ++i)
        m_menu.addAction(itemText(i));
    // Not run in a loop of its own: the board's events while it is open (the board handed on, its
    // tool bar closed) would run inside the click that opened it.
    m_menu.popup(QCursor::pos() + QPoint(kMenuOffsetX - width(), kMenuOffsetY));
}

void WbComboBox::hidePopup()
{
    m_menu.hide();
}
