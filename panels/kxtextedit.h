#pragma once

#include <QTextEdit>

// A text input in which Return or Enter (the keypad's too) without Shift ends the input instead of
// starting a new line; Shift with them starts a new line.
class KxTextEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit KxTextEdit(QWidget* parent = nullptr);

signals:
    void SignalDoubleClick();
    // Emitted when the key that ends the input is released.
    void SignalEnterPressed();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};
