/*
 * Turns RTTTL melodies and pairs of sine frequencies into sample buffers. The first
 * GetToneBuffer() call builds the whole set, and later calls return pointers to the same members;
 * the ring tone alone is compared with its setting and rebuilt when the text differs. A melody
 * passes through ParseRtttl() twice, once to size the buffer and once to fill it. The other tones
 * come from a two-tone oscillator that fills the sounding part of a zeroed buffer and leaves the
 * rest silent.
 */
#include "voip/cringer.h"

#include "core/services/settingsstore.h"

#include <QtMath>

#include <cstring>

const char* const CRinger::kDefaultRingTone = "RTTTL Ringer:d=16,o=5,b=350:a,b,a,b,a,b,a,4p,a,b,a,b,a,b,a,b,a";
// The order is the telephone keypad read row by row, four keys to a row. MakeDtmfBuffer() and
// ToneToKey() rely on it, so it must match kRows, kColumns and the order of the key tones.
const char CRinger::kKeys[17] = "123A456B789C*0#D";

namespace {

const QString kRingToneKey = QStringLiteral("custom_ringTone");

// Note frequencies of octave 9, in Hz: plain and sharp per letter a..g. "b#" is the c of the next
// octave, twice the c of this one.
const quint16 kNotes[14] = {28160, 29888, 31616, 33472, 16736, 17760, 18784,
                            19936, 21088, 22336, 22336, 23712, 25088, 26624};

const int kRows[4] = {697, 770, 852, 941};
const int kColumns[4] = {1209, 1336, 1477, 1633};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

CRinger::CRinger()
{
    // Reads the text only; synthesis waits for the first GetToneBuffer() call.
    m_ringText = settingsGetString(kRingToneKey, QLatin1String(kDefaultRingTone), true);
}

CRinger::~CRinger() = default;

bool CRinger::IsValidKey(char key)
{
    // The zero test is needed because strchr also finds the terminating zero, which would make key
    // 0 valid with index 16.
    return key != 0 && std::strchr(kKeys, key) != nullptr;
}

int CRinger::KeyIndex(char key)
{
    // An invalid key shares index 0 with '1', so a caller that must tell them apart checks
    // IsValidKey() first.
    if (!IsValidKey(key))
        return 0;
    return int(std::strchr(kKeys, key) - kKeys);
}

char CRinger::ToneToKey(ETone tone)
{
    return IsKeyTone(tone) ? kKeys[tone - 4] : 0;
}

int CRinger::NoteFrequency(char letter, bool sharp, int octave)
{
    if (letter < 'a' || letter > 'g')
        return 0;
    // Each octave down halves the frequency, which is one right shift: 'a' at octave 5 is 28160 >>
    // 4 = 1760 Hz.
    const int shift = 9 - octave;
    const int value = kNotes[2 * (letter - 'a') + (sharp ? 1 : 0)];
    return shift >= 0 ? value >> shift : value << -shift;
}

// Count and Render run the same arithmetic, so a target sized by a Count pass over the same text
// is exactly large enough for Render. Walk checks the text without producing or counting samples.
// The name before the first colon is skipped, and a text without a colon is malformed.
int CRinger::ParseRtttl(const QByteArray& text, qint16* target, ParseMode mode)
{
    const char* p = text.constData();
    const char* const end = p + text.size();
    while (p < end && *p != ':')
        ++p;
    if (p == end)
        return -1;
    ++p;
    int d = 4, o = 6, b = 63;
    // This is 240000 / 63 rounded down, the whole note at the default tempo, used when the
    // defaults section is empty ("name::notes").
    int wholeMs = 3809;
    if (p < end && *p == ':') {
        ++p;
    } else {
        for (;;) {
            if (p == end)
                return -1;
            if (*p == ':') {
                ++p;
                break;
            }
            if (*p == ',') {
                ++p;
                continue;
            }
            // Setting this bit lowers an ASCII letter, so "D=8" reads like "d=8".
            const char key = char(*p | 0x20);
            int maxDigits = 0;
            int* value = nullptr;
            if (key == 'd') {
                maxDigits = 2;
                value = &d;
            } else if (key == 'o') {
                maxDigits = 1;
                value = &o;
            } else if (key == 'b') {
                maxDigits = 3;
                value = &b;
            } else {
                return -1;
            }
            ++p;
            if (p == end || *p != '=')
                return -1;
            ++p;
            int n = 0, digits = 0;
            while (p < end && isDigit(*p)) {
                n = n * 10 + (*p - '0');
                ++p;
                if (++digits > maxDigits)
                    return -1;
            }
            if (digits == 0 || (p < end && *p != ',' && *p != ':'))
                return -1;
            *value = n;
        }
        // Zero passes the digit checks above and would divide by zero below.
        if (b <= 0)
            return -1;
        // A whole note is four beats of 60000 / b ms. At b=350 that is 685 ms, so a sixteenth
        // lasts 42 ms, or 336 samples.
        wholeMs = 240000 / b;
    }

    int total = 0;
    for (;;) {
        while (p < end && *p == ',')
            ++p;
        if (p == end)
            return mode == Walk ? 0 : total;
        int duration = d;
        if (*p >= '1' && *p <= '8') {
            duration = *p++ - '0';
            if (p < end && *p >= '1' && *p <= '8')
                duration = duration * 10 + (*p++ - '0');
            // A trailing number without a note is dropped, not rejected.
            if (p == end)
                return mode == Walk ? 0 : total;
        }
        const char letter = char(*p | 0x20);
        if (letter != 'p' && (letter < 'a' || letter > 'g'))
            return -1;
        ++p;
        bool sharp = false;
        if (letter != 'p' && p < end && *p == '#') {
            sharp = true;
            ++p;
        }
        // Only a default of d=0 gets here, since a duration written at the note has no zero digit.
        // It must be caught before the division.
        if (duration <= 0)
            return -1;
        int ms = wholeMs / duration;
        // The dot is accepted before the octave, as here, or after it, as below. With both, the
        // length grows twice: 100 ms becomes 150, then 225.
        if (p < end && *p == '.') {
            ms += ms / 2;
            ++p;
        }
        int octave = o;
        if (p < end && *p >= '1' && *p <= '8')
            octave = *p++ - '0';
        if (p < end && *p == '.') {
            ms += ms / 2;
            ++p;
        }
        // Anything else directly after a note must start the next one.
        if (p < end && *p != ',' && !isDigit(*p) && !std::strchr("abcdefgpABCDEFGP", *p))
            return -1;
        if (mode == Walk)
            continue;
        const int frequency = letter == 'p' ? 0 : NoteFrequency(letter, sharp, octave);
        const int n = ms > 0 ? ms * kRate / 1000 : 0;
        if (total + qint64(n) > kMaxRingSamples)
            return -1;
        if (mode == Render)
            RenderNote(frequency, ms, target + total);
        total += n;
    }
}

int CRinger::RenderNote(int frequency, int milliseconds, qint16* samples)
{
    if (milliseconds <= 0)
        return 0;
    // A note at or above half the sample rate would sound as a false, lower pitch: it is played
    // as many octaves down as it takes to be heard as the same note.
    while (frequency >= kRate / 2)
        frequency /= 2;
    const int n = milliseconds * kRate / 1000;
    // A pause has frequency 0, so the step is 0 and each sample comes out as silence.
    const double w = 2.0 * M_PI * frequency / kRate;
    for (int k = 0; k < n && samples; ++k)
        samples[k] = qint16(10000.0 * std::sin(w * k));
    return n;
}

bool CRinger::BuildRingTone(const QString& text, ToneBuffer* buffer, int pad)
{
    buffer->samples.clear();
    const QByteArray bytes = text.toLatin1();
    // An empty melody counts 0 and fails just like a malformed one. The buffer is already cleared,
    // so the previous melody cannot linger after a bad text.
    const int count = ParseRtttl(bytes, nullptr, Count);
    if (count <= 0)
        return false;
    // The padding stays zero behind the melody. BuildAll() passes kRate, which gives one second of
    // silence between repeats.
    buffer->samples.fill(0, count + pad);
    if (ParseRtttl(bytes, buffer->samples.data(), Render) <= 0) {
        buffer->samples.clear();
        return false;
    }
    return true;
}

void CRinger::InitOscillator(TwoToneOscillator* osc, double freq1, double freq2, double volume, int rate)
{
    const double w1 = 2.0 * M_PI * freq1 / rate;
    const double w2 = 2.0 * M_PI * freq2 / rate;
    // At volume 50 each tone peaks at 8000 and the two together at 16000. Volume 100 gives 32000,
    // which still fits 16 bits; much more would not.
    const double a = 160.0 * volume;
    osc->current1 = a * std::sin(w1);
    osc->previous1 = 0;
    osc->current2 = a * std::sin(w2);
    osc->previous2 = 0;
    // Each next sample is 2cos(w) times the current one minus the previous one, so after this
    // setup rendering needs no further sine calls.
    osc->factor1 = 2.0 * std::cos(w1);
    osc->factor2 = 2.0 * std::cos(w2);
}

void CRinger::RenderTwoTone(TwoToneOscillator* osc, int n, qint16* samples)
{
    // Works in pairs, letting previous and current swap roles without a copy. With an odd n the
    // last sample is left as it was.
    for (int i = 0; i + 1 < n; i += 2) {
        samples[i] = qint16(osc->previous1 + osc->previous2);
        samples[i + 1] = qint16(osc->current1 + osc->current2);
        osc->previous1 = osc->factor1 * osc->current1 - osc->previous1;
        osc->current1 = osc->factor1 * osc->previous1 - osc->current1;
        osc->previous2 = osc->factor2 * osc->current2 - osc->previous2;
        osc->current2 = osc->factor2 * osc->previous2 - osc->current2;
    }
}

void CRinger::MakeTwoToneBuffer(double freq1, double freq2, double volume, ToneBuffer* buffer, double onSeconds,
                                double offSeconds)
{
    const int on = int(kRate * onSeconds);
    buffer->samples.clear();
    buffer->samples.fill(0, on + int(kRate * offSeconds));
    TwoToneOscillator osc;
    InitOscillator(&osc, freq1, freq2, volume, kRate);
    RenderTwoTone(&osc, on, buffer->samples.data());
}

void CRinger::MakeDtmfBuffer(char key, ToneBuffer* buffer)
{
    const int i = KeyIndex(key);
    // Key '5' has index 5, so row 5 / 4 = 1 and column 5 % 4 = 1: 770 and 1336 Hz.
    MakeTwoToneBuffer(kRows[i / 4], kColumns[i % 4], 50, buffer, 0.2, 0.05);
}

void CRinger::BuildAll()
{
    BuildRingTone(m_ringText, &m_ring, kRate);
    MakeTwoToneBuffer(440, 480, 50, &m_ringBack, 2.0, 4.0);
    MakeTwoToneBuffer(480, 620, 50, &m_busy, 0.5, 0.5);
    MakeTwoToneBuffer(480, 620, 50, &m_fastBusy, 0.25, 0.25);
    for (int i = 0; i < 16; ++i)
        MakeDtmfBuffer(kKeys[i], &m_dtmf[size_t(i)]);
    m_built = true;
}

const ToneBuffer* CRinger::GetToneBuffer(ETone tone)
{
    if (!m_built)
        BuildAll();
    switch (tone) {
    case ToneRing: {
        // Read again at each request, so a changed melody is heard at the next ring. Rebuilding
        // replaces the samples inside m_ring, so data taken from it earlier must no longer be in
        // use.
        const QString text = settingsGetString(kRingToneKey, QLatin1String(kDefaultRingTone), false);
        if (text != m_ringText) {
            m_ringText = text;
            BuildRingTone(m_ringText, &m_ring, kRate);
        }
        return m_ring.count() > 0 ? &m_ring : nullptr;
    }
    case ToneRingBack:
        return &m_ringBack;
    case ToneBusy:
        return &m_busy;
    case ToneFastBusy:
        return &m_fastBusy;
    default: {
        const char key = ToneToKey(tone);
        return key ? &m_dtmf[size_t(KeyIndex(key))] : nullptr;
    }
    }
}

void CRinger::SlotRingThreadStart()
{
    // Clears the flag a former Stop() left set, so that StopRequested() starts out false for the
    // new ring.
    m_stop = false;
    ParseRtttl(m_ringText.toLatin1(), nullptr, Walk);
}
