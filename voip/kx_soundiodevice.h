#pragma once

#include <QIODevice>
#include <QString>

// Feeds a sample buffer in memory to an audio output, read-only, at most 16384 bytes per read.
// Either borrows the caller's buffer or loads a sound resource through the shared sample cache.
class Kx_SoundIodevice : public QIODevice
{
    Q_OBJECT

public:
    static constexpr qint64 kMaxRead = 16384;

    // Borrows the samples; they must outlive the device.
    Kx_SoundIodevice(const qint16* samples, qint64 count);
    // Loads the resource scaled by volume percent; a sound that cannot be read leaves it empty.
    Kx_SoundIodevice(const QString& sound, int volume);
    ~Kx_SoundIodevice() override;

    qint64 Length() const { return m_length; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    QString m_soundName;
    qint64 m_length = 0;
    const qint16* m_samples = nullptr;
    qint64 m_position = 0;
    bool m_loaded = false;
};
