// The voice agent's local sounds: notification sounds and ringer tones through Qt's audio output.
#include "voip/voip.h"

#include "voip/kx_soundiodevice.h"

#include <QAudioOutput>

int voip::FindOutputDevice(const QStringList& deviceNames, const QString& target)
{
    const bool primary = target.compare(QLatin1String("Primary Sound Driver"), Qt::CaseInsensitive) == 0;
    for (int i = 0; i < deviceNames.size(); ++i) {
        const QString& name = deviceNames.at(i);
        if (target.startsWith(name, Qt::CaseInsensitive)
            || (primary && name.compare(QLatin1String("default"), Qt::CaseInsensitive) == 0))
            return i;
    }
    return -1;
}

KX::HRESULT voip::PlaySound(QString sound, int volume, bool, bool speaker, int, int* result)
{
    return StartPlayback(speaker, result, [&] { return new Kx_SoundIodevice(sound, volume); });
}

KX::HRESULT voip::PlaySamples(const qint16* samples, qint64 count, bool speaker, int* result)
{
    return StartPlayback(speaker, result, [&] { return new Kx_SoundIodevice(samples, count); });
}

KX::HRESULT voip::StartPlayback(bool speaker, int* result, const std::function<Kx_SoundIodevice*()>& makeDevice)
{
    if (result)
        *result = 0;
    const QString target = speaker ? m_speaker.name : m_ringer.name;
    QStringList names;
    for (const QAudioDeviceInfo& info : qAsConst(m_outputDeviceInfos))
        names << info.deviceName();
    const int found = FindOutputDevice(names, target);
    if (found < 0)
        return KX::E_FAIL;
    const QAudioDeviceInfo device = m_outputDeviceInfos.at(found);
    QAudioFormat format;
    format.setSampleRate(GetSampleRate());
    format.setChannelCount(1);
    format.setSampleSize(16);
    format.setCodec(QStringLiteral("audio/pcm"));
    format.setByteOrder(QAudioFormat::LittleEndian);
    format.setSampleType(QAudioFormat::SignedInt);
    if (!device.isFormatSupported(format))
        return KX::E_FAIL;

    QMutexLocker lock(&m_soundLock);
    StopSound();
    m_soundOutput = new QAudioOutput(device, format, this);
    m_soundOnSpeaker = speaker;
    const int gain = speaker ? m_speaker.gain : m_ringer.gain;
    m_soundOutput->setVolume(qBound(0, gain, 99) / 99.0);
    // A late idle report of an output already replaced must not end the one that plays now.
    const quint64 generation = ++m_soundGeneration;
    connect(
        m_soundOutput, &QAudioOutput::stateChanged, this,
        [this, generation](QAudio::State state) {
            if (generation == m_soundGeneration)
                SlotFinishedPlaying(state);
        },
        Qt::QueuedConnection);
    m_soundDevice = makeDevice();
    m_soundDevice->open(QIODevice::ReadOnly);
    m_soundOutput->start(m_soundDevice);
    return KX::S_OK;
}

KX::HRESULT voip::StopSound(int)
{
    QMutexLocker lock(&m_soundLock);
    QAudioOutput* output = m_soundOutput;
    m_soundOutput = nullptr;
    if (output) {
        ++m_soundGeneration;
        output->disconnect(this);
        output->suspend();
        output->reset();
        output->stop();
        delete output;
        if (m_soundDevice) {
            m_soundDevice->close();
            delete m_soundDevice;
            m_soundDevice = nullptr;
        }
    }
    return KX::S_OK;
}

void voip::SlotFinishedPlaying(QAudio::State state)
{
    if (state == QAudio::IdleState)
        StopSound();
}
