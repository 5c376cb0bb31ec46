// What the QML layer hears of the window: the window's signals re-emitted by the QML host, and the
// models' and the recorder's changes the host announces.
#include "mainwindow/pz4.h"

#include "mainwindow/pz4qmlhost.h"
#include "mainwindow/signalrelay.h"

#include "annotation/annotationtoolbar.h"
#include "qml/kxparticipantlist.h"
#include "sessions/dialogrecord.h"

namespace {

// The window's signal and the host's signal of the same name and arguments. A window signal that a
// later part of the client adds is relayed from then on.
const std::initializer_list<const char*> kRelayedQmlSignals = {
    "SignalConnectedCall(bool)",
    "SignalLocalMuted(bool)",
    "SignalControlRejected()",
    "SignalControlAccepted()",
    "SignalControlGranted(bool)",
    "SignalRequestedPresentation(bool)",
    "SignalLocalParticipantHandRaised(bool)",
    "SignalLocalParticipantHandGranted(bool)",
    "SignalAnnotationToolBarVisibilityChanged()",
    "SignalAccountInfoBeforeValidation()",
    "SignalAccountInfoClearFailSwitch()",
    "SignalValidateFail()",
    "SignalValidateSuccess()",
    "SignalPresentationGranted(bool)",
    "SignalAudioDevicesChanged()",
    "SignalPlaybackStarted(bool)",
    "SignalIsMinimized(bool)",
    "SignalWindowDeactivated()",
};

} // namespace

void pz4::RelayQmlHostSignals()
{
    relayedQmlSignals.clear();
    waitingQmlSignals.clear();
    RelaySameSignals(this, qmlHost.get(), kRelayedQmlSignals, &relayedQmlSignals, &waitingQmlSignals);
    // The host speaks in plain numbers: it lives below the layer that defines the result codes.
    connect(this, &pz4::SignalConnectFail, qmlHost.get(), [host = qmlHost.get()](EPz4Result code, const QString& text) {
        emit host->SignalConnectFail(int(code), text);
    });
    relayedQmlSignals << QStringLiteral("SignalConnectFail(int,QString)");

    if (participantListModel) {
        connect(participantListModel.get(), &KX::KxParticipantList::participantCountChanged, qmlHost.get(),
                &KX::KxQmlHost::SignalParticipantCountChanged);
        connect(participantListModel.get(), &KX::KxParticipantList::presenterChanged, qmlHost.get(),
                &KX::KxQmlHost::SignalPresenterChanged);
    }
    // The window manager keeps its views and panels in step with the annotation toolbar.
    if (auto* toolbar = qobject_cast<AnnotationToolbar*>(annotationToolbar.data()))
        connect(toolbar, &AnnotationToolbar::SignalVisiblityChanged, qmlHost.get(),
                &KX::KxQmlHost::SignalAnnotationToolBarVisibilityChanged, Qt::UniqueConnection);
    if (recordDialog) {
        connect(recordDialog, &DialogRecord::SignalIsPlayingRecordingChanged, qmlHost.get(),
                &KX::KxQmlHost::SignalIsPlayingRecordingChanged);
        connect(recordDialog, &DialogRecord::SignalRecordStartConfirmedChanged, qmlHost.get(),
                &KX::KxQmlHost::SignalRecordStartConfirmedChanged);
    }
}
