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
    QAction* chosen = m_menu.exec(QCursor::pos() + QPoint(kMenuOffsetX - width(), kMenuOffsetY));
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
