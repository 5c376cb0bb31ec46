#pragma once

#include <QLineEdit>

// A line input that reports double clicks (instead of selecting a word) and the Down key, and
// takes typing from the main window's keypad.
class KxLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    // The keypad's backspace.
    static constexpr char kBackspace = 8;

    explicit KxLineEdit(QWidget* parent = nullptr);

    // One key of the keypad: at the end of the text (backspace removes the last character), or at
    // the cursor.
    void HandleKey(char key, bool atEnd);

signals:
    void SignalDoubleClick();
    void SignalDownArrow();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
