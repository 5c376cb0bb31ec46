#include "qml/kxrecordingoptions.h"

#include "engine/viewer/kxviewer.h"
#include "qml/irecordedvideolist.h"
#include "qml/kxqmlhost.h"
#include "session/panoptixclient.h"

namespace KX {

KxRecordingOptions::KxRecordingOptions(QObject* parent)
    : QObject(parent)
{
    KxQmlHost* host = KxQmlHost::Instance();
    if (!host)
        return;
    host->RegisterRecordingOptions(this);
    connect(host, &KxQmlHost::SignalConnectedCall, this, &KxRecordingOptions::SlotConnectedChanged);
    connect(host, &KxQmlHost::SignalIsPlayingRecordingChanged, this, &KxRecordingOptions::SlotIsPlayingRecordingChanged);
    connect(host, &KxQmlHost::SignalQmlViewFinishedLoaded, this, &KxRecordingOptions::initializeViewerConnections);
}

IRecordedVideoList* KxRecordingOptions::list() const
{
    KxQmlHost* host = KxQmlHost::Instance();
    return host ? host->RecordedVideoList() : nullptr;
}

void KxRecordingOptions::setPaused(bool paused)
{
    if (paused == m_paused)
        return;
    m_paused = paused;
    emit isPlaybackPausedChanged();
}

#define KX_FORWARD(name)                                                                                         \
    void KxRecordingOptions::name()                                                                              \
    {                                                                                                            \
        if (IRecordedVideoList* l = list())                                                                      \
            l->name();                                                                                           \
    }
KX_FORWARD(refreshList)
KX_FORWARD(recordSession)
KX_FORWARD(gotoBeginning)
KX_FORWARD(lastSection)
KX_FORWARD(nextSection)
KX_FORWARD(manageOnline)
KX_FORWARD(renameCurrent)
KX_FORWARD(removeSelected)
#undef KX_FORWARD

void KxRecordingOptions::getRecordingsForSession(const QString& accessCode)
{
    if (IRecordedVideoList* l = list())
        l->getRecordingsForSession(accessCode);
}

void KxRecordingOptions::playCurrent()
{
    SlotIsPlayingRecordingChanged(true);
    if (IRecordedVideoList* l = list())
        l->playCurrent();
}

void KxRecordingOptions::stopRecording()
{
    SlotIsPlayingRecordingChanged(false);
    if (IRecordedVideoList* l = list()) {
        l->setRecordingStopped(true);
        l->stopRecording();
    }
}

void KxRecordingOptions::stopAndDisconnectPlayback()
{
    SlotIsPlayingRecordingChanged(false);
    if (IRecordedVideoList* l = list())
        l->stopAndDisconnectPlayback();
}

void KxRecordingOptions::pausePlayback()
{
    if (PanoptixClient* client = PanoptixClient::Instance())
        client->RecorderPausePlayback(true);
    setPaused(true);
    KxQmlHost* host = KxQmlHost::Instance();
    if (host && host->IsConnectedCall())
        host->RecordingPauseGo();
}

void KxRecordingOptions::resumePlayback()
{
    if (PanoptixClient* client = PanoptixClient::Instance())
        client->RecorderPausePlayback(false);
    setPaused(false);
    KxQmlHost* host = KxQmlHost::Instance();
    if (host && host->IsConnectedCall())
        host->RecordingPlayGo();
}

void KxRecordingOptions::SlotIsPlayingRecordingChanged(bool playing)
{
    if (playing)
        setPaused(false);
    if (playing == m_playing)
        return;
    m_playing = playing;
    emit isPlayingRecordingChanged();
}

// A data call came up: the recordings dialog announces its own state again.
void KxRecordingOptions::SlotConnectedChanged(bool connected)
{
    KxQmlHost* host = KxQmlHost::Instance();
    if (!connected || !host)
        return;
    if (host->IsRecordingPlaybackPaused())
        host->RecordingPauseGo();
    else
        host->RecordingPlayGo();
}

void KxRecordingOptions::SlotPlaybackResumed()
{
    setPaused(false);
    m_playing = true;
    emit isPlayingRecordingChanged();
    KxQmlHost* host = KxQmlHost::Instance();
    if (host && host->IsConnectedCall())
        host->RecordingPlayGo();
}

void KxRecordingOptions::initializeViewerConnections()
{
    KxQmlHost* host = KxQmlHost::Instance();
    KxViewer* viewer = host ? host->SharedScreenViewer() : nullptr;
    if (!viewer || m_viewerConnected)
        return;
    m_viewerConnected = true;
    connect(viewer, &KxViewer::SignalPlaybackResume, this, &KxRecordingOptions::SlotPlaybackResumed);
}

} // namespace KX
