#pragma once

#include "core/result.h"

#include <QDialog>

class KxLineEdit;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace Ui {

class DialogTransferClass
{
public:
    QVBoxLayout* vboxLayout = nullptr;
    QHBoxLayout* hboxLayout = nullptr;
    QLabel* lbl = nullptr;
    KxLineEdit* editTransferNumber = nullptr;
    QHBoxLayout* hboxLayout1 = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

} // namespace Ui

// The "Transfer Call" box: asks for the number the running phone call goes to, offering the
// numbers used before (newest first) and pre-filled with the last one. It transfers nothing itself.
class DialogTransfer : public QDialog
{
    Q_OBJECT

public:
    static const char* const kLastNumberKey;
    static const char* const kRecentListKey;
    // The word that empties the recent list instead of naming a number.
    static const char* const kClearWord;

    explicit DialogTransfer(QWidget* parent);

    // Runs the box modally; true when the user accepted a number to transfer to.
    bool LoadRecentNumbers();
    QString GetNumber() const;
    void Retranslate();
    void ShowOver(QWidget* parent);
    // 0: added at the front; 1: nothing to add (known already, or the list was cleared).
    KX::HRESULT AddRecentNumber(const QString& number);
    // Whether the last accepted text was the clear word: it cleared the list and names no number.
    bool WasCleared() const { return m_cleared; }
    const Ui::DialogTransferClass& Form() const { return ui; }

public slots:
    void on_btnCancel_clicked();
    void on_btnOk_clicked();
    void SlotDownArrow();
    void SlotFilterAutoCompletion();

private:
    void ResetNumber();

    Ui::DialogTransferClass ui;
    bool m_cleared = false;
};
