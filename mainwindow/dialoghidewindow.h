#pragma once

#include <QCoreApplication>

#include <QDialog>

class QCheckBox;
class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;

namespace Ui {

class DialogHideWindowClass
{
    Q_DECLARE_TR_FUNCTIONS(DialogHideWindowClass)

public:
    QGridLayout* gridLayout = nullptr;
    QPushButton* btnExit = nullptr;
    QLabel* lblExit = nullptr;
    QPushButton* btnHide = nullptr;
    QLabel* lblHide = nullptr;
    QFrame* line_3 = nullptr;
    QCheckBox* chkAlwaysAsk = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

} // namespace Ui

// The close prompt: whether closing the main window quits the client or leaves it running hidden,
// remembered in pref_closeOption and pref_closeAsk (which the preferences edit as well).
class DialogHideWindow : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kExit = 1;
    static constexpr int kHide = 0;

    explicit DialogHideWindow(QWidget* parent);

    // Reads both preferences and, when asking is on, runs the prompt. Returns −1 when the prompt
    // was closed without a choice, 0 otherwise; option and ask hold the (updated) preferences.
    int Ask(int* option, bool* ask);
    const Ui::DialogHideWindowClass& Form() const { return ui; }

public slots:
    void on_btnHide_clicked();
    void on_btnExit_clicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Load();
    void Choose(int option);

    Ui::DialogHideWindowClass ui;
    int m_option = kExit;
    bool m_ask = true;
    int m_result = 0;
};
