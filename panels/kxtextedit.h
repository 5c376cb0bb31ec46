#pragma once

#include <QTextEdit>

// A text input in which Return or Enter (the keypad's too) without Shift ends the input instead of
// starting a new line; Shift with them starts a new line.
class KxTextEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit KxTextEdit(QWidget* parent = nullptr);

    // The grey text of an empty input, cut with an ellipsis to the input's width: a wrapped one
    // shows only its first words in a one-line input.
    void SetHint(const QString& hint);

signals:
    void SignalDoubleClick();
    // Emitted when the key that ends the input is released.
    void SignalEnterPressed();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FitHint();
    QString m_hint;
};
