#include "engine/capture/captureconfig.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <vector>

using namespace KX;

namespace {

class RecordingObserver : public IWindowObserver
{
public:
    QStringList calls;
    void OnWindowHidden(std::uint32_t w) override { calls << QStringLiteral("hidden %1").arg(w); }
    void OnWindowShared(std::uint32_t w) override { calls << QStringLiteral("shared %1").arg(w); }
    void OnWindowUnhidden(std::uint32_t w) override { calls << QStringLiteral("unhidden %1").arg(w); }
    void OnWindowHiddenAdded(std::uint32_t w) override { calls << QStringLiteral("hidden added %1").arg(w); }
};

void Collect(std::uint32_t id, void* user)
{
    static_cast<std::vector<std::uint32_t>*>(user)->push_back(id);
}

} // namespace

class TestCaptureConfig : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void codingParameters_data();
    void codingParameters();
    void colourDepthChange();
    void regionKeys();
    void idSetsAndObserver();
    void assignHidesOwnApplication();
    void settingsRoundTrip();
    void emptySettingsKeepDefaults();
    void sharedAcrossThreads();
};

void TestCaptureConfig::defaults()
{
    CaptureConfig config;
    QCOMPARE(config.GetEffectiveQuality(), 4);
    QCOMPARE(config.GetQualityMask(), 14);
    QCOMPARE(config.GetPevPalette(), -1);
    QCOMPARE(config.GetColorDepth(), 24);
    QVERIFY(config.GetUseDriver() && config.GetShareDesktop() && config.GetOutline() && config.GetPinned());
    QCOMPARE(config.GetScreenID(), -1);
    QCOMPARE(config.CheckRegions(), E_FAIL);
    bool shared = false;
    QCOMPARE(config.IsAnythingShared(shared), S_FALSE);
    QVERIFY(shared);
}

void TestCaptureConfig::codingParameters_data()
{
    QTest::addColumn<bool>("usePev");
    QTest::addColumn<bool>("useDriver");
    QTest::addColumn<int>("screenDepth");
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("quality");
    QTest::addColumn<bool>("forcedLow");
    // quality, max, min, colour depth, palette, PEV bits, channel bits, levels
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("mask 0 normalises to 4") << false << true << 24 << 0 << 8 << false
                                            << QList<int>{4, 8, 1, 16, -1, 24, 8, 2};
    QTest::newRow("1 not in mask 14") << false << true << 24 << 14 << 1 << false
                                      << QList<int>{4, 8, 1, 16, -1, 24, 8, 2};
    QTest::newRow("mask 8 only") << false << true << 32 << 8 << 2 << false << QList<int>{8, 8, 1, 24, -1, 24, 8, 2};
    QTest::newRow("depth 15 no driver") << false << false << 15 << 15 << 4 << false
                                        << QList<int>{1, 1, 4, 4, -1, 24, 8, 2};
    QTest::newRow("depth 32 high") << false << true << 32 << 15 << 8 << false << QList<int>{8, 8, 1, 24, -1, 24, 8, 2};
    QTest::newRow("depth 32 medium") << false << true << 32 << 15 << 2 << false
                                     << QList<int>{2, 8, 1, 8, -1, 24, 8, 2};
    QTest::newRow("depth 16 caps at good") << false << true << 16 << 15 << 8 << false
                                           << QList<int>{4, 4, 1, 16, -1, 24, 8, 2};
    QTest::newRow("no driver lifts low") << false << false << 24 << 15 << 1 << false
                                         << QList<int>{4, 8, 4, 16, -1, 24, 8, 2};
    QTest::newRow("pev good") << true << true << 24 << 15 << 4 << false << QList<int>{4, 8, 1, 24, -1, 16, 5, 7};
    QTest::newRow("pev high") << true << true << 24 << 15 << 8 << false << QList<int>{8, 8, 1, 24, -1, 24, 8, 0};
    QTest::newRow("pev medium") << true << true << 24 << 15 << 2 << false << QList<int>{2, 8, 1, 24, 0, 24, 8, 0};
    QTest::newRow("pev low") << true << true << 24 << 15 << 1 << false << QList<int>{1, 8, 1, 24, 3, 24, 8, 0};
    QTest::newRow("pev forced low") << true << true << 24 << 15 << 8 << true << QList<int>{1, 8, 1, 24, 3, 24, 8, 0};
}

