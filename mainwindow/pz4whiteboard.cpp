// The shared whiteboard window and the desktop annotation overlay: made and wired once, whiteboard
// packets carried between the whiteboard and the session, and the screens grabbed for the overlay.
#include "mainwindow/pz4.h"

#include "annotation/annotationtoolbar.h"
#include "panels/chatdockwidget.h"
#include "panels/participantlistdockwidget.h"
#include "server/xps.h"
#include "session/panoptixclient.h"
#include "web/kxwebhost.h"
#include "whiteboard/items/linkpolicy.h"
#include "whiteboard/window/sharedwhiteboard.h"

#include "core/services/appversion.h"
#include "core/services/logwindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QUrl>

namespace {

bool grabScreen(int screen, QPixmap* out)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screen < 0 || screen >= screens.size())
        return false;
    const QRect area = screens.at(screen)->geometry();
    *out = screens.at(screen)->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    return !out->isNull();
}

} // namespace

void pz4::CreateWhiteboardAndAnnotation()
{
    if (!whiteboard) {
        // Slide pictures come only from the service: its own hosts, as the client learns them, and
        // the storage its answers name (SlotXpsS3).
        KX::LinkPolicy::setStorageHostSource([] {
            // The service's origins ("https://host:port", or a host alone); pictures go by host.
            QStringList hosts;
            for (const QString& origin : KX::KxWebHost::DefaultServiceOrigins())
                hosts << (origin.contains(QLatin1String("://")) ? QUrl(origin).host() : origin);
            hosts.removeAll(QString());
            hosts.removeDuplicates();
            return hosts;
        });
        auto* window = new KX::SharedWhiteBoard(this, 0, GetVersionText());
        window->connectToHost(this);
        window->initialize();
        window->setUiScale(float(GetDpiScale()));
        whiteboard = window;
        if (logWindow) {
            connect(window, &KX::SharedWhiteBoard::SignalDebugLogMessage, logWindow, &LogWindow::SlotLogDebug);
            connect(window, &KX::SharedWhiteBoard::SignalLogMessage, logWindow, &LogWindow::SlotLogMin);
        }
        connect(window, &KX::SharedWhiteBoard::SignalGrantPresentation, this, &pz4::SlotGrantWbPresenter);
        if (ParticipantListDockWidget* participants = ui.dockParticipants) {
            connect(participants, &ParticipantListDockWidget::SignalParticipantAddedToList, window,
                    &KX::SharedWhiteBoard::SlotAddParticipantToSharingList);
            connect(participants, &ParticipantListDockWidget::SignalParticipantRemovedFromList, window,
                    &KX::SharedWhiteBoard::SlotRemoveParticipant);
        }
        connect(window, &KX::SharedWhiteBoard::SignalUploadImageToS3, this, &pz4::SlotWhiteboardUploadImageS3);
        connect(window, &KX::SharedWhiteBoard::SignalImagesUploadStarted, this, &pz4::SlotWbImagesUploadStarted);
        connect(window, &KX::SharedWhiteBoard::SignalImagesUploadProgress, this, &pz4::SlotWbImagesUploadProgress);
        connect(window, &KX::SharedWhiteBoard::SignalReDial, this, &pz4::SlotReDial);
        connect(window, &KX::SharedWhiteBoard::SignalSendLogs, this, &pz4::SendLogs);
        connect(window, &KX::SharedWhiteBoard::SignalCapturing, this, &pz4::SlotCapturing);
    }
    if (annotationToolbar)
        return;
    auto* toolbar = new AnnotationToolbar(this, this);
    qRegisterMetaType<AnnotateScreenCaptureHash>("AnnotateScreenCaptureHash");
    annotationToolbar = toolbar;
    connect(toolbar, &AnnotationToolbar::SignalCaptureRequest, this, &pz4::SlotCaptureRequest);
    // Queued: the grabs come after the window's hide has reached the X server.
    connect(this, &pz4::SignalCaptureRequestInternal, this, &pz4::SlotCaptureRequestInternal, Qt::QueuedConnection);
    // Queued: the overlay takes the pictures after the hide that made them possible was handled.
    connect(this, &pz4::SignalCaptureConfirm, toolbar, &AnnotationToolbar::SlotCaptureConfirm, Qt::QueuedConnection);
    connect(toolbar, &AnnotationToolbar::SignalAnnotationVisible, this, &pz4::SlotAnnotationVisible,
            Qt::QueuedConnection);
    // The view's Annotate button and the undocked panels follow the tool bar.
    connect(toolbar, &AnnotationToolbar::SignalVisiblityChanged, this, &pz4::SignalAnnotationToolBarVisibilityChanged);
}

