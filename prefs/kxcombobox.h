#pragma once

#include <QComboBox>
#include <QVariant>

// A combo box that offers its "Test…" entry only on demand: opening the list without Shift held
// hides the first entry whose text begins with "Test" (unless it is the current one); opening it
// with Shift held, or closing it, brings that entry back at the end as "Test".
class KxComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit KxComboBox(QWidget* parent = nullptr);

    void showPopup() override;
    void hidePopup() override;

private:
    void RestoreTestEntry();

    bool m_testHidden = false;
    QVariant m_testData;
};
