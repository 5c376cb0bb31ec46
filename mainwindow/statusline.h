#pragma once

#include <QStatusBar>

// The main window's status bar. Its message is elided at the bar's end, so that a narrow window
// shows that the line goes on, where a plain status bar cuts it off mid-word.
class StatusLine : public QStatusBar
{
    Q_OBJECT

public:
    explicit StatusLine(QWidget* parent = nullptr);

    // The message as the bar draws it in its width.
    QString ShownMessage() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect MessageRect() const;
};
