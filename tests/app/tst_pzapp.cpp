/*
 * Drives one live application object through its public calls and checks the signals, return codes
 * and stored settings that come out. main builds that object once with a fake device watch, and
 * the slots reach it through g_app and the captured callback g_deviceChanged. Qt Test runs the
 * slots in the order they are declared and they share this one object, so what a slot leaves
 * behind is what the next one meets. That is why the slots that change the primary decision or the
 * language set it back as their last step.
 */
#include "app/alwaysshowwindow.h"
#include "app/applescript.h"
#include "app/kxmac.h"
#include "app/launchname.h"
#include "app/pzapp.h"

#include "platform/audiodevicewatch.h"

#include "core/services/settingsstore.h"

#include "tests/support/isolatedhome.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

#include <thread>

using namespace KX;

namespace {

// Hands the test the watcher's callback.
struct FakeDeviceWatch : Platform::AudioDeviceWatch
{
    // Not owned. The target must outlive the watch, which is why main passes the address of a
    // global.
    std::function<void()>* out;
    explicit FakeDeviceWatch(std::function<void()>* o) : out(o) {}
    bool Start(std::function<void()> changed) override
    {
        *out = std::move(changed);
        return true;
    }
};

// Empty until the application starts its watch. Calling it before that would throw
// std::bad_function_call.
std::function<void()> g_deviceChanged;
pzApp* g_app = nullptr;

} // namespace

class TestPzApp : public QObject
{
    Q_OBJECT

private slots:
    void deviceBurstGivesOneSignal();
    void closeEventAsksTheMainWindow();
    void mainWindowAndHotKeys();
    void currentLanguageLoadsNothing();
    void missingLanguageCreatesNoFolder();
    void documents_data();
    void documents();
    void idleTimeMovesWithInput();
    void alwaysShow();
    void scriptsReportFailure();
};

void TestPzApp::deviceBurstGivesOneSignal()
{
    // Three changes come 75 ms apart (300 / 4), well inside the settle time, so each one has to
    // restart the wait for the burst to give a single signal.
    constexpr int kSettleMs = 300;
    g_app->SetDeviceSettleMs(kSettleMs);
    QSignalSpy spy(g_app, &pzApp::SignalMediaDeviceChanged);
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 3; ++i) {
        // From another thread, as the sound server's callbacks come.
        std::thread([] { g_deviceChanged(); }).join();
        QTest::qWait(kSettleMs / 4);
    }
    // The loop also waits after its last change, so that quarter is taken off again: about 225 ms
    // on the clock gives a last change at 150 ms. The signal may then come no earlier than 150 +
    // 300 - 20 = 430 ms.
    const qint64 lastChange = clock.elapsed() - kSettleMs / 4;
    QVERIFY(spy.wait(5000));
    QVERIFY(clock.elapsed() >= lastChange + kSettleMs - 20);
    // One more settle time, so that a late second signal would still be counted.
    QTest::qWait(kSettleMs);
    QCOMPARE(spy.count(), 1);
}

void TestPzApp::closeEventAsksTheMainWindow()
{
    QSignalSpy exitSpy(g_app, &pzApp::SignalPz4Exit);
    QSignalSpy quitSpy(g_app, &QCoreApplication::aboutToQuit);
    QCloseEvent close;
    // sendEvent delivers within the call, so the counts can be read at once. A new event starts
    // out accepted; the handler has to ignore it for the check below to pass.
    QCoreApplication::sendEvent(g_app, &close);
    QCOMPARE(exitSpy.count(), 1);
    QVERIFY(!close.isAccepted());
    QCOMPARE(quitSpy.count(), 0);
}

void TestPzApp::mainWindowAndHotKeys()
{
    QSignalSpy initialised(g_app, &pzApp::SignalPz4Initialized);
    // A null window is answered with E_FAIL, yet the initialised signal still goes out once.
    // Nothing is stored, so the clear that follows has nothing to do and says S_FALSE.
    QCOMPARE(g_app->SetMainWindow(nullptr), E_FAIL);
    QCOMPARE(initialised.count(), 1);
    QCOMPARE(g_app->ClearMainWindow(), S_FALSE);
    // A second instance installs no global hot keys.
    DecidePrimaryInstance(false);
    QWidget window;
    QCOMPARE(g_app->SetMainWindow(&window), S_OK);
    QVERIFY(!g_app->HotKeys());
    QCOMPARE(g_app->styleSheet(), QStringLiteral("QLineEdit:disabled { background: lightgray; }"));
    // The window lives on this function's stack, so the application must let go of it before the
    // function returns.
    QCOMPARE(g_app->ClearMainWindow(), S_OK);
    DecidePrimaryInstance(true);
}

void TestPzApp::currentLanguageLoadsNothing()
{
    QCOMPARE(pzApp::GetLanguage(), QStringLiteral("en"));
    // main stored "en" before it built the application, so this asks for the language already in
    // use. It must succeed and leave the stored preference alone.
    QVERIFY(g_app->LoadTranslation(QStringLiteral("en")));
    QCOMPARE(settingsGetString(QStringLiteral("pref_translation"), QString(), false), QStringLiteral("en"));
}

