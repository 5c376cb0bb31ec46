// Window geometry: the remembered size and place, restores from hidden states, screen changes.
#include "mainwindow/pz4.h"

#include "qml/kxdeclarativeview.h"
#include "qml/kxwindowmanager.h"

#include "core/services/settingsstore.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScreen>
#include <QStatusBar>
#include <QWindow>

#include <limits>

namespace {

const char* const kGeometryKey = "mem_geometry";
const char* const kMaximizedKey = "pref_startMaximized";

// The screen whose available area is nearest to `frame` (the one holding most of it first).
QScreen* nearestScreen(const QRect& frame)
{
    QScreen* best = QGuiApplication::primaryScreen();
    qint64 bestDistance = std::numeric_limits<qint64>::max();
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect area = screen->availableGeometry();
        const QRect overlap = area.intersected(frame);
        if (!overlap.isEmpty())
            return screen;
        const QPoint centre = frame.center();
        const int dx = centre.x() < area.left() ? area.left() - centre.x()
                       : centre.x() > area.right() ? centre.x() - area.right() : 0;
        const int dy = centre.y() < area.top() ? area.top() - centre.y()
                       : centre.y() > area.bottom() ? centre.y() - area.bottom() : 0;
        const qint64 distance = qint64(dx) * dx + qint64(dy) * dy;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = screen;
        }
    }
    return best;
}

} // namespace

QPoint pz4::PlaceInside(const QRect& frame, const QRect& area)
{
    // Too wide or too tall: the title bar and the left edge are what must stay reachable.
    const int x = frame.width() > area.width() ? area.left()
                                                : qBound(area.left(), frame.left(), area.right() - frame.width() + 1);
    const int y = frame.height() > area.height() ? area.top()
                                                  : qBound(area.top(), frame.top(), area.bottom() - frame.height() + 1);
    return QPoint(x, y);
}

KX::HRESULT pz4::SaveWindowGeometry()
{
    if (!isVisible() || settingsFileName().isEmpty())
        return KX::E_FAIL;
    settingsSetValue(QLatin1String(kMaximizedKey), isMaximized());
    // Until the first restore after sign-in the start-up geometry would overwrite the remembered one.
    if (!isMaximized() && geometryRestored)
        settingsSetValue(QLatin1String(kGeometryKey), saveGeometry());
    return KX::S_OK;
}

void pz4::setVisible(bool visible)
{
    // Under a window manager a window that the user or the manager placed has no place of its own
    // in Qt: shown again it went where the manager puts new windows. Nor does the native window's
    // position alone bring it back: the widget's may differ (the client handed back to the screen
    // where its frame stood), and it came up higher by its title bar. The client area's place is
    // taken while the window still stands, and given to both before it maps again.
    const Qt::WindowStates placed = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
    if (!visible && isVisible() && !(windowState() & placed))
        placeWhenHidden = geometry().topLeft();
    if (visible && !isVisible() && placeWhenHidden) {
        if (!(windowState() & placed)) {
            const QRect place(*placeWhenHidden, size());
            setGeometry(place);
            if (QWindow* handle = windowHandle())
                handle->setGeometry(place);
        }
        placeWhenHidden.reset();
    }
    QMainWindow::setVisible(visible);
}

KX::HRESULT pz4::RestoreWindowGeometry()
{
    // The remembered geometry is where the window goes now, not where it was last hidden.
    placeWhenHidden.reset();
    const QByteArray saved = settingsFileName().isEmpty()
                                 ? QByteArray()
                                 : settingsGetValue(QLatin1String(kGeometryKey), QByteArray(), false).toByteArray();
    if (!saved.isEmpty()) {
        restoreGeometry(saved);
        // A screen that is gone leaves the window nowhere: it comes onto the nearest one there is.
        const QRect frame = frameGeometry();
        QScreen* screen = nearestScreen(frame);
        if (screen && !screen->availableGeometry().intersects(frame))
            move(PlaceInside(frame, screen->availableGeometry()));
        return KX::S_OK;
    }
    QScreen* screen = nearestScreen(frameGeometry());
    if (!screen)
        return KX::E_FAIL;
    const QRect area = screen->availableGeometry();
    const int frameExtra = frameGeometry().height() - height();
    const int fitting = area.height() - frameExtra - 1;
    if (fitting < minimumHeight())
        setMinimumHeight(fitting);
    if (fitting < height())
        resize(width(), fitting);
    move(area.topLeft());
    return KX::E_FAIL;
}

KX::HRESULT pz4::RestoreWindow(bool force)
{
    if (!hiddenState) {
        if (!force)
            return KX::E_FAIL;
        KX::HRESULT result = ShowWindows();
        if (!dockedMark)
            result = RestoreWindowGeometry();
        return result;
    }
    if (!dockedMark)
        RestoreWindowGeometry();
    return ShowWindows();
}

KX::HRESULT pz4::ShowWindows()
{
    minimized = false;
    if (isMinimized())
        showNormal();
    if (KX::KxWindowManager* manager = WindowManagerEnd())
        manager->showAll();
    if (hiddenState)
        return KX::S_FALSE;
    show();
    activateWindow();
    return KX::S_OK;
}

KX::HRESULT pz4::SlotRestoreWindow()
{
    if (hiddenState)
        return KX::S_OK;
    const bool signedIn = accountInfo.validated;
    if (!signedIn && inCall) {
        // A guest in a meeting has its meeting's windows, not the start window it joined from.
        if (KX::KxWindowManager* manager = WindowManagerEnd())
            manager->showAll();
        raise();
        activateWindow();
        return KX::S_OK;
    }
    if (signedIn) {
        if (KX::KxWindowManager* manager = WindowManagerEnd())
            manager->showAll();
    } else if (login) {
        QMetaObject::invokeMethod(login, "showNormal");
        QMetaObject::invokeMethod(login, "raise");
        QMetaObject::invokeMethod(login, "activateWindow");
    }
    // A size change makes the layout run again.
    resize(width() + 1, height());
    resize(width() - 1, height());
    if (!signedIn)
        return KX::S_OK;
    if (!isMaximized())
        RestoreWindow(true);
    geometryRestored = true;
    return KX::S_OK;
}

void pz4::SlotScreenResized(int screen)
{
    Q_UNUSED(screen)
    const QRect frame = frameGeometry();
    QScreen* nearest = nearestScreen(frame);
    if (!nearest)
        return;
    const QPoint to = PlaceInside(frame, nearest->availableGeometry());
    if (to != frame.topLeft())
        move(to);
}

void pz4::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (ui.menuBar) {
        // As tall as the style makes its items (larger fonts, scaling), never less than the form's
        // height: a shorter bar moves every menu behind its overflow button.
        ui.menuBar->setFixedHeight(qMax(kMenuBarHeight, ui.menuBar->sizeHint().height()));
        ui.menuBar->setFixedWidth(width());
    }
    if (qmlView)
        qmlView->update();
    if (ui.statusBar)
        ui.statusBar->repaint();
    SaveWindowGeometry();
}