void TestCaptureConfig::codingParameters()
{
    QFETCH(bool, usePev);
    QFETCH(bool, useDriver);
    QFETCH(int, screenDepth);
    QFETCH(int, mask);
    QFETCH(int, quality);
    QFETCH(bool, forcedLow);
    QFETCH(QList<int>, expected);
    CaptureConfig config;
    config.SetUseDriver(useDriver);
    config.SetScreenDepth(std::uint32_t(screenDepth));
    config.SetQualityMask(mask);
    config.SetUsePev(usePev);
    config.SetQuality(quality);
    config.SetForcedLow(forcedLow);
    QCOMPARE(config.GetEffectiveQuality(), expected[0]);
    QCOMPARE(config.GetMaxQuality(), expected[1]);
    QCOMPARE(config.GetMinQuality(), expected[2]);
    QCOMPARE(config.GetColorDepth(), expected[3]);
    QCOMPARE(config.GetPevPalette(), expected[4]);
    QCOMPARE(config.GetPevBitsPerPixel(), expected[5]);
    QCOMPARE(config.GetPevChannelBits(), expected[6]);
    QCOMPARE(config.GetPevLevels(), expected[7]);
    const CaptureConfig::Coding coding = config.GetCoding();
    QCOMPARE(coding.effectiveQuality, expected[0]);
    QCOMPARE(coding.pevPalette, expected[4]);
}

void TestCaptureConfig::colourDepthChange()
{
    CaptureConfig config;
    config.SetFormatChanged(false);
    QCOMPARE(config.SetColorDepth(config.GetColorDepth()), S_FALSE);
    QVERIFY(!config.GetFormatChanged());
    config.SetQuality(4); // 24 -> 16 bits
    QVERIFY(config.GetFormatChanged());
}

void TestCaptureConfig::regionKeys()
{
    CaptureConfig config;
    const QRect rect(QPoint(10, 20), QPoint(109, 69));
    QCOMPARE(CaptureConfig::RectKey(rect), QStringLiteral("10,20,100,50"));
    QCOMPARE(CaptureConfig::RectFromKey(QStringLiteral("10,20,100,50")), rect);
    QCOMPARE(CaptureConfig::RectFromKey(QStringLiteral("x,20,100,50")).left(), 0);
    config.AddRegion(rect);
    config.AddRegion(rect);
    config.AddMask(QRect(-5, -6, 7, 8));
    CaptureConfig::KeySet keys;
    config.GetRegions(keys);
    QCOMPARE(keys.size(), std::size_t(1));
    config.GetMasks(keys);
    QCOMPARE(*keys.begin(), QStringLiteral("-5,-6,7,8"));
    QCOMPARE(config.CheckRegions(), S_OK);
    config.RemoveRegion(QRect(10, 20, 100, 49));
    config.GetRegions(keys);
    QCOMPARE(keys.size(), std::size_t(1));
    config.RemoveRegion(rect);
    config.RemoveMask(QRect(-5, -6, 7, 8));
    QCOMPARE(config.CheckRegions(), E_FAIL);
}

void TestCaptureConfig::idSetsAndObserver()
{
    CaptureConfig config;
    RecordingObserver observer;
    QCOMPARE(config.SetObserver(&observer), S_OK);
    QCOMPARE(config.SetObserver(&observer), S_FALSE);
    config.SetWindowHidden(5, false);
    config.SetWindowHidden(5, true);
    config.SetWindowUnhidden(5, true);
    config.SetWindowUnhidden(6, false);
    QCOMPARE(observer.calls, (QStringList{QStringLiteral("shared 5"), QStringLiteral("hidden 5"),
                                          QStringLiteral("unhidden 5"), QStringLiteral("hidden added 6")}));
    bool flag = false;
    config.IsWindowShared(5, flag);
    QVERIFY(flag);
    config.IsWindowHidden(6, flag);
    QVERIFY(flag);
    QVERIFY(config.IsWindowExcluded(7));
    config.ShareApplication(0);
    QVERIFY(!config.IsWindowExcluded(7));
    QVERIFY(config.IsWindowExcluded(6));

    config.ShareApplication(30);
    config.ShareApplication(10);
    std::vector<std::uint32_t> seen;
    QCOMPARE(config.EnumSharedApplications(Collect, &seen), S_OK);
    QCOMPARE(seen, (std::vector<std::uint32_t>{0, 10, 30}));
    QCOMPARE(config.EnumHiddenWindows(nullptr, &seen), E_FAIL);
    config.UnshareApplication(10);
    QVERIFY(config.IsApplicationNotShared(10));
    QVERIFY(!config.IsApplicationNotHidden(10));
    config.SetShareDesktop(false);
    QVERIFY(config.GetShareSetChanged());
    QVERIFY(!config.IsNothingSelected());
    config.ClearSharedItems();
    QVERIFY(config.IsNothingSelected());
    bool shared = true;
    QCOMPARE(config.IsAnythingShared(shared), S_FALSE);
    QVERIFY(!shared);
    config.SetObserver(nullptr);
}

