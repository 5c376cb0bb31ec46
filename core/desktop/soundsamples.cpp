/*
 * Loads raw 16-bit samples once per name and shares them through a cache that counts users.
 * loadSoundSamples adds a user on each successful call, and freeSoundSamples drops the entry with
 * the last one. One mutex covers both, including the file read, so a second thread waits for the
 * samples instead of reading the file again.
 */
#include "core/desktop/soundsamples.h"

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

constexpr int kFullVolume = 100;

struct Entry {
    QVector<std::int16_t> samples;
    int users = 0;
};

// The ringer's thread and the main thread both load sounds.
QMutex& cacheMutex()
{
    static QMutex mutex;
    return mutex;
}

QHash<QString, Entry>& cache()
{
    static QHash<QString, Entry> entries;
    return entries;
}

QVector<std::int16_t> readSamples(QFile& file)
{
    // An odd last byte is dropped: 5 bytes give 2 samples.
    const qint64 count = file.size() / 2;
    QVector<std::int16_t> samples(static_cast<int>(count));
    const QByteArray bytes = file.read(count * 2);
    if (bytes.size() != count * 2)
        return {};
    std::memcpy(samples.data(), bytes.constData(), static_cast<size_t>(bytes.size()));
    return samples;
}

void applyVolume(QVector<std::int16_t>& samples, int volume)
{
    const double factor = static_cast<double>(volume) / kFullVolume;
    for (std::int16_t& s : samples) {
        const double scaled = std::trunc(factor * s);
        // At volume 200 a sample of 20000 scales to 40000 and is held at 32767.
        s = static_cast<std::int16_t>(std::clamp(scaled, double(std::numeric_limits<std::int16_t>::min()),
                                                 double(std::numeric_limits<std::int16_t>::max())));
    }
}

} // namespace

const std::int16_t* loadSoundSamples(const QString& name, std::int64_t* count, int volume)
{
    QMutexLocker lock(&cacheMutex());
    auto it = cache().find(name);
    if (it == cache().end()) {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly))
            return nullptr;
        Entry entry;
        entry.samples = readSamples(file);
        // Scaling happens once, when the name enters the cache; a load of a cached name shares
        // those samples whatever volume it passes.
        if (volume != kFullVolume)
            applyVolume(entry.samples, volume);
        it = cache().insert(name, entry);
    }
    ++it->users;
    *count = it->samples.size();
    // Points into the vector's own heap buffer, so it stays valid when the hash grows and moves
    // its entries.
    return it->samples.constData();
}

void freeSoundSamples(const QString& name)
{
    QMutexLocker lock(&cacheMutex());
    auto it = cache().find(name);
    if (it == cache().end())
        return;
    if (--it->users <= 0)
        cache().erase(it);
}
