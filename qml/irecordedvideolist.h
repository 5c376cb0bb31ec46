#pragma once

#include <QString>

namespace KX {

// The recorded-video list model's actions, as the recording options object forwards them from the
// views.
class IRecordedVideoList
{
public:
    virtual ~IRecordedVideoList() = default;

    virtual void refreshList() = 0;
    virtual void playCurrent() = 0;
    virtual void stopRecording() = 0;
    virtual void stopAndDisconnectPlayback() = 0;
    virtual void recordSession() = 0;
    virtual void gotoBeginning() = 0;
    virtual void lastSection() = 0;
    virtual void nextSection() = 0;
    virtual void manageOnline() = 0;
    virtual void renameCurrent() = 0;
    virtual void removeSelected() = 0;
    virtual void getRecordingsForSession(const QString& accessCode) = 0;
    virtual void setRecordingStopped(bool stopped) = 0;
};

} // namespace KX