void TestCaptureConfig::assignHidesOwnApplication()
{
    CaptureConfig source;
    source.ShowApplication(source.OwnApplicationId());
    source.AddRegion(QRect(1, 2, 3, 4));
    source.SetQuality(8);
    source.SetForcedLow(true);
    CaptureConfig copy(source);
    QVERIFY(!copy.IsApplicationNotHidden(source.OwnApplicationId()));
    QCOMPARE(copy.GetEffectiveQuality(), 8); // forced low is not copied
    QCOMPARE(copy.CheckRegions(), S_OK);
    const CaptureConfig& self = copy;
    copy = self;
    QCOMPARE(copy.CheckRegions(), S_OK);
}

void TestCaptureConfig::settingsRoundTrip()
{
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("capture.ini")), QSettings::IniFormat);
    CaptureConfig saved;
    saved.SetOutline(false);
    saved.SetClipboard(false);
    saved.SetAutoRecord(true);
    saved.SetAllowRecord(true);
    saved.SetPinned(false);
    saved.SetQualityMask(15);
    saved.SetQuality(1);
    saved.SetUsePev(true);
    saved.SetUseJp2k(true);
    saved.SetUseDriver(false);
    saved.SetShareDesktop(false);
    saved.SetScreenID(2);
    QCOMPARE(saved.SaveSettings(settings), S_OK);
    QCOMPARE(settings.value(QStringLiteral("HideMe")).toBool(), false);

    CaptureConfig loaded;
    QCOMPARE(loaded.LoadSettings(settings), S_OK);
    QVERIFY(!loaded.GetOutline() && !loaded.GetClipboard() && loaded.GetAutoRecord() && loaded.GetAllowRecord());
    QVERIFY(!loaded.GetPinned() && loaded.GetUsePev() && loaded.GetUseJp2k() && !loaded.GetUseDriver());
    QVERIFY(!loaded.GetShareDesktop());
    QCOMPARE(loaded.GetScreenID(), 2);
    QCOMPARE(loaded.GetQualityMask(), 15);
    QCOMPARE(loaded.GetEffectiveQuality(), 1);
    QCOMPARE(loaded.GetPevPalette(), 3);
}

void TestCaptureConfig::emptySettingsKeepDefaults()
{
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("empty.ini")), QSettings::IniFormat);
    CaptureConfig config;
    config.ShowApplication(config.OwnApplicationId());
    QCOMPARE(config.LoadSettings(settings), S_OK);
    QCOMPARE(config.GetEffectiveQuality(), 4);
    QCOMPARE(config.GetQualityMask(), 14);
    QVERIFY(config.GetOutline() && config.GetUseDriver() && !config.GetUsePev());
    QVERIFY(!config.IsApplicationNotHidden(config.OwnApplicationId()));
}

// The GUI thread changes the configuration while the capture thread reads it (run under TSan too).
void TestCaptureConfig::sharedAcrossThreads()
{
    CaptureConfig config;
    config.SetUsePev(true);
    std::atomic<bool> stop{false};
    std::atomic<int> badRows{0};
    QThread* reader = QThread::create([&] {
        while (!stop) {
            const CaptureConfig::Coding coding = config.GetCoding();
            // A snapshot is always one row of the table, never a mix.
            if (coding.effectiveQuality == 4 && coding.pevChannelBits != 5)
                ++badRows;
            CaptureConfig::KeySet keys;
            config.GetRegions(keys);
        }
    });
    reader->start();
    for (int i = 0; i < 2000; ++i) {
        config.SetQuality(i % 2 ? 4 : 8);
        config.AddRegion(QRect(i, 0, 1, 1));
    }
    stop = true;
    reader->wait();
    delete reader;
    QCOMPARE(badRows.load(), 0);
}

QTEST_APPLESS_MAIN(TestCaptureConfig)
#include "tst_captureconfig.moc"
