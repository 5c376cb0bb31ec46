#pragma once

#include <QTextEdit>

// A text input in which Return or Enter (the keypad's too) without Shift ends the input instead of
// starting a new line; Shift with them starts a new line.
class KxTextEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit KxTextEdit(QWidget* parent = nullptr);

    // The grey text of an empty input, wrapped over the input's lines and cut with an ellipsis
    // past the last one.
    void SetHint(const QString& hint);
    // The height that shows the whole hint at the input's width, so a holder with room can give
    // it that much; 0 when the hint fits one line (or there is none).
    int HintHeight() const { return m_hintHeight; }

signals:
    void SignalHintHeightChanged();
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
    int m_hintHeight = 0;
};
