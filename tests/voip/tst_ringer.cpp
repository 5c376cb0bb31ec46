// The ringer's tones: the melody text, the pitch of notes and key tones, cadences, the thread.
#include "../support/isolatedhome.h"
#include "core/services/settingsstore.h"
#include "voip/cringerthread.h"

#include <QtMath>
#include <QtTest>

namespace {

// Frequency of a steady single tone from its upward zero crossings.
double measuredFrequency(const qint16* s, int n)
{
    // The first crossing only starts the measurement and is not counted, so crossings is the
    // number of whole periods between first and last. At 8000 samples a second, 22 periods over
    // 100 samples give 22 * 8000 / 100 = 1760 Hz.
    int first = -1, last = -1, crossings = 0;
    for (int i = 1; i < n; ++i) {
        if (s[i - 1] < 0 && s[i] >= 0) {
            if (first < 0)
                first = i;
            else
                ++crossings;
            last = i;
        }
    }
    // With fewer than two crossings first equals last, and the division would be by zero; 0 is
    // returned instead.
    return crossings > 0 ? crossings * double(CRinger::kRate) / (last - first) : 0.0;
}

// Runs the parser twice: Count gives the length without a buffer, then Render fills a buffer of
// just that size. Both passes must agree on the length, as Render is given no limit. A broken text
// counts as -1, which becomes an empty result.
QVector<qint16> render(const QByteArray& text)
{
    QVector<qint16> out(qMax(0, CRinger::ParseRtttl(text, nullptr, CRinger::Count)));
    if (!out.isEmpty())
        CRinger::ParseRtttl(text, out.data(), CRinger::Render);
    return out;
}

class Agent : public QObject
{
    Q_OBJECT
signals:
    void SignalRingThreadStart();
};

} // namespace

