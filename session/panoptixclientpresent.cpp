// Presentation, control and media requests: starting, stopping, granting and asking for the
// presenter role, remote control and media, the share dialog, and moderator rights.
#include "session/panoptixclient.h"

#include "session/sessionlinks.h"

#include "core/services/dialoghelpers.h"
#include "server/xps.h"

#include <QGuiApplication>
#include <QPointer>
#include <QTimer>

using KX::E_FAIL;
using KX::HRESULT;
using KX::S_OK;

namespace {

constexpr int kModeratorMark = 4;
// A moderator mark for the own client that did not come from the server.
constexpr HRESULT kAccessDenied = static_cast<HRESULT>(0x80070005u);

bool sameCall(const QString& a, const QString& b)
{
    return !a.isEmpty() && a.compare(b, Qt::CaseInsensitive) == 0;
}

// Holding only Shift keeps the normal window mode and the application's windows shown.
bool shiftOnly()
{
    return QGuiApplication::queryKeyboardModifiers() == Qt::ShiftModifier;
}

} // namespace

HRESULT PanoptixClient::SlotGrantPresentation(const QString& strCallGuid, bool bGrant)
{
    const bool own = sameCall(strCallGuid, strMyCallGuid) || (strCallGuid.isEmpty() && strMyCallGuid.isEmpty());
    if (own && !bGrant) {
        if (!bIAmPresenter)
            WithdrawPresentation();
        SlotStopPresentation();
    } else if (!own && bGrant) {
        // The own state follows at once; the engine's event confirms it later.
        QEventPresentationGranted(strCallGuid, true);
    }
    return pEngine ? pEngine->GrantPresentation(CallIdFromText(strCallGuid), bGrant) : E_FAIL;
}

HRESULT PanoptixClient::SlotStartPresentation(bool bAutoShare)
{
    HideReceivedPresentation();
    HRESULT status = E_FAIL;
    if (pEngine) {
        status = pEngine->StartPresentation(bAutoShare);
        bool sharing = false;
        pEngine->IsSharing(&sharing);
        bIAmPresenting = sharing;
    }
    EmitPresentationInformation();
    return status;
}

HRESULT PanoptixClient::StartWholeScreenPresentation()
{
    if (pEngine)
        pEngine->ShareWholeScreen();
    return SlotStartPresentation(true);
}

HRESULT PanoptixClient::JustStartPresentation()
{
    bScreensChangedNotified = false;
    if (pEngine)
        pEngine->StartPresentation(false);
    return S_OK;
}

HRESULT PanoptixClient::SlotStopPresentation()
{
    const HRESULT status = pEngine ? pEngine->StopSharing() : E_FAIL;
    QEventMyStatusPresenter(false, false, false);
    EmitPresentationInformation();
    return status;
}

HRESULT PanoptixClient::WithdrawPresentation()
{
    SlotStopPresentation();
    const HRESULT status = pEngine ? pEngine->RequestPresentation(false) : E_FAIL;
    EmitPresentationInformation();
    return status;
}

HRESULT PanoptixClient::HideReceivedPresentation()
{
    bScreensChangedNotified = false;
    SlotShowPresentation(false);
    if (bPresentationStarted)
        return KX::S_FALSE;
    bPresentationStarted = true;
    return S_OK;
}

// The engine has no viewer switch of its own; the received presentation is its viewer widget.
HRESULT PanoptixClient::SlotShowPresentation(bool show)
{
    if (!pEngine)
        return E_FAIL;
    if (pViewer)
        pViewer->setVisible(show);
    return S_OK;
}

HRESULT PanoptixClient::SlotShowShareDialog()
{
    HideReceivedPresentation();
    HRESULT status = S_OK;
    if (bIAmPresenter) {
        if (pEngine) {
            pEngine->StartPresentation(false);
            status = pEngine->ShowSharingSettings();
            // This engine prepares no separate dialog: its share selection is the dialog. The
            // presenter keeps the role either way.
            if (status != S_OK)
                status = pEngine->ShowShareDialog(false);
            bool sharing = false;
            pEngine->IsSharing(&sharing);
            bIAmPresenting = sharing;
            if (bIAmPresenting && !shiftOnly())
                SessionServices::switchToMiniToolbar();
        }
    } else if ((bModerator || rActiveSession.modLim) && !bHasPresenter) {
        SlotGrantPresentation(strMyCallGuid, true);
    } else {
        RequestPresentation();
    }
    EmitPresentationInformation();
    return status;
}

HRESULT PanoptixClient::JustShowShareDialog(bool clean)
{
    return ShowShareDialogAfterWhiteboard(clean, false);
}

HRESULT PanoptixClient::ShowShareDialogAfterWhiteboard(bool clean, bool retried)
{
    bool whiteboard = false;
    if (pEngine && KX::Succeeded(pEngine->IsWhiteboardShared(&whiteboard)) && whiteboard) {
        // A stop that did not take leaves the whiteboard presented: one retry, not a loop.
        if (retried)
            return E_FAIL;
        if (!SessionServices::stopPresentationAction())
            SlotStopPresentation();
        QTimer::singleShot(kShareRetryMs, this, [this] { ShowShareDialogAfterWhiteboard(false, true); });
        return S_OK;
    }
    HideReceivedPresentation();
    if (bIAmPresenter && bHasPresenter) {
        if (pEngine)
            pEngine->StartPresentation(false);
    } else if ((bModerator || rActiveSession.modLim) && !bHasPresenter) {
        SlotGrantPresentation(strMyCallGuid, true);
    } else {
        RequestPresentation();
        if (pEngine)
            pEngine->StartPresentation(false);
    }
    const HRESULT status = pEngine ? pEngine->ShowShareDialog(clean) : E_FAIL;
    if (pEngine) {
        bool sharing = false;
        pEngine->IsSharing(&sharing);
        bIAmPresenting = sharing;
    }
    const bool keepWindows = shiftOnly();
    if (!keepWindows)
        SessionServices::switchToMiniToolbar();
    EmitPresentationInformation();
    if (!clean && !keepWindows)
        emit SignalHideAllPz4Windows();
    emit SignalPausePresentation();
    return status;
}

