#pragma once

#include "voip/voiptypes.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVector>

#include <array>
#include <atomic>

// One synthesized tone: a single period of its cadence (sound, then silence), signed 16-bit mono
// samples at 8000 per second.
struct ToneBuffer
{
    QVector<qint16> samples;
    int count() const { return samples.size(); }
};

// Recursive sine generator for two tones at once.
struct TwoToneOscillator
{
    double current1 = 0, previous1 = 0, current2 = 0, previous2 = 0, factor1 = 0, factor2 = 0;
};

// Synthesizes every locally played tone: the ring melody (RTTTL text from `custom_ringTone`),
// ring-back, busy, fast busy and the sixteen DTMF keys. Buffers are built once, on the thread that
// first asks, and lent out; they stay valid until the ringer goes (the ring tone until it is rebuilt).
class CRinger : public QObject
{
    Q_OBJECT

public:
    enum ParseMode { Count, Render, Walk };
    static constexpr int kRate = 8000;
    // Longest melody accepted: a minute of sound.
    static constexpr int kMaxRingSamples = 60 * kRate;
    static const char* const kDefaultRingTone;

    CRinger();
    ~CRinger() override;

    const ToneBuffer* GetToneBuffer(ETone tone);
    void Stop() { m_stop = true; }
    bool StopRequested() const { return m_stop.load(); }

    static bool IsValidKey(char key);
    static int KeyIndex(char key);
    static char ToneToKey(ETone tone);
    static bool IsKeyTone(ETone tone) { return tone >= 4 && tone < 20; }

    // Samples produced (Count, Render), 0 for Walk, -1 for a malformed text or one too long.
    static int ParseRtttl(const QByteArray& text, qint16* target, ParseMode mode);
    // Frequency in Hz of a note letter at an octave; `sharp` for the # column. 0 for a pause.
    static int NoteFrequency(char letter, bool sharp, int octave);
    static int RenderNote(int frequency, int milliseconds, qint16* samples);
    static bool BuildRingTone(const QString& text, ToneBuffer* buffer, int pad);
    static void InitOscillator(TwoToneOscillator* osc, double freq1, double freq2, double volume, int rate);
    static void RenderTwoTone(TwoToneOscillator* osc, int n, qint16* samples);
    static void MakeTwoToneBuffer(double freq1, double freq2, double volume, ToneBuffer* buffer, double onSeconds,
                                  double offSeconds);
    static void MakeDtmfBuffer(char key, ToneBuffer* buffer);

public slots:
    void SlotRingThreadStart();

private:
    void BuildAll();

    static const char kKeys[17];
    QString m_ringText;
    std::array<ToneBuffer, 16> m_dtmf;
    ToneBuffer m_ring, m_ringBack, m_busy, m_fastBusy;
    bool m_built = false;
    std::atomic<bool> m_stop{false};
};
