/*
 * Forwards signals from the player, the downloader and the panel's actions to one Movie, so the
 * sources need not know the item. The constructor makes the connections, and the slots hand the
 * calls on without keeping state. Player ticks, download progress and aborts reach the item inside
 * the emitting call, while the rest waits for the event loop.
 */
#include "whiteboard/media/moviebridgeobject.h"

#include "whiteboard/media/movie.h"
#include "whiteboard/media/wbyoutubedownloader.h"

#include <QAction>

namespace KX {

// The movie pointer is used unchecked in the slots, so this object must not outlive the item.
// Movie declares its bridge after the player and the downloader, which makes it go before them
// when the members are destroyed.
MovieBridgeObject::MovieBridgeObject(MoviePlayer* player, QAction* play, QAction* pause, QAction* stop,
                                     WbYoutubeDownloader* downloader, Movie* movie)
    : m_movie(movie)
{
    connect(player, &MoviePlayer::tick, this, &MovieBridgeObject::tick);
    connect(player, &MoviePlayer::stateChanged, this, &MovieBridgeObject::stateChanged, Qt::QueuedConnection);
    connect(downloader, &WbYoutubeDownloader::SignalDownloadAborted, this, &MovieBridgeObject::SlotDownloadAborted);
    connect(downloader, &WbYoutubeDownloader::SignalReadyForPlayback, this, &MovieBridgeObject::SlotVideoReady);
    connect(downloader, &WbYoutubeDownloader::SignalProgress, this, &MovieBridgeObject::SlotProgress);
    // Progress is direct but the file is queued: when the downloader delivers the source and then
    // reports 100 percent, the item sees the 100 first and the file afterwards.
    connect(downloader, &WbYoutubeDownloader::SignalSetCurrentSource, this, &MovieBridgeObject::SlotSetCurrentSource,
            Qt::QueuedConnection);
    connect(play, &QAction::triggered, this, &MovieBridgeObject::play, Qt::QueuedConnection);
    connect(pause, &QAction::triggered, this, &MovieBridgeObject::pause, Qt::QueuedConnection);
    connect(stop, &QAction::triggered, this, &MovieBridgeObject::stop, Qt::QueuedConnection);
}

void MovieBridgeObject::tick(qint64 time) { m_movie->updateTime(time); }
void MovieBridgeObject::stateChanged(MoviePlayer::State newState, MoviePlayer::State) { m_movie->mediaStateChanged(newState); }
void MovieBridgeObject::SlotDownloadAborted() { m_movie->downloadAborted(); }
void MovieBridgeObject::SlotProgress(qreal percent) { m_movie->setDownloadProgress(percent); }
void MovieBridgeObject::SlotSetCurrentSource(QFile* file) { m_movie->setDownloadedFile(file); }
void MovieBridgeObject::play() { m_movie->play(); }
void MovieBridgeObject::pause() { m_movie->pause(); }
void MovieBridgeObject::stop() { m_movie->stop(); }

} // namespace KX