QWidget* pz4::GetWhiteboardWindow() const
{
    return qobject_cast<QWidget*>(whiteboard.data());
}

KX::SharedWhiteBoard* pz4::SharedBoard() const
{
    return qobject_cast<KX::SharedWhiteBoard*>(whiteboard.data());
}

QWidget* pz4::GetAnnotationToolbar() const
{
    return qobject_cast<QWidget*>(annotationToolbar.data());
}

// Every screen, after the window's hide was handled; the overlay hears of it only when all of them
// came. A failed grab brings the windows back and ends the overlay's wait.
void pz4::SlotCaptureRequestInternal()
{
    if (!capturePending)
        return;
    capturePending = false;
    screenCaptures.clear();
    const int count = QGuiApplication::screens().size();
    const ScreenGrabber grab = screenGrabber ? screenGrabber : ScreenGrabber(grabScreen);
    for (int screen = 0; screen < count; ++screen) {
        QPixmap picture;
        if (!grab(screen, &picture)) {
            LogWindow::Log(QStringLiteral("Main window: the grab of screen %1 for the annotation failed").arg(screen), 0);
            screenCaptures.clear();
            if (auto* toolbar = qobject_cast<AnnotationToolbar*>(annotationToolbar.data()))
                toolbar->resetAnnotation(false);
            ShowWindows();
            emit SignalCaptureFailed();
            return;
        }
        screenCaptures.insert(screen, picture);
    }
    emit SignalCaptureConfirm(screenCaptures);
}

void pz4::SlotShowAnnotationToolBar()
{
    auto* toolbar = qobject_cast<AnnotationToolbar*>(annotationToolbar.data());
    if (!toolbar)
        return;
    toolbar->setAttribute(Qt::WA_WState_ExplicitShowHide, false);
    toolbar->show();
    toolbar->showToolbar(true);
    toolbar->activateWindow();
}

void pz4::SlotActionAnnotate(bool fromWhiteboard)
{
    auto* toolbar = qobject_cast<AnnotationToolbar*>(annotationToolbar.data());
    auto* board = qobject_cast<KX::SharedWhiteBoard*>(whiteboard.data());
    if (!toolbar || !board)
        return;
    if (fromWhiteboard) {
        board->annotateRequested(true);
        return;
    }
    bool shown = false;
    toolbar->isToolbarShown(shown);
    toolbar->showAnnotation(!shown, false);
}

void pz4::EnableWbToolTips(bool enabled)
{
    wbToolTipsEnabled = enabled;
    auto* board = qobject_cast<KX::SharedWhiteBoard*>(whiteboard.data());
    if (!board)
        return;
    if (enabled)
        board->installKeyEventFilters();
    else
        board->removeKeyEventFilters();
}

bool pz4::UpdateWbRights(bool allow)
{
    auto* board = qobject_cast<KX::SharedWhiteBoard*>(whiteboard.data());
    if (!board || !(IsModerator() || IsHostAccount()))
        return false;
    const bool permitted = allow && board->isConnected() && board->hasPresenter();
    board->setProperty("presenterPermission", permitted);
    return true;
}

