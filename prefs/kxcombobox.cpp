#include "prefs/kxcombobox.h"

#include <QApplication>

namespace {
const QString kTest = QStringLiteral("Test");
}

KxComboBox::KxComboBox(QWidget* parent) : QComboBox(parent) {}

void KxComboBox::showPopup()
{
    const bool shift = QApplication::keyboardModifiers() & Qt::ShiftModifier;
    if (!shift && currentText().compare(kTest, Qt::CaseInsensitive) != 0) {
        for (int i = 0; i < count() && !m_testHidden; ++i) {
            if (!itemText(i).startsWith(kTest, Qt::CaseInsensitive) || i == currentIndex())
                continue;
            m_testIndex = i;
            m_testText = itemText(i);
            m_testIcon = itemIcon(i);
            m_testData = itemData(i);
            removeItem(i);
            m_testHidden = true;
        }
    } else {
        RestoreTestEntry();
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
    insertItem(qMin(m_testIndex, count()), m_testIcon, m_testText, m_testData);
}
