#pragma once

// What every main-window suite's process needs: an isolated home, an application object whose
// audio-device watch stays quiet, and the state store stopped at the end.
#include "app/pzapp.h"
#include "platform/audiodevicewatch.h"
#include "server/xps.h"
#include "session/kxstateengine.h"

#include "core/services/settingsstore.h"

#include "tests/support/boxanswerer.h"
#include "tests/support/isolatedhome.h"

#include <QtTest>

#include <functional>
#include <memory>

namespace KxTest {

struct QuietDeviceWatch : Platform::AudioDeviceWatch
{
    bool Start(std::function<void()>) override { return true; }
};

// The application object of the running suite; the windows under test are its children.
inline pzApp*& pz4App()
{
    static pzApp* app = nullptr;
    return app;
}

// Deletes the server client and stops the state store the windows started.
inline void stopPz4Services()
{
    delete Xps::Instance();
    KxStateEngine* state = KxStateEngine::Instance();
    state->quit();
    state->wait();
    delete state;
}

// With KX_SCREENSHOT_DIR set, the widget as shown goes there under the given file name.
inline void screenshot(QWidget* widget, const QString& name)
{
    if (!qEnvironmentVariableIsSet("KX_SCREENSHOT_DIR"))
        return;
    QVERIFY(widget->grab().save(qEnvironmentVariable("KX_SCREENSHOT_DIR") + QLatin1Char('/') + name));
}

// The same after the view's next frames, which draw a change just made; without a picture to take
// there is nothing to wait for.
inline void screenshotSettled(QWidget* widget, const QString& name)
{
    if (!qEnvironmentVariableIsSet("KX_SCREENSHOT_DIR"))
        return;
    QTest::qWait(300);
    screenshot(widget, name);
}

template <typename Suite>
int runPz4Suite(int argc, char** argv)
{
    isolateHome();
    settingsOpen();
    settingsSetValue(QStringLiteral("pref_translation"), QStringLiteral("en"));
    pzApp app(argc, argv, std::make_unique<QuietDeviceWatch>());
    pz4App() = &app;
    closeStartupConnectivityBoxes();
    Suite suite;
    const int status = QTest::qExec(&suite, argc, argv);
    settingsClose();
    pz4App() = nullptr;
    return status;
}

} // namespace KxTest