// A host who joins with automatic sharing on takes a free presenter role, or is asked whether to
// take it over.
HRESULT PanoptixClient::SlotExecAutoShare()
{
    if (strPresenterCallGuid.isEmpty()) {
        SlotGrantPresentation(strMyCallGuid, true);
        return E_FAIL;
    }
    const QString presenter = strPresenterCallGuid;
    const QString known = SessionServices::participantNameByCall(presenter);
    const HRESULT status = known.isEmpty() ? E_FAIL : S_OK;
    const QString name = known.isEmpty() ? tr("Someone else") : known;
    if (strMyCallGuid.toUpper() != presenter) {
        // Asked, not waited for: the meeting's events go on while the question is open.
        QPointer<PanoptixClient> self(this);
        askYesNoThen(tr("%1 is already presenting.  Do you want to present instead?").arg(name), pParentWidget, true,
                     [self, presenter](bool yes) {
                         // The session may have ended or changed hands while the question was open.
                         if (yes && self && self->bConnected && self->strPresenterCallGuid == presenter) {
                             self->SlotGrantPresentation(presenter, false);
                             self->SlotGrantPresentation(self->strMyCallGuid, true);
                         }
                     });
    }
    return status;
}

HRESULT PanoptixClient::StartControl()
{
    return pEngine ? pEngine->EnableRemoteControl() : E_FAIL;
}

HRESULT PanoptixClient::StopControl()
{
    return pEngine ? pEngine->DisableRemoteControl() : E_FAIL;
}

// One call holds remote control at a time: granting it to a call first takes it from the holder.
HRESULT PanoptixClient::GrantControl(const QString& strCallGuid, bool bGrant)
{
    if (bGrant) {
        if (!strControllerCallGuid.isEmpty()) {
            const QString previous = strControllerCallGuid;
            strControllerCallGuid.clear();
            GrantControl(previous, false);
        }
        strControllerCallGuid = strCallGuid;
    } else {
        strControllerCallGuid.clear();
    }
    return pEngine ? pEngine->GrantControl(CallIdFromText(strCallGuid), bGrant) : E_FAIL;
}

HRESULT PanoptixClient::RequestControl(bool bRequest)
{
    return pEngine ? pEngine->RequestControl(bRequest) : E_FAIL;
}

HRESULT PanoptixClient::GrantMedia(const QString& strCallGuid, quint32 ulFourCC, bool bGrant)
{
    const HRESULT status = pEngine ? pEngine->GrantMedia(CallIdFromText(strCallGuid), ulFourCC, bGrant) : E_FAIL;
    if (sameCall(strCallGuid, strMyCallGuid)) {
        RequestMedia(ulFourCC, bGrant);
        if (!bGrant)
            QEventMediaGranted(strMyCallGuid, ulFourCC, false);
    }
    return status;
}

HRESULT PanoptixClient::RequestMedia(quint32 ulFourCC, bool bRequest)
{
    return pEngine ? pEngine->RequestMedia(ulFourCC, bRequest) : E_FAIL;
}

HRESULT PanoptixClient::AddModerator(const QString& strClientGuid)
{
    if (!pXps)
        return E_FAIL;
    return pXps->AddModerator(strClientGuid.isEmpty() ? strMyClientGuid : strClientGuid, strSessionGuid, this);
}

HRESULT PanoptixClient::RemoveModerator(const QString& strClientGuid)
{
    if (!pXps)
        return E_FAIL;
    return pXps->RemoveModerator(strClientGuid.isEmpty() ? strMyClientGuid : strClientGuid, strSessionGuid, this);
}

// The server's answer to a moderator request. The own mark comes only from the server (this
// answer, or the session record when joining): a participant's text that reaches this slot
// through the main window cannot make this client a moderator.
HRESULT PanoptixClient::SlotXpsModeratorStatus(bool bSuccess, const QString& strClientGuid, bool moderator)
{
    if (!bSuccess)
        return E_FAIL;
    if (!strClientGuid.isEmpty() && strClientGuid.compare(strMyClientGuid, Qt::CaseInsensitive) != 0) {
        QString call;
        const HRESULT found = SessionServices::participantCallByClient(strClientGuid, &call);
        if (KX::Failed(found))
            return found;
        SessionServices::setParticipantState(call, kModeratorMark, moderator);
        // The participant learns its new mark from this client's status text.
        return SendClientStatus(call, QStringLiteral("moderator"),
                                moderator ? QStringLiteral("true") : QStringLiteral("false"));
    }
    if (!pXps || sender() != pXps)
        return kAccessDenied;
    ApplyOwnModerator(moderator);
    return S_OK;
}

HRESULT PanoptixClient::ApplyModeratorFromModerator(bool moderator)
{
    if (!bConnected)
        return E_FAIL;
    ApplyOwnModerator(moderator);
    return S_OK;
}

void PanoptixClient::ApplyOwnModerator(bool moderator)
{
    bModerator = moderator;
    SessionServices::setParticipantState(strMyCallGuid, kModeratorMark, moderator);
    emit SignalLocalIsModeratorChanged();
    EmitPresentationInformation();
}
