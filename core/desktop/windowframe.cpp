#include "core/desktop/windowframe.h"

#include "platform/windowstrut.h"

#include <QWidget>

QRect windowFrame(const QWidget* window)
{
    const QRect inner = window->geometry();
    // Qt's reading first, even when sound: its moves place a window by it.
    const QRect qtFrame = window->frameGeometry();
    if (qtFrame != inner && qtFrame.contains(inner))
        return qtFrame;
    QMargins frame;
    // internalWinId(): asking a window not yet created for its id would create it.
    if (window->isWindow() && window->isVisible() && Platform::frameExtents(window->internalWinId(), &frame))
        return inner.marginsAdded(frame);
    return qtFrame.contains(inner) ? qtFrame : inner;
}
