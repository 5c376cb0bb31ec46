#pragma once

#include <QDialog>

class QCheckBox;
class QDialogButtonBox;
class QFrame;
class QGroupBox;
class QVBoxLayout;

namespace KX {

class SharedWhiteBoard;

// The form of the reset dialog: five choices and OK and Cancel.
class Ui_ResetDialog
{
public:
    QVBoxLayout* verticalLayout = nullptr;
    QGroupBox* outerBox = nullptr;
    QGroupBox* groupBoxToolbarSettings = nullptr;
    QCheckBox* checkBoxResetColor = nullptr;
    QCheckBox* checkBoxResetHighlighter = nullptr;
    QCheckBox* checkBoxResetTools = nullptr;
    QGroupBox* groupBoxToolbarLocations = nullptr;
    QCheckBox* checkBoxResetAllLocations = nullptr;
    QFrame* frameResetAll = nullptr;
    QCheckBox* checkBoxResetAll = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

// Puts the whiteboard window's tool bars back to their defaults. Of its choices only the
// locations do anything: the colour and tool resets of the window are empty, the highlighter
// choice has no operation, and those three stay disabled.
class ResetDialog : public QDialog
{
    Q_OBJECT

public:
    ResetDialog(QWidget* parent, SharedWhiteBoard* window);
    ~ResetDialog() override;

    Ui_ResetDialog* form() const { return m_ui; }

    void accept() override;
    void reject() override;

private:
    Ui_ResetDialog* m_ui;
    SharedWhiteBoard* m_window;
};

} // namespace KX
