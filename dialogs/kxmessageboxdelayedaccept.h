#pragma once

#include <QDialog>
#include <QTimer>

class QLabel;
class QPushButton;

// A notice that cannot be dismissed before its delay has passed: OK counts down "OK (n)" once a
// second and unlocks at the end. Escape does nothing and the window has no close button. Without
// a delay OK works at once, so a caller that sets none never leaves an unclosable modal box.
class KxMessageBoxDelayedAccept : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kTickMs = 1000;

    KxMessageBoxDelayedAccept(QWidget* parent, const QString& text);

    // Locks OK for `milliseconds` and starts the countdown; call it before showing the box.
    void setAcceptDelay(int milliseconds);
    QPushButton* okButton() const { return m_btnOk; }
    QLabel* messageLabel() const { return m_lblMessage; }

public slots:
    void reject() override;
    void SlotTimerAcceptButtonTimeout();

private:
    void buildForm();

    QLabel* m_lblMessage = nullptr;
    QPushButton* m_btnOk = nullptr;
    QTimer m_timer;
    int m_delay = 0;
    int m_elapsed = 0;
    QString m_text;
};
