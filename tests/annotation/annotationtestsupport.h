#pragma once

#include "annotation/annotationtoolbar.h"
#include "annotation/cannotationengine.h"
#include "annotation/whiteboard.h"

#include "tests/annotation/twoscreendisplay.h"
#include "tests/support/isolatedhome.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace AnnotationTest {

// The nested two-screen server draws in software: on a loaded machine a full-screen window can take
// seconds to be shown, far beyond QtTest's default wait.
constexpr int kExposeMs = 30000;

// The main window's side of the overlay, as far as the tests need it: a settings store of its own,
// a record of the windows it was asked to include, and a capture cycle that grabs every screen.
class GrabbingHost : public QObject, public CAnnotationEngine
{
    Q_OBJECT

public:
    explicit GrabbingHost(const QString& settingsFile)
        : m_settings(settingsFile, QSettings::IniFormat)
    {
    }

    bool includeWindowInCapture(WId window, bool include) override
    {
        included.append({window, include});
        return true;
    }
    QSettings* settings() override { return &m_settings; }

    void serve(AnnotationToolbar* toolbar)
    {
        connect(toolbar, &AnnotationToolbar::SignalCaptureRequest, this, &GrabbingHost::SlotCaptureRequest);
        connect(this, &GrabbingHost::SignalCaptureConfirm, toolbar, &AnnotationToolbar::SlotCaptureConfirm,
                Qt::QueuedConnection);
    }

    QList<QPair<WId, bool>> included;
    int requests = 0;
    bool answers = true;

signals:
    void SignalCaptureConfirm(const AnnotateScreenCaptureHash& screenShots);

public slots:
    void SlotCaptureRequest()
    {
        ++requests;
        if (!answers)
            return;
        // No compositor here: the server hides our windows before it answers a later grab on
        // the same connection, so the next pass of the event loop is late enough.
        QTimer::singleShot(0, this, [this] {
            AnnotateScreenCaptureHash pictures;
            const QList<QScreen*> screens = QGuiApplication::screens();
            for (int i = 0; i < screens.size(); ++i)
                pictures.insert(i, screens.at(i)->grabWindow(0));
            emit SignalCaptureConfirm(pictures);
        });
    }

private:
    QSettings m_settings;
};

// Mouse input as a canvas's shape maker sees it, with the buttons held during a drag.
inline void send(QWidget* target, QEvent::Type type, const QPoint& at, Qt::MouseButton button,
                 Qt::MouseButtons held)
{
    QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

inline void press(QWidget* target, const QPoint& at, Qt::MouseButton button = Qt::LeftButton)
{
    send(target, QEvent::MouseButtonPress, at, button, button);
}

inline void moveTo(QWidget* target, const QPoint& at, Qt::MouseButtons held = Qt::LeftButton)
{
    send(target, QEvent::MouseMove, at, Qt::NoButton, held);
}

inline void release(QWidget* target, const QPoint& at, Qt::MouseButton button = Qt::LeftButton)
{
    send(target, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
}

// A press, moves in a few steps and a release; the queued completion has run afterwards.
inline void drag(QWidget* target, const QPoint& from, const QPoint& to)
{
    constexpr int kSteps = 4;
    press(target, from);
    for (int i = 1; i <= kSteps; ++i)
        moveTo(target, from + (to - from) * i / kSteps);
    release(target, to);
    QCoreApplication::processEvents();
}

// Runs `act` once on the widget `find` names when it is up: modal dialogs and menus run nested
// event loops, so the test answers them from a timer.
template <typename T>
void whenUp(std::function<QWidget*()> find, std::function<void(T*)> act)
{
    constexpr int kPollMs = 10;
    auto* timer = new QTimer;
    timer->setInterval(kPollMs);
    QObject::connect(timer, &QTimer::timeout, [timer, find, act] {
        auto* widget = qobject_cast<T*>(find());
        if (!widget || !widget->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        act(widget);
    });
    timer->start();
}

template <typename T>
void whenModal(std::function<void(T*)> act)
{
    whenUp<T>(&QApplication::activeModalWidget, std::move(act));
}

inline void whenPopup(std::function<void(QMenu*)> act)
{
    whenUp<QMenu>(&QApplication::activePopupWidget, std::move(act));
}

// The whole desktop as the X server shows it, screens side by side.
inline QImage desktop()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    QImage whole(QGuiApplication::primaryScreen()->virtualGeometry().size(), QImage::Format_RGB32);
    whole.fill(Qt::black);
    QPainter painter(&whole);
    for (QScreen* screen : screens) {
        painter.drawPixmap(screen->geometry().topLeft(), screen->grabWindow(0));
    }
    return whole;
}

inline void screenshot(const QImage& image, const QString& name)
{
    if (!qEnvironmentVariableIsSet("KX_SCREENSHOT_DIR"))
        return;
    QVERIFY(image.save(qEnvironmentVariable("KX_SCREENSHOT_DIR") + QLatin1Char('/') + name));
}

} // namespace AnnotationTest

// A home and two screens with a window manager of the test's own: the overlay shows full-screen
// windows and takes the focus, so no other suite's window may come between.
#define KX_ANNOTATION_TEST_MAIN(TestObject)                                                                      \
    int main(int argc, char** argv)                                                                              \
    {                                                                                                            \
        KxTest::isolateHome();                                                                                   \
        TwoScreenDisplay display;                                                                                \
        if (!display.IsRunning())                                                                                \
            return 1;                                                                                            \
        QApplication app(argc, argv);                                                                            \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                 \
        TestObject tc;                                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                               \
        return QTest::qExec(&tc, argc, argv);                                                                    \
    }
