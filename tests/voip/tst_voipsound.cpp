// Local sounds: the device a chosen name plays on, the reader that feeds the output.
#include "../support/isolatedhome.h"
#include "core/services/settingsstore.h"
#include "voip/kx_soundiodevice.h"
#include "voip/voip.h"

#include <QTemporaryDir>
#include <QtTest>

class TestVoipSound : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(settingsOpen(), KX::S_OK); }

    void outputDevice_data()
    {
        QTest::addColumn<QStringList>("devices");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("found");
        const QStringList list{"default", "alsa_output.usb-Headset", "alsa_output.pci-analog"};
        QTest::newRow("same name") << list << "alsa_output.pci-analog" << 2;
        // The comparison runs from the device to the target: a device fits when the wanted name
        // begins with the device's name, letter case aside.
        QTest::newRow("begins with it, any case") << list << "ALSA_OUTPUT.USB-headset (Analog Stereo)" << 1;
        // "alsa_output" would fit more closely, but the search takes the first hit in list order
        // and does not look for the longest.
        QTest::newRow("first fitting wins") << QStringList{"alsa", "alsa_output"} << "alsa_output.pci" << 0;
        QTest::newRow("primary driver is default") << list << "primary sound driver" << 0;
        QTest::newRow("unknown") << list << "HDMI" << -1;
        // Even "default" is not found in an empty list, so a caller has to expect -1 before the
        // first scan.
        QTest::newRow("empty list, as before a rescan") << QStringList() << "default" << -1;
    }

    void outputDevice()
    {
        QFETCH(QStringList, devices);
        QFETCH(QString, target);
        QFETCH(int, found);
        QCOMPARE(voip::FindOutputDevice(devices, target), found);
    }

    void readsInPieces()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("prompt.raw"));
        // 61350 is three full pieces of 16384 bytes and a rest of 12198, so the last read is a
        // short one.
        QByteArray bytes(61350, '\0');
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = char(i * 7);
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();

        QByteArray read;
        {
            // The inner block destroys this device before the second one opens the same path. At
            // 100 percent the bytes must come through unchanged.
            Kx_SoundIodevice device(path, 100);
            QVERIFY(device.open(QIODevice::ReadOnly));
            QCOMPARE(device.Length(), qint64(61350));
            QVector<qint64> pieces;
            // Larger than the whole file, so the size of the pieces is set by the device and not
            // by the caller.
            QByteArray buffer(100000, '\0');
            for (qint64 n; (n = device.read(buffer.data(), buffer.size())) > 0;) {
                pieces << n;
                read += buffer.left(int(n));
            }
            QCOMPARE(pieces, (QVector<qint64>{16384, 16384, 16384, 12198}));
            // After the last byte the device answers -1, not 0, so the end cannot be mistaken for
            // a pause.
            QCOMPARE(device.read(buffer.data(), buffer.size()), qint64(-1));
        }
        QCOMPARE(read, bytes);

        // The cache entry went with the device: a quieter second load is really quieter.
        Kx_SoundIodevice half(path, 50);
        QVERIFY(half.open(QIODevice::ReadOnly));
        QByteArray two(4, '\0');
        QCOMPARE(half.read(two.data(), 4), qint64(4));
        // Puts the sample together with the low byte first. The bytes are 0 and 7, which makes
        // 1792, so half volume must give 896.
        const qint16 first = qint16(quint8(bytes[0]) | quint8(bytes[1]) << 8);
        QCOMPARE(reinterpret_cast<const qint16*>(two.constData())[0], qint16(first / 2));

        // A path without a file can be constructed and asked for its length without being opened;
        // the answer is 0.
        Kx_SoundIodevice missing(dir.filePath(QStringLiteral("none.raw")), 100);
        QCOMPARE(missing.Length(), qint64(0));
    }
};

KX_TEST_MAIN_ISOLATED(TestVoipSound)
#include "tst_voipsound.moc"
