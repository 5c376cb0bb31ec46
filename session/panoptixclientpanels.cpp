// The presenter options panels, one per screen while the caller presents, and what a change of
// the screens does to a running presentation.
#include "session/panoptixclient.h"

#include "core/services/dialoghelpers.h"
#include "core/services/logwindow.h"
#include "engine/share/desktopoverlay.h"
#include "engine/share/presentationoptionswidget.h"
#include "engine/share/sharescreens.h"

#include <QApplication>
#include <QEvent>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

namespace {

// Runs `place` once after any of the application's windows moved, was resized or shown, however
// many did so at once.
class PanelKeeper : public QObject
{
public:
    explicit PanelKeeper(std::function<void()> place) : m_place(std::move(place)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show) && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->isWindow() && !m_pending) {
            m_pending = true;
            QTimer::singleShot(0, this, [this] {
                m_pending = false;
                m_place();
            });
        }
        return false;
    }

private:
    std::function<void()> m_place;
    bool m_pending = false;
};

// The client's own windows a panel must leave free: shown, neither pop-ups nor tips, nor the
// outlines and overlays laid over a whole screen.
QList<QRect> OwnWindows(const QList<QWidget*>& panels, const QRect& screen)
{
    QList<QRect> own;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || panels.contains(window) || window->windowType() == Qt::Popup
            || window->windowType() == Qt::ToolTip)
            continue;
        const QRect frame = window->frameGeometry();
        const QRect inside = frame & screen;
        if (inside.isEmpty() || qint64(inside.width()) * inside.height() * 5 > qint64(screen.width()) * screen.height() * 4)
            continue;
        own << frame;
    }
    return own;
}

// The left edge for a panel of `size` on the top edge of `screen`: its centre, unless one of `own`
// stands there; then the free place along the edge nearest the centre, beside those windows.
int FreeLeft(const QRect& screen, const QSize& size, const QList<QRect>& own)
{
    const int centre = (screen.left() + screen.right()) / 2 - size.width() / 2;
    QList<int> lefts{centre, screen.left(), screen.right() + 1 - size.width()};
    for (const QRect& window : own)
        lefts << window.right() + 1 << window.left() - size.width();
    std::stable_sort(lefts.begin(), lefts.end(), [centre](int a, int b) { return qAbs(a - centre) < qAbs(b - centre); });
    for (int left : lefts) {
        const QRect place(QPoint(left, screen.top()), size);
        if (!screen.contains(place))
            continue;
        if (std::none_of(own.cbegin(), own.cend(), [&](const QRect& window) { return window.intersects(place); }))
            return left;
    }
    return centre;
}

} // namespace

void PanoptixClient::DeletePresenterPanels()
{
    presenterPanelKeeper.reset();
    const QList<PresenterPanel> panels = std::exchange(presenterPanels, {});
    for (const PresenterPanel& panel : panels)
        delete panel.data();
}

// The panels go where the capture engine sees the screens, so each sits on a shared screen: a tab
// hanging from its top edge, centred horizontally, which shrinks to a strip along that edge.
void PanoptixClient::CreatePresenterPanels()
{
    for (int screen = 0; screen < KX::ShareScreens::Count(); ++screen) {
        auto* panel = new KX::PresentationOptionsWidget(pParentWidget);
        const QRect area = KX::ShareScreens::Geometry(screen);
        panel->move((area.left() + area.right()) / 2 - panel->width() / 2, area.top());
        panel->raise();
        panel->show();
        connect(panel, &KX::PresentationOptionsWidget::SignalShowSharingOptions, this,
                [this] { JustShowShareDialog(); }, Qt::QueuedConnection);
        connect(panel, &KX::PresentationOptionsWidget::SignalPinned, this, &PanoptixClient::SlotSharingOptionsPinned);
        presenterPanels.append(panel);
    }
    // Nothing the client places covers its own controls (a main window near the top of the
    // screen has its menus there): the panels move aside along the edge, now and whenever a
    // window of the client's moves.
    PlacePresenterPanels();
    presenterPanelKeeper = std::make_unique<PanelKeeper>([this] { PlacePresenterPanels(); });
    qApp->installEventFilter(presenterPanelKeeper.get());
}

void PanoptixClient::PlacePresenterPanels()
{
    QList<QWidget*> panels;
    for (const PresenterPanel& panel : std::as_const(presenterPanels)) {
        if (panel)
            panels << panel.data();
    }
    for (int screen = 0; screen < presenterPanels.size(); ++screen) {
        QWidget* panel = presenterPanels.at(screen);
        if (!panel)
            continue;
        const QRect area = KX::ShareScreens::Geometry(screen);
        // Placed at its open height, so an unpinned panel that opens under the pointer covers
        // nothing either.
        const QSize size(panel->width(), static_cast<KX::PresentationOptionsWidget*>(panel)->openHeight());
        const int left = FreeLeft(area, size, OwnWindows(panels, area));
        if (panel->x() != left || panel->y() != area.top())
            panel->move(left, area.top());
    }
}

void PanoptixClient::SetPresenterPanelsText(const QString& text)
{
    for (const PresenterPanel& panel : std::as_const(presenterPanels)) {
        if (!panel)
            continue;
        panel->SetText(text, true);
    }
}

// Pinning one panel pins the others; the one that was clicked already is.
void PanoptixClient::SlotSharingOptionsPinned(bool pinned)
{
    QObject* from = sender();
    for (const PresenterPanel& panel : std::as_const(presenterPanels)) {
        if (panel && panel.data() != from)
            panel->SetPinned(pinned);
    }
}

// The engine's outline notices a changed screen layout the desktop signals miss; it reports it
// through this handler. The client may be gone by then.
void PanoptixClient::InstallScreensChangedHandler()
{
    QPointer<PanoptixClient> self(this);
    KX::DesktopOverlay::SetScreensChangedHandler([self](int screen) {
        if (self)
            QMetaObject::invokeMethod(
                self.data(), [self, screen] {
                    if (self)
                        self->SlotScreensChanged(screen);
                },
                Qt::QueuedConnection);
    });
}

// A presentation cannot follow a changed screen layout: it stops, the role goes, and the user is
// told once.
void PanoptixClient::SlotScreensChanged(int screen)
{
    if (!bIAmPresenter || bScreensChangedNotified)
        return;
    LogWindow::Log(QStringLiteral("Screen Configuration Changed during Presentation: %1").arg(screen), 0);
    DeletePresenterPanels();
    bScreensChangedNotified = true;
    SlotStopPresentation();
    SlotGrantPresentation(strMyCallGuid.toUpper(), false);
    openInfoDialog(tr("Screen Sharing Stopped"),
                   tr("Screen Sharing has been stopped because your display configuration has changed. Changes to "
                      "display configuration must be made prior to screen share. Please try again."),
                   pParentWidget);
}
