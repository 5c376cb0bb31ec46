/*
 * Raises a widget's window above normal windows, on request and, through an event filter, when the
 * window becomes active. Both paths end in SetFloating.
 */
#include "app/alwaysshowwindow.h"

#include <QApplication>
#include <QEvent>

MacAlwaysShowWindow::MacAlwaysShowWindow(QWidget* widget) : QObject(widget), m_widget(widget)
{
    if (widget)
        widget->installEventFilter(this);
}

void MacAlwaysShowWindow::SetFloating(QWidget* window, bool on)
{
    // Changing the flag hides and shows the window again, which may itself bring a new activation;
    // leaving when nothing changes keeps that from going round.
    if (!window || window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == on)
        return;
    const bool visible = window->isVisible();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, on); // hides the window: show it again
    if (visible)
        window->show();
}

void MacAlwaysShowWindow::SetAlwaysShow(QWidget* widget, bool on)
{
    if (widget)
        SetFloating(widget->window(), on);
    m_alwaysShow = on;
}

bool MacAlwaysShowWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_widget && event->type() == QEvent::ActivationChange) {
        QWidget* window = m_widget->window();
        if (window && (m_widget->isActiveWindow() || window == QApplication::activeWindow()))
            SetFloating(window, true);
    }
    return QObject::eventFilter(watched, event);
}
