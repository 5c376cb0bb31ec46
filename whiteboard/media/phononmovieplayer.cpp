/*
 * Plays one source through a Phonon media object, with sound connected at construction and the
 * picture only once someone asks for the video widget. Controls and queries go straight to the
 * media object, whose ticks and state changes come back as MoviePlayer signals.
 */
#include "whiteboard/media/phononmovieplayer.h"

#include <phonon/audiooutput.h>
#include <phonon/mediaobject.h>
#include <phonon/mediasource.h>
#include <phonon/path.h>
#include <phonon/seekslider.h>
#include <phonon/videowidget.h>

#include <QFileInfo>
#include <QUrl>

namespace KX {

PhononMoviePlayer::PhononMoviePlayer(QObject* parent)
    : MoviePlayer(parent)
    , m_media(new Phonon::MediaObject(this))
    , m_audio(new Phonon::AudioOutput(Phonon::VideoCategory, this))
{
    // Phonon sends no ticks until an interval is set.
    m_media->setTickInterval(kTickIntervalMs);
    Phonon::createPath(m_media, m_audio);
    connect(m_media, &Phonon::MediaObject::tick, this, &MoviePlayer::tick);
    // The casts between the two enums hold only while MoviePlayer::State keeps Phonon's order.
    connect(m_media, &Phonon::MediaObject::stateChanged, this, [this](Phonon::State now, Phonon::State before) {
        emit stateChanged(State(now), State(before));
    });
}

PhononMoviePlayer::~PhononMoviePlayer()
{
    // The widgets went with the panel that holds them, or go now.
    delete m_slider.data();
    // Both members are QPointers, null once a parent has deleted the widget, and deleting null
    // does nothing.
    delete m_video.data();
}

QWidget* PhononMoviePlayer::videoWidget()
{
    // Made on first request and again if the earlier widget was destroyed; a new widget shows
    // nothing until it has its own path.
    if (!m_video) {
        m_video = new Phonon::VideoWidget;
        Phonon::createPath(m_media, m_video);
    }
    return m_video;
}

QWidget* PhononMoviePlayer::seekSlider()
{
    if (!m_slider)
        m_slider = new Phonon::SeekSlider(m_media);
    return m_slider;
}

void PhononMoviePlayer::setSource(const QString& source)
{
    const QUrl url(source);
    // The existence check catches paths that parse as an address: "C:/a.mp4" has the scheme "c"
    // but is a file.
    if (url.scheme().isEmpty() || QFileInfo::exists(source))
        m_media->setCurrentSource(Phonon::MediaSource(QUrl::fromLocalFile(source)));
    else
        m_media->setCurrentSource(Phonon::MediaSource(url));
}

QString PhononMoviePlayer::sourceFileName() const { return m_media->currentSource().fileName(); }
void PhononMoviePlayer::play() { m_media->play(); }
void PhononMoviePlayer::pause() { m_media->pause(); }
void PhononMoviePlayer::stop() { m_media->stop(); }
void PhononMoviePlayer::seek(qint64 ms) { m_media->seek(ms); }
qint64 PhononMoviePlayer::currentTime() const { return m_media->currentTime(); }
MoviePlayer::State PhononMoviePlayer::state() const { return State(m_media->state()); }
QString PhononMoviePlayer::errorString() const { return m_media->errorString(); }

} // namespace KX