void TestPzApp::missingLanguageCreatesNoFolder()
{
    QTemporaryDir install;
    QVERIFY(QDir(install.path()).mkpath(QStringLiteral("bin")));
    // The program paths follow from the binary's place: with <install>/bin/panoptix the
    // translations belong in <install>/share/panoptix/translations. Looking for a language there
    // must not create that folder.
    SetProgramPaths(install.filePath(QStringLiteral("bin/panoptix")));
    QVERIFY(!g_app->LoadTranslation(QStringLiteral("xx")));
    QVERIFY(!QFileInfo::exists(install.filePath(QStringLiteral("share/panoptix/translations"))));
    g_app->LoadTranslation(QStringLiteral("en"));
}

void TestPzApp::documents_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("dialled");
    // Static because the rows hold paths into this folder and are run after this function has
    // returned.
    static QTemporaryDir folder;
    auto document = [](const QString& relative) {
        const QString path = folder.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        return path;
    };
    const QString board = document(QStringLiteral("Board.KXD"));
    const QString other = document(QStringLiteral("a.kxd"));
    // Each ü takes two bytes in UTF-8, so one name has 200 bytes and stays below the usual limit
    // of 255 for a single name, while the three together make a path of more than 600 bytes.
    const QString deep = QString(100, QChar(0x00fc));
    const QString longPath = document(deep + QLatin1Char('/') + deep + QLatin1Char('/') + deep + QStringLiteral(".kxd"));
    QTest::newRow("link") << QStringList{"panoptix://123?v-"} << QStringList{"panoptix:123"};
    QTest::newRow("document") << QStringList{board} << QStringList{board};
    QTest::newRow("long document") << QStringList{longPath} << QStringList{longPath};
    // A dotted address is dialled as one number: 1·16777216 + 2·65536 + 3·256 + 4 = 16909060.
    QTest::newRow("all of them") << QStringList{"1.2.3.4", other} << QStringList{"panoptix:16909060", other};
    QTest::newRow("configuration refused") << QStringList{"panoptix:c=dataip|1.2.3.4"} << QStringList{};
    QTest::newRow("profile refused") << QStringList{"user-foo-host-wrf"} << QStringList{};
    // Only an existing document named by its full path opens; any other text holding ".kxd" is
    // read as a link and refused.
    QTest::newRow("link holding .kxd") << QStringList{"panoptix:123.kxd?x"} << QStringList{};
    QTest::newRow("missing document") << QStringList{folder.filePath(QStringLiteral("gone.kxd"))} << QStringList{};
    QTest::newRow("relative document") << QStringList{"a.kxd"} << QStringList{};
    QTest::newRow("folder named .kxd") << QStringList{folder.path() + QStringLiteral("/") + deep + QStringLiteral("/..")}
                                       << QStringList{};
}

void TestPzApp::documents()
{
    QFETCH(QStringList, texts);
    QSignalSpy spy(KxMac::Instance(), &KxMac::SignalBrowserDial);
    KxMac::Instance()->OpenDocuments(texts);
    QStringList dialled;
    for (const auto& call : spy)
        dialled << call.first().toString();
    QTEST(dialled, "dialled");
    // Checked after every row: the refused configuration text must not have stored its address
    // either.
    QVERIFY(!settingsGetValue(QStringLiteral("custom_dataIp"), QVariant(), false).isValid());
}

void TestPzApp::idleTimeMovesWithInput()
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("xdotool is not installed");
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), {"mousemove", "5", "5"}), 0);
    // Idle time counts whole seconds. It has to reach 1 first, or the 0 expected after the second
    // move would prove nothing.
    QTRY_VERIFY_WITH_TIMEOUT(KxMac::IdleSeconds() >= 1, 5000);
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), {"mousemove", "40", "40"}), 0);
    QTRY_COMPARE_WITH_TIMEOUT(KxMac::IdleSeconds(), 0u, 2000);
    QCOMPARE(KxMac::GetSystemMemoryInfo(), QStringLiteral("Info Not Available"));
}

void TestPzApp::alwaysShow()
{
    QWidget window;
    auto* keeper = new MacAlwaysShowWindow(&window);
    window.show();
    keeper->SetAlwaysShow(&window, true);
    QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Changing the flags of a visible Qt window hides it, so the keeper has to show it again.
    QVERIFY(window.isVisible());
    keeper->SetAlwaysShow(&window, false);
    QVERIFY(!window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!keeper->AlwaysShow());
}

void TestPzApp::scriptsReportFailure()
{
    // No script tools here: every step says so instead of answering success.
    KX::QuickScript script(QStringLiteral("pz5"), QStringLiteral("audioControlPanel"), QStringLiteral("tell"));
    QCOMPARE(script.PrepareOwnText(), E_FAIL);
    QCOMPARE(script.Run({QString()}), E_FAIL);
    QVERIFY(script.Result().isEmpty());
    QString name;
    QCOMPARE(script.SubroutineName(&name), 0);
}

int main(int argc, char** argv)
{
    // The home must be isolated before the settings open, or the test would work on the user's own
    // file. The language has to be stored before the application is built.
    KxTest::isolateHome();
    settingsOpen();
    settingsSetValue(QStringLiteral("pref_translation"), QStringLiteral("en"));
    pzApp app(argc, argv, std::make_unique<FakeDeviceWatch>(&g_deviceChanged));
    g_app = &app;
    TestPzApp test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pzapp.moc"
