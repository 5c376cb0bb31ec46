// Sharing the screen, presenter and control rights, the whiteboard presenter and slide copies.
#include "qml/kxsessionoptions.h"

#include "core/desktop/pictures.h"

#include "qml/kxparticipantlist.h"

#include "engine/ipanoptix.h"
#include "panels/cparticipant.h"
#include "panels/participantlistdockwidget.h"
#include "qml/kxparticipantlist.h"
#include "qml/kxqmlhost.h"
#include "qml/kxsessionlist.h"
#include "qml/kxwbqmlhost.h"
#include "session/panoptixclient.h"

#include <QIcon>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace KX {

bool KxSessionOptions::isSharing() const
{
    IPanoptix* engine = m_client ? m_client->Engine() : nullptr;
    bool sharing = false;
    if (engine)
        engine->IsSharing(&sharing);
    return sharing;
}

void KxSessionOptions::dropPendingJoin()
{
    disconnect(m_pendingJoin);
    m_pendingJoin = {};
}

// The action runs once the call is up. The connection goes with the first report, so a join that
// fails ends here instead of joining again at every later report.
void KxSessionOptions::joinThen(void (KxSessionOptions::*then)())
{
    KxSessionList* list = m_host ? m_host->SessionListModel() : nullptr;
    if (!list || list->rowCount() == 0)
        return;
    if (list->getCurrentIndex() < 0)
        list->setCurrentIndex(0);
    const KxSessionItem* room = list->currentItem();
    if (!room)
        return;
    dropPendingJoin();
    startSession(room->accessCode);
    m_pendingJoin = connect(m_host, &KxQmlHost::SignalConnectedCall, this, [this, then](bool) {
        dropPendingJoin();
        if (m_host->IsConnectedCall())
            (this->*then)();
    });
}

void KxSessionOptions::startSharing()
{
    if (!m_host)
        return;
    if (!m_host->IsConnectedCall()) {
        joinThen(qOverload<>(&KxSessionOptions::startSharing));
        return;
    }
    dropPendingJoin();
    QTimer::singleShot(kStartSharingDelayMs, this, [this] { m_host->StartPresentationAction(); });
}

void KxSessionOptions::pauseSharing()
{
    if (!m_host)
        return;
    if (!m_host->IsConnectedCall()) {
        joinThen(qOverload<>(&KxSessionOptions::pauseSharing));
        return;
    }
    dropPendingJoin();
    if (m_presentationGranted && isSharing()) {
        m_host->PausePresentationAction();
        emit presentationPaused();
    } else {
        m_host->StartPresentationAction();
        emit presentationResume();
    }
}

void KxSessionOptions::stopSharing()
{
    if (m_host)
        m_host->StopPresentationAction();
}

void KxSessionOptions::showSharingDialog()
{
    if (!m_host || !m_client || !m_host->IsConnectedCall())
        return;
    dropPendingJoin();
    m_client->JustShowShareDialog(true);
    m_client->JustShowShareDialog(false);
}

bool KxSessionOptions::isPresentationPaused() const
{
    if (isPresenter())
        return isSharing();
    return !m_client || (m_client->DisplayWidth() == 0 && m_client->DisplayHeight() == 0 && m_client->DisplayBpp() == 0);
}

// --- Presenter, control and moderator rights ----------------------------------------------------

// The rights go through the window's participant model; without a window, straight to the client.
void KxSessionOptions::makePresenter(const QString& callGuid)
{
    KxParticipantList* participants = m_host ? m_host->ParticipantListModel() : nullptr;
    bool granted = false;
    if (participants)
        granted = participants->makePresenter(callGuid, true) == int(S_OK);
    else
        granted = m_client && m_client->SlotGrantPresentation(callGuid, true) == S_OK;
    m_presenterCallGuid = granted ? callGuid : QString();
}

void KxSessionOptions::stopCurrentPresenter()
{
    if (m_host)
        m_host->StopPresentationAction();
    if (KxParticipantList* participants = m_host ? m_host->ParticipantListModel() : nullptr)
        participants->stopCurrentPresenter();
    if (m_client && !m_presenterCallGuid.isEmpty())
        m_client->SlotGrantPresentation(m_presenterCallGuid.toUpper(), false);
}

