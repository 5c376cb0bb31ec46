#include "core/desktop/soundsamples.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

QString writeSamples(const QTemporaryDir& dir, const QString& name, const QVector<qint16>& samples, int extraBytes = 0)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(reinterpret_cast<const char*>(samples.constData()), samples.size() * 2);
    file.write(QByteArray(extraBytes, '\x7f'));
    return path;
}

} // namespace

class TestSoundSamples : public QObject
{
    Q_OBJECT

private slots:
    void oddByteDropped();
    void volume_data();
    void volume();
    void sharedUntilLastUserFrees();
    void missingResource();
};

void TestSoundSamples::oddByteDropped()
{
    QTemporaryDir dir;
    const QString path = writeSamples(dir, "nine.raw", {1, 2, 3, 4}, 1);
    std::int64_t count = -1;
    const std::int16_t* samples = loadSoundSamples(path, &count, 100);
    QCOMPARE(count, std::int64_t(4));
    QCOMPARE(samples[3], std::int16_t(4));
    freeSoundSamples(path);
}

void TestSoundSamples::volume_data()
{
    QTest::addColumn<int>("volume");
    QTest::addColumn<int>("in");
    QTest::addColumn<int>("out");
    QTest::newRow("half of -3 truncates toward zero") << 50 << -3 << -1;
    QTest::newRow("half of 3") << 50 << 3 << 1;
    QTest::newRow("full") << 100 << -32768 << -32768;
    QTest::newRow("double clamps high") << 200 << 30000 << 32767;
    QTest::newRow("double clamps low") << 200 << -30000 << -32768;
    QTest::newRow("silent") << 0 << 12345 << 0;
}

void TestSoundSamples::volume()
{
    QFETCH(int, volume);
    QFETCH(int, in);
    QFETCH(int, out);
    QTemporaryDir dir;
    const QString path = writeSamples(dir, "one.raw", {qint16(in)});
    std::int64_t count = 0;
    const std::int16_t* samples = loadSoundSamples(path, &count, volume);
    QCOMPARE(count, std::int64_t(1));
    QCOMPARE(int(samples[0]), out);
    freeSoundSamples(path);
}

void TestSoundSamples::sharedUntilLastUserFrees()
{
    QTemporaryDir dir;
    const QString path = writeSamples(dir, "ring.raw", {100, -100});
    std::int64_t count = 0;
    const std::int16_t* first = loadSoundSamples(path, &count, 50);
    // The second user gets the same samples; its volume is not applied again.
    const std::int16_t* second = loadSoundSamples(path, &count, 100);
    QCOMPARE(first, second);
    QCOMPARE(second[0], std::int16_t(50));
    freeSoundSamples(path);
    // Still held by the other user: readable (ASan would catch a freed buffer).
    QCOMPARE(second[1], std::int16_t(-50));
    freeSoundSamples(path);
    freeSoundSamples(path);
    const std::int16_t* fresh = loadSoundSamples(path, &count, 100);
    QCOMPARE(fresh[0], std::int16_t(100));
    freeSoundSamples(path);
}

void TestSoundSamples::missingResource()
{
    std::int64_t count = 7;
    QCOMPARE(loadSoundSamples(":/Sounds/Resources/none.raw", &count, 100), nullptr);
    freeSoundSamples(":/Sounds/Resources/none.raw");
}

QTEST_GUILESS_MAIN(TestSoundSamples)
#include "tst_soundsamples.moc"
