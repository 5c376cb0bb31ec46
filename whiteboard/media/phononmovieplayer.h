#pragma once

#include "whiteboard/media/movieplayer.h"

#include <QPointer>

namespace Phonon {
class AudioOutput;
class MediaObject;
class SeekSlider;
class VideoWidget;
} // namespace Phonon

namespace KX {

// The video item's player on Phonon: a media object ticking every second, a video widget and an
// audio output of the video category on its paths, and a seek slider bound to it.
class PhononMoviePlayer : public MoviePlayer
{
    Q_OBJECT

public:
    static constexpr int kTickIntervalMs = 1000;

    explicit PhononMoviePlayer(QObject* parent = nullptr);
    ~PhononMoviePlayer() override;

    void setSource(const QString& source) override;
    QString sourceFileName() const override;
    void play() override;
    void pause() override;
    void stop() override;
    void seek(qint64 ms) override;
    qint64 currentTime() const override;
    State state() const override;
    QString errorString() const override;
    QWidget* videoWidget() override;
    QWidget* seekSlider() override;

private:
    Phonon::MediaObject* m_media;
    Phonon::AudioOutput* m_audio;
    QPointer<Phonon::VideoWidget> m_video;
    QPointer<Phonon::SeekSlider> m_slider;
};

} // namespace KX
