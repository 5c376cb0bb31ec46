#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

// Keeps a widget's window above normal windows (the window manager's "stay on top" state, set
// through Qt's window flags): when it becomes active, and whenever SetAlwaysShow asks.
class MacAlwaysShowWindow : public QObject
{
    Q_OBJECT

public:
    explicit MacAlwaysShowWindow(QWidget* widget);

    void SetAlwaysShow(QWidget* widget, bool on);
    bool AlwaysShow() const { return m_alwaysShow; }

    static void SetFloating(QWidget* window, bool on);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_widget;
    bool m_alwaysShow = false;
};

// Called when the window layer shows all its windows; nothing to do on this platform.
inline void PlatformShowAllHook() {}
