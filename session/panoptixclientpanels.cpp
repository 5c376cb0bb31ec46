// The presenter options panels, one per screen while the caller presents, and what a change of
// the screens does to a running presentation.
#include "session/panoptixclient.h"

#include "core/services/dialoghelpers.h"
#include "core/services/logwindow.h"
#include "engine/share/desktopoverlay.h"
#include "engine/share/presentationoptionswidget.h"
#include "engine/share/sharescreens.h"

#include <utility>

void PanoptixClient::DeletePresenterPanels()
{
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
}

void PanoptixClient::SetPresenterPanelsText(const QString& text)
{
    for (const PresenterPanel& panel : std::as_const(presenterPanels)) {
        if (!panel)
            continue;
        panel->text = text;
        panel->update();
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
    showInfoDialog(tr("Screen Sharing Stopped"),
                   tr("Screen Sharing has been stopped because your display configuration has changed. Changes to "
                      "display configuration must be made prior to screen share. Please try again."),
                   pParentWidget);
}