// Most checks need no sound device, because they compare sample counts and sample values. A length
// is milliseconds times 8, for 8000 samples a second.
class TestRinger : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(settingsOpen(), KX::S_OK); }

    // A whole note lasts 240000 / b milliseconds, and the duration number divides it. The parser
    // returns -1 for a text it rejects, but 0 for a valid one without notes, and callers have to
    // keep these apart.
    void melodyLength_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("samples");
        // 16 notes of 685/16 = 42 ms, one 4p of 171 ms.
        QTest::newRow("built-in") << QByteArray(CRinger::kDefaultRingTone) << (16 * 42 + 171) * 8;
        // Divisions drop the fraction: 240000 / 63 = 3809, and a quarter of that is 952 ms.
        QTest::newRow("empty header: d=4 o=6 b=63") << QByteArray("x::c") << 952 * 8;
        QTest::newRow("dotted") << QByteArray("x:d=8,o=5,b=120:c#.6") << 375 * 8;
        // A dot counts both before and after the octave, and each adds half of the length so far:
        // 500, then 750, then 1125 ms.
        QTest::newRow("double dot") << QByteArray("x:d=4,o=5,b=120:c.6.") << 1125 * 8;
        // The 8 belongs to the b before it and not to the c after it, so this is three quarter
        // notes of 500 ms.
        QTest::newRow("no commas; a digit after a note is its octave") << QByteArray("x:d=4,o=5,b=120:ab8c") << 1500 * 8;
        QTest::newRow("upper case, empty entries") << QByteArray("x:D=4,,B=120:A,,P") << 1000 * 8;
        // A duration with no note after it adds nothing and is no error.
        QTest::newRow("trailing duration") << QByteArray("x:d=4,o=5,b=120:a,8") << 500 * 8;
        QTest::newRow("empty note list") << QByteArray("x:d=4,o=5,b=100:") << 0;
        QTest::newRow("no second colon") << QByteArray("x:d=4,o=5,b=100") << -1;
        QTest::newRow("blank in header") << QByteArray("x:d=4, o=5,b=100:a") << -1;
        QTest::newRow("no colon") << QByteArray("just a name") << -1;
        QTest::newRow("unknown key") << QByteArray("x:q=4:a") << -1;
        QTest::newRow("too many digits") << QByteArray("x:d=123:a") << -1;
        QTest::newRow("beat zero") << QByteArray("x:b=0:a") << -1;
        QTest::newRow("duration zero") << QByteArray("x:d=0:a") << -1;
        QTest::newRow("blank in notes") << QByteArray("x::a, b") << -1;
        QTest::newRow("nine as duration") << QByteArray("x::9a") << -1;
        QTest::newRow("sharp pause") << QByteArray("x::p#") << -1;
        // At one beat a minute a single whole note already lasts four minutes.
        QTest::newRow("longer than a minute") << QByteArray("x:b=1:1a,1a,1a,1a,1a") << -1;
    }

    void melodyLength()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, samples);
        QCOMPARE(CRinger::ParseRtttl(text, nullptr, CRinger::Count), samples);
    }

    // Long whole notes so the crossing count is exact to far better than 1 %.
    void notePitch_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<double>("hz");
        QTest::newRow("a5") << QByteArray("x:d=1,o=5,b=60:a") << 1760.0;
        QTest::newRow("b5") << QByteArray("x:d=1,o=5,b=60:b") << 1976.0;
        QTest::newRow("c6") << QByteArray("x:d=1,o=6,b=60:c") << 2092.0;
        // The sharp carries over into the next octave, so this must equal the c6 row above.
        QTest::newRow("b#5 is the c above") << QByteArray("x:d=1,o=5,b=60:b#") << 2092.0;
        // The octave written after the note wins over the o=4 of the header.
        QTest::newRow("c#6 from the note's own octave") << QByteArray("x:d=1,o=4,b=60:c#6") << 2220.0;
        QTest::newRow("a4") << QByteArray("x:d=1,o=4,b=60:a") << 880.0;
        QTest::newRow("d#6") << QByteArray("x:d=1,o=6,b=60:d#") << 2492.0;
        // Above half the 8000 samples/s a note would alias (a7 as 960 Hz): it sounds octaves lower.
        QTest::newRow("a7 an octave down") << QByteArray("x:d=1,o=7,b=60:a") << 3520.0;
        // Halved until it fits below 4000 Hz: 8368, then 4184, which is still too high, then 2092.
        QTest::newRow("c8 two octaves down") << QByteArray("x:d=1,o=8,b=60:c") << 2092.0;
    }

    void notePitch()
    {
        QFETCH(QByteArray, text);
        QFETCH(double, hz);
        const QVector<qint16> s = render(text);
        // A whole note at b=60 lasts 4000 ms, which is long enough for the 1 % limit below.
        QCOMPARE(s.size(), 4000 * 8);
        const double f = measuredFrequency(s.constData(), s.size());
        QVERIFY2(qAbs(f - hz) <= hz * 0.01, qPrintable(QStringLiteral("%1 Hz, wanted %2").arg(f).arg(hz)));
        QCOMPARE(s[0], qint16(0));
        QVERIFY(*std::max_element(s.begin(), s.end()) <= 10000);
    }

    void builtInMelody()
    {
        const QVector<qint16> s = render(CRinger::kDefaultRingTone);
        // a and b alternate; the seventh note is followed by a silent 4p.
        const int note = 42 * 8;
        // A note here has only 336 samples, about 74 periods, so the limit is wider than in
        // notePitch. The two notes lie about 12 % apart, so 3 % still tells them apart.
        QVERIFY(qAbs(measuredFrequency(s.constData(), note) - 1760) < 1760 * 0.03);
        QVERIFY(qAbs(measuredFrequency(s.constData() + note, note) - 1976) < 1976 * 0.03);
        const auto pause = s.mid(7 * note, 171 * 8);
        QVERIFY(std::all_of(pause.begin(), pause.end(), [](qint16 v) { return v == 0; }));
        // Looks a few samples into the next note, because a tone begins at zero and its very first
        // sample would look like silence.
        QVERIFY(s[7 * note + 171 * 8 + 10] != 0);
    }

    void cadences_data()
    {
        // On and off are counted in samples: ring-back is 2 s of tone and 4 s of silence, busy is
        // half a second of each, and a key is 200 ms of tone and 50 ms of silence.
        QTest::addColumn<int>("tone");
        QTest::addColumn<int>("on");
        QTest::addColumn<int>("off");
        QTest::addColumn<double>("f1");
        QTest::addColumn<double>("f2");
        QTest::newRow("ring-back") << int(ToneRingBack) << 16000 << 32000 << 440.0 << 480.0;
        QTest::newRow("busy") << int(ToneBusy) << 4000 << 4000 << 480.0 << 620.0;
        QTest::newRow("fast busy") << int(ToneFastBusy) << 2000 << 2000 << 480.0 << 620.0;
        QTest::newRow("1") << int(ToneDtmf1) << 1600 << 400 << 697.0 << 1209.0;
        QTest::newRow("#") << int(ToneDtmfPound) << 1600 << 400 << 941.0 << 1477.0;
        QTest::newRow("0") << int(ToneDtmf0) << 1600 << 400 << 941.0 << 1336.0;
        QTest::newRow("D") << int(ToneDtmfD) << 1600 << 400 << 941.0 << 1633.0;
        QTest::newRow("B") << int(ToneDtmfB) << 1600 << 400 << 770.0 << 1633.0;
    }

    // Every sample is 8000 (sin kw1 + sin kw2) for the named pair: the pitch is exact.
    void cadences()
    {
        QFETCH(int, tone);
        QFETCH(int, on);
        QFETCH(int, off);
        QFETCH(double, f1);
        QFETCH(double, f2);
        CRinger ringer;
        const ToneBuffer* b = ringer.GetToneBuffer(ETone(tone));
        QVERIFY(b);
        QCOMPARE(b->count(), on + off);
        for (int k = 0; k < on; ++k) {
            const double want = 8000 * (std::sin(2 * M_PI * f1 * k / 8000) + std::sin(2 * M_PI * f2 * k / 8000));
            // Leaves room for the rounding to whole sample values, but not for a wrong pitch or a
            // shifted start.
            if (qAbs(b->samples[k] - want) > 2)
                QFAIL(qPrintable(QStringLiteral("sample %1: %2, wanted %3").arg(k).arg(b->samples[k]).arg(want)));
        }
        // The silence is part of the buffer, so playing it end to end repeats the cadence by
        // itself.
        QVERIFY(std::all_of(b->samples.begin() + on, b->samples.end(), [](qint16 v) { return v == 0; }));
        QCOMPARE(ringer.GetToneBuffer(ETone(tone)), b); // built once, lent out again
    }

    void keys()
    {
        QCOMPARE(CRinger::ToneToKey(ToneDtmfStar), '*');
        QCOMPARE(CRinger::ToneToKey(ToneDtmfD), 'D');
        QCOMPARE(CRinger::ToneToKey(ToneBusy), '\0');
        QCOMPARE(CRinger::KeyIndex('#'), 14);
        QCOMPARE(CRinger::KeyIndex('x'), 0);
        QVERIFY(!CRinger::IsValidKey('\0'));
        // Walk only checks the text and needs no buffer: 0 means valid, not empty. The next text
        // fails on the blank in its header.
        QCOMPARE(CRinger::ParseRtttl(CRinger::kDefaultRingTone, nullptr, CRinger::Walk), 0);
        QCOMPARE(CRinger::ParseRtttl("x:d=4, o=5:a", nullptr, CRinger::Walk), -1);
        CRinger ringer;
        QVERIFY(!ringer.GetToneBuffer(ToneNone));
        // Values below and beyond the known tones must give null rather than be used as an index.
        QVERIFY(!ringer.GetToneBuffer(ETone(-2)));
        QVERIFY(!ringer.GetToneBuffer(ETone(20)));
    }

    void ringToneFollowsTheSetting()
    {
        const QString key = QStringLiteral("custom_ringTone");
        // Storing a value first makes sure there is something to remove, so the ringer starts with
        // no ring tone set.
        settingsSetValue(key, QString());
        settingsRemove(key);
        CRinger ringer;
        // The fallback passed here is empty, so the built-in text found does not come from this
        // call.
        QCOMPARE(settingsGetString(key, QString(), false), QLatin1String(CRinger::kDefaultRingTone));
        const ToneBuffer* first = ringer.GetToneBuffer(ToneRing);
        QVERIFY(first);
        QCOMPARE(first->count(), (16 * 42 + 171) * 8 + 8000); // then a second of silence
        QCOMPARE(ringer.GetToneBuffer(ToneRing)->count(), first->count());

        settingsSetValue(key, QStringLiteral("x:d=4,o=5,b=120:a"));
        const ToneBuffer* changed = ringer.GetToneBuffer(ToneRing);
        QVERIFY(changed);
        // The same ringer picks up the new text at the next request: one quarter note of 500 ms is
        // 4000 samples, plus the second of silence.
        QCOMPARE(changed->count(), 500 * 8 + 8000);

        // A broken text gives no ring at all (no fall-back); other tones are unaffected.
        settingsSetValue(key, QStringLiteral("x:d=4,o=5,b=100"));
        QVERIFY(!ringer.GetToneBuffer(ToneRing));
        QVERIFY(ringer.GetToneBuffer(ToneBusy));
        settingsRemove(key);
    }

    void threadPublishesAndStops()
    {
        Agent agent;
        // Declared after the agent, so the thread is destroyed first and does not outlive the
        // object whose signal it listens to.
        auto thread = std::make_unique<CRingerThread>(&agent);
        QVERIFY(!thread->GetToneBuffer(ToneBusy)); // nothing before the thread runs
        thread->StartRinger();
        // Asked for without waiting, so StartRinger may return only once the ringer can be reached
        // from this thread.
        QVERIFY(thread->GetToneBuffer(ToneBusy));
        QCOMPARE(thread->objectName(), QStringLiteral("QThread: CRingerThread"));
        QVERIFY(thread->Ringer()->thread() == thread.get());
        thread->Stop();
        // Stop takes effect at once from the calling thread. It does not wait for the ringer's
        // event loop, which could be busy playing.
        QVERIFY(thread->Ringer()->StopRequested());
        emit agent.SignalRingThreadStart(); // reaches the ringer on its own thread
        // The start signal crosses to the ringer's thread and clears the stop request there, so
        // the change has to be waited for.
        QTRY_VERIFY(!thread->Ringer()->StopRequested());
        thread->StopRinger();
        // StopRinger must have waited for the thread to end, as this is checked straight after it.
        QVERIFY(thread->isFinished());
    }
};

KX_TEST_MAIN_ISOLATED(TestRinger)
#include "tst_ringer.moc"
