// The login window: made once at start-up without a parent, placed where the user left it, and
// shown first unless the client starts for the whiteboard alone.
#include "mainwindow/pz4.h"

#include "dialogs/login/login.h"

#include "core/services/appversion.h"
#include "core/services/settingsstore.h"
#include "core/services/windowgeometry.h"

namespace {

const char* const kLoginGeometryKey = "mem_geometry_login";
const char* const kLoginAccessCodesKey = "mem_login_access_codes";

} // namespace

void pz4::CreateLoginWindow()
{
    if (login)
        return;
    auto* window = new KX::Login(nullptr);
    window->setWindowModality(Qt::WindowModal);
    window->setWindowTitle(GetWindowTitleText());

    QRect full;
    QRect available;
    GetScreenGeometry(full, available, true);
    const QByteArray geometry = settingsGetValue(QLatin1String(kLoginGeometryKey), QByteArray(), false).toByteArray();
    const Qt::WindowFlags flags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint
                                  | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint;
    // A window left on a screen that is gone comes back to the top-left of what is there.
    const QRect frame = restoreWindowGeometry(window, geometry, flags);
    if (!frame.isEmpty() && available.isValid() && !available.intersects(frame))
        window->move(available.topLeft());

    const QVariant codes = settingsGetValue(QLatin1String(kLoginAccessCodesKey), QVariant(), false);
    if (codes.isValid())
        window->setAccessCodeHistory(codes);
    login = window;
}

bool pz4::ShowLoginAtStart()
{
    auto* window = qobject_cast<QWidget*>(login.data());
    // The window manager brings this window up once the user signed in or joined; a view without
    // one would leave the login window standing alone for good.
    if (!window || !windowManager)
        return false;
    window->show();
    window->raise();
    window->activateWindow();
    return true;
}
