// What the QML layer hears of the window: the window's signals re-emitted by the QML host, and the
// models' and the recorder's changes the host announces.
#include "mainwindow/pz4.h"

#include "mainwindow/pz4qmlhost.h"

#include "qml/kxparticipantlist.h"
#include "sessions/dialogrecord.h"

#include <QMetaMethod>

namespace {

// The window's signal and the host's signal of the same name and arguments. A window signal that a
// later part of the client adds is relayed from then on.
const char* const kRelayedSignals[] = {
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
    "SignalAddedAudioTuningButton()",
    "SignalAudioDevicesChanged()",
    "SignalPlaybackStarted(bool)",
    "SignalIsMinimized(bool)",
    "SignalWindowDeactivated()",
};

QMetaMethod signalOf(const QObject* object, const char* signature)
{
    const int index = object->metaObject()->indexOfSignal(signature);
    return index < 0 ? QMetaMethod() : object->metaObject()->method(index);
}

} // namespace

void pz4::RelayQmlHostSignals()
{
    relayedQmlSignals.clear();
    waitingQmlSignals.clear();
    for (const char* signature : kRelayedSignals) {
        const QMetaMethod from = signalOf(this, signature);
        const QMetaMethod to = signalOf(qmlHost.get(), signature);
        if (from.isValid() && to.isValid() && connect(this, from, qmlHost.get(), to))
            relayedQmlSignals << QLatin1String(signature);
        else
            waitingQmlSignals << QLatin1String(signature);
    }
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
    if (recordDialog) {
        connect(recordDialog, &DialogRecord::SignalIsPlayingRecordingChanged, qmlHost.get(),
                &KX::KxQmlHost::SignalIsPlayingRecordingChanged);
        connect(recordDialog, &DialogRecord::SignalRecordStartConfirmedChanged, qmlHost.get(),
                &KX::KxQmlHost::SignalRecordStartConfirmedChanged);
    }
}
