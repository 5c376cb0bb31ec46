#pragma once

#include <QDialog>

class QCheckBox;
class QDialogButtonBox;
class QFrame;
class QLabel;
class QPushButton;

// The program's own notice: a word-wrapped text with an optional "Don't show this message again"
// box and OK, or, in its single-button shape, a picture beside the text and one centred button
// that ends the box as rejected.
class KxMessageBox : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kFormWidth = 400;
    static constexpr int kFormHeight = 117;

    struct Form
    {
        QDialogButtonBox* buttonBox = nullptr;
        QCheckBox* chkDontShowThisAgain = nullptr;
        QPushButton* btnCenter = nullptr;
        QFrame* frame = nullptr;
        QLabel* lblIcon = nullptr;
        QLabel* lblContent = nullptr;
    };

    // The size is fixed at width × height when both are above 0.
    KxMessageBox(const QString& title, const QString& text, bool showCheckBox, int width = 0, int height = 0,
                 QWidget* parent = nullptr);

    void setText(const QString& text);
    bool dontShowAgain() const;
    void setSingleButton(const QString& text, int width);
    const Form& form() const { return m_form; }

private:
    void buildForm();

    Form m_form;
};