void pz4::ForwardWbParticipant(const QString& name, const QString& pointerId)
{
    if (auto* board = qobject_cast<KX::SharedWhiteBoard*>(whiteboard.data()))
        board->setLocalUserName(name, pointerId);
}

void pz4::SlotParticipantLeave(const QString& callGuid)
{
    if (auto* board = qobject_cast<KX::SharedWhiteBoard*>(whiteboard.data()))
        board->removeRemotePointer(callGuid);
}

void pz4::SlotWhiteboardPacketSend(const QByteArray& data, bool hello)
{
    if (!data.isEmpty() && client)
        client->SlotSendWhiteboardData(boardPacketsTo, data, hello);
}

void pz4::ShowBoardTo(const QString& call)
{
    KX::SharedWhiteBoard* board = SharedBoard();
    if (!board || !board->isPresenter() || !client)
        return;
    boardPacketsTo = PanoptixClient::CallIdFromText(call);
    board->sendPresentationAsItStands();
    boardPacketsTo = QUuid();
}

// The sender goes on with the bytes: the whiteboard applies slide content only from the presenter.
void pz4::SlotPXWhiteboardDataReceived(const QString& callGuid, quint32 channel, const QByteArray& data, bool isPrivate)
{
    Q_UNUSED(isPrivate)
    if (data.isEmpty())
        return;
    emit SignalWhiteboardPacketReceived(PanoptixClient::CallIdFromText(callGuid), channel, data);
}

// Slide content comes from whoever holds the whiteboard medium, which need not be the one who
// shares a screen.
bool pz4::isPresenter(const QUuid& participant) const
{
    const KX::SharedWhiteBoard* board = SharedBoard();
    return board && !participant.isNull() && board->hasPresenter()
           && participant == PanoptixClient::CallIdFromText(board->property("presenterCall").toString());
}

// The session client keeps the moderator mark of the local participant only.
bool pz4::isModerator(const QUuid& participant) const
{
    return client && !participant.isNull() && client->Moderator()
           && participant == PanoptixClient::CallIdFromText(client->MyCallGuid());
}

void pz4::SlotXpsS3(bool ok, const QString& uploadUrl, const QString& imageUrl, const QString& expiry,
                    const QVariant& request)
{
    if (!ok) {
        if (auto* board = qobject_cast<KX::SharedWhiteBoard*>(whiteboard.data()))
            board->uploadRefused(request);
        return;
    }
    // The service names its storage in this answer, which came from its own web server.
    QStringList storage;
    for (const QUrl& url : {QUrl(uploadUrl), QUrl(imageUrl)})
        if (url.scheme() == QLatin1String("https"))
            storage << url.host();
    KX::LinkPolicy::addStorageHosts(storage);
    if (auto* board = qobject_cast<KX::SharedWhiteBoard*>(whiteboard.data()))
        board->uploadPendingImages(uploadUrl, imageUrl, expiry, request);
}

void pz4::SlotXpsImageCheck(bool ok, const QVariantMap& record)
{
    if (auto* board = qobject_cast<KX::SharedWhiteBoard*>(whiteboard.data()))
        board->SlotUploadVerified(ok, record);
}

void pz4::SlotSetChatShortcutsEnabled(bool enabled)
{
    if (ChatDockWidget* chat = GetChatDock())
        chat->SetCopyShortcut(enabled);
    if (auto* board = qobject_cast<KX::SharedWhiteBoard*>(whiteboard.data()))
        board->setShortcutsEnabled(!enabled);
}

KX::HRESULT pz4::GetScreenGeometry(QRect& full, QRect& available, bool allScreens) const
{
    full = QRect();
    available = QRect();
    QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary)
        return KX::E_FAIL;
    full = primary->geometry();
    available = primary->availableGeometry();
    if (!allScreens)
        return KX::S_OK;
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen == primary)
            continue;
        full |= screen->geometry();
        available |= screen->availableGeometry();
    }
    return KX::S_OK;
}
