#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace KX {

// What a video item needs of a media player: one source, play, pause, stop and seek, its time and
// state, and the widgets that show the picture and the position. The Phonon player implements it;
// tests drive a recording one.
class MoviePlayer : public QObject
{
    Q_OBJECT

public:
    // Phonon's states, in its order.
    enum State { LoadingState, StoppedState, PlayingState, BufferingState, PausedState, ErrorState };
    Q_ENUM(State)

    using QObject::QObject;

    // A web address or a local file's path.
    virtual void setSource(const QString& source) = 0;
    // Empty until a source is set; a file source's path.
    virtual QString sourceFileName() const = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual void seek(qint64 ms) = 0;
    virtual qint64 currentTime() const = 0;
    virtual State state() const = 0;
    virtual QString errorString() const = 0;
    // Made once, owned by the caller's layout once taken.
    virtual QWidget* videoWidget() = 0;
    virtual QWidget* seekSlider() = 0;

signals:
    // About once a second while playing, with the media time in milliseconds.
    void tick(qint64 ms);
    void stateChanged(KX::MoviePlayer::State newState, KX::MoviePlayer::State oldState);
};

} // namespace KX