QString KxSessionOptions::currentPresenterName() const
{
    if (KxParticipantList* participants = m_host ? m_host->ParticipantListModel() : nullptr)
        return participants->currentPresenter();
    ParticipantListDockWidget* dock = m_host ? m_host->ParticipantDock() : nullptr;
    int count = 0;
    if (!dock || dock->GetCount(&count) != S_OK)
        return QString();
    for (int row = 0; row < count; ++row) {
        CParticipant* p = nullptr;
        if (dock->GetParticipant(row, &p) == S_OK && p && p->presenter)
            return p->displayName;
    }
    return QString();
}

QString KxSessionOptions::presenterAddress() const
{
    return m_client->HasPresenter() ? m_client->PresenterCallGuid() : QString();
}

void KxSessionOptions::makeController(const QString& callGuid)
{
    m_controllerCallGuid = callGuid.toUpper();
    if (!m_client)
        return;
    if (isPresenter()) {
        m_client->GrantControl(m_controllerCallGuid, true);
        return;
    }
    m_client->SendClientStatus(presenterAddress(), QStringLiteral("remotecontrol"), m_controllerCallGuid);
}

void KxSessionOptions::stopCurrentController()
{
    if (m_client)
        m_client->SendClientStatus(presenterAddress(), QStringLiteral("revokecontrol"),
                                   m_client->ControlGranted() ? m_client->ControllerCallGuid() : QString());
    if (m_stopSupportWindow)
        m_stopSupportWindow->hide();
}

void KxSessionOptions::grantModeratorRights(const QString& callGuid)
{
    if (m_client && m_client->Host())
        m_client->AddModerator(callGuid);
}

void KxSessionOptions::removeModeratorRights(const QString& callGuid)
{
    if (m_client && m_client->Host())
        m_client->RemoveModerator(callGuid);
}

// --- Whiteboard presenter -----------------------------------------------------------------------

void KxSessionOptions::startWbSharing()
{
    pauseWbSharing();
    switchToNormalWindowMode();
}

void KxSessionOptions::pauseWbSharing()
{
    if (m_whiteboard)
        m_whiteboard->pausePresentation();
}

void KxSessionOptions::stopCurrentWbPresenter()
{
    if (m_host)
        m_host->StopWbPresenter(m_wbPresenterCallGuid);
}

void KxSessionOptions::grantWhiteboardPresentationToGuest(const QString& callGuid)
{
    if (m_host)
        m_host->GiveWbPresenter(callGuid.toUpper());
    if (m_whiteboard)
        m_whiteboard->setReceivedSlideCopy(true);
}

bool KxSessionOptions::isWbPresenterLocal() const
{
    CParticipant* me = myParticipant();
    return me && m_whiteboard && m_whiteboard->presenterCallGuid() == me->CallText().toUpper();
}

void KxSessionOptions::SlotWbPresenterChanged(bool bHasPresenter)
{
    if (!bHasPresenter && m_wbShowing) {
        m_wbShowing = false;
        emit wbShowingChanged();
    }
    // The same presenter again is no change; the role handed to somebody else while the board stays
    // presented is one.
    const QString presenter = m_whiteboard ? m_whiteboard->presenterCallGuid() : QString();
    if (bHasPresenter == m_wbSharing
        && (!bHasPresenter || presenter.isEmpty() || presenter.compare(m_wbPresenterCallGuid, Qt::CaseInsensitive) == 0))
        return;
    m_wbSharing = bHasPresenter;
    ParticipantListDockWidget* dock = m_host ? m_host->ParticipantDock() : nullptr;
    if (bHasPresenter) {
        CParticipant* p = nullptr;
        if (dock && dock->FindParticipantByCall(presenter, &p) == S_OK && p) {
            m_wbPresenterName = p->displayName;
            m_wbPresenterCallGuid = p->CallText();
            dock->SetWhiteboardPresenter(p);
            if (p != myParticipant())
                switchToNormalWindowMode();
        }
    } else {
        m_wbPresenterName.clear();
        m_wbPresenterCallGuid.clear();
        if (dock)
            dock->SetWhiteboardPresenter(nullptr);
    }
    emit wbSharingChanged();
    emit sharedScreenSplitChanged();
}

