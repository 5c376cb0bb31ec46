// The login window stays above other programs' windows, but not above the client's own questions
// and dialogs: while one of those shows, the window gives up its stay-on-top state, which comes
// back once they are all gone.
#include "dialogs/login/login.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

namespace KX {

namespace {

// A question or dialog of the client's own (the audio tuning wizard is one); the main window,
// tool windows, menus and tool tips leave the login window above.
bool isOwnWindow(const QWidget* widget)
{
    const Qt::WindowType type = widget->windowType();
    return type == Qt::Dialog || type == Qt::Sheet;
}

} // namespace

void Login::watchOwnWindows()
{
    qApp->installEventFilter(this);
}

bool Login::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::Show || type == QEvent::Hide) && watched != this && watched->isWidgetType()) {
        const auto* widget = static_cast<QWidget*>(watched);
        // After the event: a hidden window counts as hidden only once it is.
        if (widget->isWindow() && isOwnWindow(widget))
            QTimer::singleShot(0, this, &Login::updateStayOnTop);
    }
    return QWidget::eventFilter(watched, event);
}

void Login::updateStayOnTop()
{
    QWindow* own = windowHandle();
    if (!own || !isVisible())
        return;
    bool othersShown = false;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget != this && widget->isVisible() && !widget->isMinimized() && isOwnWindow(widget))
            othersShown = true;
    }
    // The platform window alone: the widget keeps its flags, and its window is not made anew.
    const bool onTop = (windowFlags() & Qt::WindowStaysOnTopHint) && !othersShown;
    if (bool(own->flags() & Qt::WindowStaysOnTopHint) != onTop)
        own->setFlag(Qt::WindowStaysOnTopHint, onTop);
}

} // namespace KX
