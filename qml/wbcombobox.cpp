#include "qml/wbcombobox.h"

#include <QCursor>

WbComboBox::WbComboBox(QWidget* parent)
    : QComboBox(parent)
{
}

void WbComboBox::showPopup()
{
    m_menu.clear();
    for (int i = 0; i < count(); ++i)
        m_menu.addAction(itemText(i));
    // What was triggered, not what exec() returns: exec() knows only entries the menu activated
    // itself, not those triggered through their actions (shortcuts, accessibility).
    QAction* chosen = nullptr;
    const QMetaObject::Connection picked = connect(&m_menu, &QMenu::triggered, this, [&chosen](QAction* a) { chosen = a; });
    m_menu.exec(QCursor::pos() + QPoint(kMenuOffsetX - width(), kMenuOffsetY));
    disconnect(picked);
    if (!chosen)
        return;
    const int index = findText(chosen->text(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        setCurrentIndex(index);
}

void WbComboBox::hidePopup()
{
    m_menu.hide();
}