void KxSessionOptions::SlotWbPresentationStarted(bool bHasPresenter)
{
    if (m_wbShowing != bHasPresenter) {
        m_wbShowing = bHasPresenter;
        emit wbShowingChanged();
    }
    SlotWbPresenterChanged(bHasPresenter);
}

// --- Slide copies -------------------------------------------------------------------------------

void KxSessionOptions::toggleGuestCallGuidToShareCopyOfWb(const QString& callGuid)
{
    if (m_guestCallGuids.contains(callGuid))
        m_guestCallGuids.removeAll(callGuid);
    else
        m_guestCallGuids.append(callGuid);
}

void KxSessionOptions::sendSlideCopy(const QString& guests)
{
    if (!m_whiteboard)
        return;
    QVariantMap map{{QStringLiteral("dupplicateSharedSlide"), guests}};
    if (m_whiteboard->hasCurrentSlide()) {
        map.insert(QStringLiteral("slideName"), m_whiteboard->currentSlideName());
        map.insert(QStringLiteral("workbookName"), m_whiteboard->currentWorkbookName());
    }
    m_whiteboard->sendControlMap(map);
}

void KxSessionOptions::shareCopyOfSharedSlideToGuests()
{
    if (!m_guestCallGuids.isEmpty())
        sendSlideCopy(m_guestCallGuids.join(QLatin1Char(',')));
}

void KxSessionOptions::shareCopyOfSharedSlideToAllGuests()
{
    sendSlideCopy(QStringLiteral("all"));
    if (m_whiteboard)
        m_whiteboard->setReceivedSlideCopy(true);
}

void KxSessionOptions::sharePresentCopyOfSharedSlideToGuests()
{
    sendSlideCopy(m_guestCallGuids.join(QLatin1Char(',')));
    if (m_guestCallGuids.size() == 1 && m_client)
        m_client->GrantMedia(m_guestCallGuids.first(), PanoptixClient::kMediaWhiteboard, true);
    if (m_whiteboard)
        m_whiteboard->setReceivedSlideCopy(true);
}

// --- Presentation and control state -------------------------------------------------------------

void KxSessionOptions::SlotPresentationGranted(const QString& callGuid, bool bGranted)
{
    if (bGranted) {
        m_presenterCallGuid = callGuid;
        if (m_client && !m_client->IAmPresenter())
            switchToNormalWindowMode();
    }
    m_presentationGranted = bGranted;
    emit presenterChanged();
}

void KxSessionOptions::SlotRequestedPresentation(bool b)
{
    if (!isPresenter() && !b)
        emit presenterChanged();
}

void KxSessionOptions::SlotMyStatusPresenter(bool bIAmPresenter, bool bIAmPresenting, bool bIAmPresentingDesktop)
{
    if (!bIAmPresenter)
        return;
    if (bIAmPresenting || bIAmPresentingDesktop)
        emit presentationResume();
    else
        emit presentationPaused();
}

void KxSessionOptions::SlotControlGranted(bool bGranted)
{
    if (isPresenter() && bGranted) {
        showStopSupportWindow();
        return;
    }
    if (m_stopSupportWindow)
        m_stopSupportWindow->hide();
}

void KxSessionOptions::showStopSupportWindow()
{
    if (!m_stopSupportWindow) {
        m_stopSupportWindow = new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                                       Qt::CustomizeWindowHint);
        m_stopSupportWindow->setFixedSize(kStopSupportWidth, kStopSupportHeight);
        m_stopSupportWindow->setAttribute(Qt::WA_TranslucentBackground);
        auto* layout = new QVBoxLayout(m_stopSupportWindow);
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* button = new QPushButton(KX::Picture(QStringLiteral("media_stop_red.png")),
                                       tr("Stop Remote Support"), m_stopSupportWindow);
        button->setToolTip(tr("Click to Stop Remote Support"));
        layout->addWidget(button);
        connect(button, &QPushButton::clicked, this, &KxSessionOptions::stopCurrentController);
        connect(button, &QPushButton::clicked, this, &KxSessionOptions::stopCurrentPresenter);
    }
    m_stopSupportWindow->move(kStopSupportX, kStopSupportY);
    m_stopSupportWindow->show();
}

} // namespace KX
