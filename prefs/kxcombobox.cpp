#include "prefs/kxcombobox.h"

#include <QApplication>

namespace {
const QString kTest = QStringLiteral("Test");
}

KxComboBox::KxComboBox(QWidget* parent) : QComboBox(parent) {}

void KxComboBox::showPopup()
{
    if (QApplication::keyboardModifiers() & Qt::ShiftModifier) {
        RestoreTestEntry();
    } else if (currentText() != kTest) {
        for (int i = 0; i < count(); ++i) {
            if (itemText(i).startsWith(kTest)) {
                m_testData = itemData(i);
                removeItem(i);
                m_testHidden = true;
                break;
            }
        }
    }
    QComboBox::showPopup();
}

void KxComboBox::hidePopup()
{
    QComboBox::hidePopup();
    RestoreTestEntry();
}

void KxComboBox::RestoreTestEntry()
{
    if (!m_testHidden)
        return;
    m_testHidden = false;
    addItem(kTest, m_testData);
}
