/*
 * Serves 16-bit samples as a byte stream; length and position count bytes, twice the number of
 * samples.
 */
#include "voip/kx_soundiodevice.h"

#include "core/desktop/soundsamples.h"

#include <cstring>

Kx_SoundIodevice::Kx_SoundIodevice(const qint16* samples, qint64 count)
    : m_length(samples && count > 0 ? 2 * count : 0)
    , m_samples(samples)
{
}

Kx_SoundIodevice::Kx_SoundIodevice(const QString& sound, int volume)
    : m_soundName(sound)
{
    std::int64_t count = 0;
    m_samples = loadSoundSamples(sound, &count, volume);
    m_loaded = m_samples != nullptr;
    m_length = m_samples ? 2 * count : 0;
}

Kx_SoundIodevice::~Kx_SoundIodevice()
{
    // Dropped so that the next playback loads the resource again at its own volume.
    if (m_loaded)
        freeSoundSamples(m_soundName);
}

qint64 Kx_SoundIodevice::readData(char* data, qint64 maxSize)
{
    // Reports the end of the data, at once for an empty device.
    if (m_position >= m_length)
        return -1;
    // With 20000 bytes and a large maxSize, the first read gives 16384 and the second 3616.
    const qint64 n = qMin(qMin(maxSize, kMaxRead), m_length - m_position);
    std::memcpy(data, reinterpret_cast<const char*>(m_samples) + m_position, size_t(n));
    m_position += n;
    return n;
}

qint64 Kx_SoundIodevice::writeData(const char*, qint64)
{
    return 0;
}
