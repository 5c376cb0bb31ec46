#pragma once

#include <QObject>

namespace KX {

class IRecordedVideoList;
class KxQmlHost;

// "KxRecordingOptions" (object name "recordingOptions"): how the recordings panel and tool bars act
// on recordings. List operations go to the recorded-video list model; playing, pausing and stopping
// go to the session client and the recordings dialog.
class KxRecordingOptions : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isPlayingRecording READ isPlayingRecording NOTIFY isPlayingRecordingChanged)
    Q_PROPERTY(bool isPlaybackPaused READ isPlaybackPaused NOTIFY isPlaybackPausedChanged)

public:
    explicit KxRecordingOptions(QObject* parent = nullptr);

    bool isPlayingRecording() const { return m_playing; }
    bool isPlaybackPaused() const { return m_paused; }

signals:
    void isPlayingRecordingChanged();
    void isPlaybackPausedChanged();

public slots:
    void refreshList();
    void playCurrent();
    void stopRecording();
    void stopAndDisconnectPlayback();
    void recordSession();
    void gotoBeginning();
    void lastSection();
    void nextSection();
    void manageOnline();
    void renameCurrent();
    void removeSelected();
    void pausePlayback();
    void resumePlayback();
    void getRecordingsForSession(const QString& accessCode);

private slots:
    void SlotIsPlayingRecordingChanged(bool playing);
    void SlotConnectedChanged(bool connected);
    void SlotPlaybackResumed();
    void initializeViewerConnections();

private:
    IRecordedVideoList* list() const;
    void setPaused(bool paused);

    bool m_playing = false;
    bool m_paused = false;
    bool m_viewerConnected = false;
};

} // namespace KX
