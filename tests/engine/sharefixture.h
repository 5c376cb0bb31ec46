#pragma once

#include "engine/capture/displaycontext.h"
#include "tests/engine-capture/fakescreens.h"
#include "tests/support/isolatedhome.h"
#include "tests/support/ownxserver.h"

#include <QApplication>
#include <QMouseEvent>
#include <QtTest>

namespace ShareTest {

// Two 640 x 480 monitors side by side on one 1280 x 480 X screen: Xvfb offers no second monitor a
// Qt 5 client sees, so the capture engine's screen source stands in, and every part of sharing
// reads its screens from there.
struct TwoScreens : FakeScreens
{
    TwoScreens()
    {
        screens = {{QRect(0, 0, 640, 480)}, {QRect(640, 0, 640, 480)}};
        KX::DisplayContext::SetScreenSource(this);
    }
    ~TwoScreens() override { KX::DisplayContext::SetScreenSource(nullptr); }
};

// A pointer move with buttons held, delivered at once: QTest moves the real pointer, whose
// motion events arrive later.
inline void move(QWidget* widget, const QPoint& at, Qt::MouseButtons buttons = Qt::LeftButton,
                 Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent event(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, buttons, modifiers);
    QApplication::sendEvent(widget, &event);
}

inline void drag(QWidget* widget, const QPoint& from, const QPoint& to, Qt::MouseButton button = Qt::LeftButton,
                 Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::mousePress(widget, button, modifiers, from);
    move(widget, to, button, modifiers);
    QTest::mouseRelease(widget, button, modifiers, to);
}

inline void screenshot(QWidget* widget, const QString& name)
{
    if (!qEnvironmentVariableIsSet("KX_SCREENSHOT_DIR"))
        return;
    widget->grab().save(qEnvironmentVariable("KX_SCREENSHOT_DIR") + QLatin1Char('/') + name);
}

} // namespace ShareTest

// An X server and a home of the test's own: the region editor takes the keyboard focus and hides
// when it loses it, so no other suite's window may come between.
#define KX_SHARE_TEST_MAIN(TestObject)                                                                           \
    int main(int argc, char** argv)                                                                              \
    {                                                                                                            \
        KxTest::isolateHome();                                                                                   \
        OwnXServer display("1280x480x24");                                                                       \
        if (!display.IsRunning())                                                                                \
            return 1;                                                                                            \
        QApplication app(argc, argv);                                                                            \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                 \
        TestObject tc;                                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                               \
        return QTest::qExec(&tc, argc, argv);                                                                    \
    }
