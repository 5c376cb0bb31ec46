#pragma once

#include "whiteboard/media/movieplayer.h"

#include <QObject>

class QAction;
class QFile;

namespace KX {

class Movie;
class WbYoutubeDownloader;

// Carries the player's, the panel's and the downloader's signals to the video item. State changes,
// the delivered file and the three actions arrive queued, after the event that caused them.
class MovieBridgeObject : public QObject
{
    Q_OBJECT

public:
    MovieBridgeObject(MoviePlayer* player, QAction* play, QAction* pause, QAction* stop, WbYoutubeDownloader* downloader,
                      Movie* movie);

public slots:
    void tick(qint64 time);
    void stateChanged(KX::MoviePlayer::State newState, KX::MoviePlayer::State oldState);
    void SlotDownloadAborted();
    void SlotVideoReady() {}
    void SlotProgress(qreal percent);
    void SlotSetCurrentSource(QFile* file);
    void play();
    void pause();
    void stop();

private:
    Movie* m_movie;
};

} // namespace KX
