#pragma once

#include <QComboBox>
#include <QIcon>
#include <QVariant>

// A combo box that offers its "Test…" entry only on demand: opening the list without Shift held
// takes out the first entry whose text begins with "Test" (any case), unless it or "Test" is the
// current entry; opening it with Shift held, or closing it, puts that entry back where it was, with its text,
// icon and data (the server it stands for).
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
    int m_testIndex = -1;
    QString m_testText;
    QIcon m_testIcon;
    QVariant m_testData;
};
