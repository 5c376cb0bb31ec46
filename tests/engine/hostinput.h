/*
 * Carries out text commands that imitate mouse and keyboard input and report what the desktop
 * shows. Run gets a command split into words, hands an answer, if there is one, to the event
 * callback as a line and puts the outcome in *hr. Input for the viewer is built as Qt events and
 * delivered to the widget directly, while the two log windows collect what reaches them as
 * ordinary windows. Those windows exist only after their commands have run; until then their
 * reports carry no entries.
 */
#pragma once

// The remote-control commands of the engine host: on the controlling end they put mouse and key
// events on the viewer, on the presenting end a test window notes what reaches its display.
#include "engine/ipanoptix.h"
#include "engine/viewer/kxviewer.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QtTest>

#include <functional>
#include <memory>

// Notes every key that is not a modifier by itself, and the text typed.
class KeyLog : public QLineEdit
{
public:
    KeyLog()
    {
        setWindowFlags(Qt::FramelessWindowHint);
        setGeometry(0, 0, 300, 100);
    }
    QStringList keys;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // A modifier pressed by itself arrives as its own key event; skipping it leaves one entry,
        // "Ctrl+C", for that combination. The keypad bit is masked out, so a 5 from the keypad
        // reads "5" and not "Num+5".
        const int key = event->key();
        if (key != Qt::Key_Shift && key != Qt::Key_Control && key != Qt::Key_Alt && key != Qt::Key_Meta
            && key != Qt::Key_AltGr && key != Qt::Key_Super_L)
            keys << QKeySequence(int(event->modifiers() & ~Qt::KeypadModifier) | key).toString();
        // The base class inserts the character; without this call the text that "typed" reports
        // would stay empty.
        QLineEdit::keyPressEvent(event);
    }
};

// Covers the whole desktop and notes where each button press lands, in desktop coordinates.
class ClickLog : public QWidget
{
public:
    ClickLog()
    {
        // Bypassing the window manager keeps it from moving or framing the window, so the geometry
        // set below is the one it gets.
        setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
        setGeometry(QGuiApplication::primaryScreen()->geometry());
    }
    QStringList clicks;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        // Qt's default double-click handler calls this one too, so a double click leaves two
        // entries.
        clicks << QStringLiteral("%1,%2").arg(event->globalPos().x()).arg(event->globalPos().y());
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(235, 235, 225));
        painter.setPen(QColor(180, 180, 170));
        for (int x = 0; x < width(); x += 20)
            painter.drawLine(x, 0, x, height());
        for (int y = 0; y < height(); y += 20)
            painter.drawLine(0, y, width(), y);
    }
};

// The screen as it is with the pointer drawn in (an X server's grab leaves the pointer out).
inline QImage ScreenWithPointer()
{
    QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    // The tip is in desktop coordinates but is used as a position in the picture, which fits when
    // the primary screen begins at 0,0. With the pointer at 100,50 the left edge of the arrow runs
    // down to 100,67.
    const QPointF tip = QCursor::pos();
    QPainterPath arrow;
    arrow.moveTo(tip);
    arrow.lineTo(tip + QPointF(0, 17));
    arrow.lineTo(tip + QPointF(4, 13));
    arrow.lineTo(tip + QPointF(7, 19));
    arrow.lineTo(tip + QPointF(10, 18));
    arrow.lineTo(tip + QPointF(7, 12));
    arrow.lineTo(tip + QPointF(13, 12));
    arrow.closeSubpath();
    QPainter painter(&screen);
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(Qt::black);
    painter.drawPath(arrow);
    return screen;
}

// Keeps the log windows alive between calls of Run, so a later "keys" or "clicks" reads the window
// that an earlier command opened.
class HostInput
{
public:
    using Event = std::function<void(const QString&)>;

    // True when `w` was one of these commands; *hr is its result.
    bool Run(const QStringList& w, IPanoptix* engine, QWidget* viewer, const Event& event, KX::HRESULT* hr)
    {
        const QString& c = w.value(0);
        // Base 0 takes the base from the prefix: "0x10" is 16, "10" is 10 and "010" is 8. A
        // missing or malformed word gives 0.
        const auto num = [&w](int i) { return w.value(i).toInt(nullptr, 0); };
        *hr = KX::S_OK;
        if (c == "enablecontrol") {
            *hr = engine->EnableRemoteControl();
        } else if (c == "autoremote") {
            *hr = engine->SetAutoRemote(w.value(1) == QLatin1String("1"));
        } else if (c == "testwindow") {
            // Running the command again replaces the window, and the new one starts with empty
            // logs. Keys from the window system go to the active window, so the result waits for
            // activation and is E_FAIL if that doesn't come.
            m_log = std::make_unique<KeyLog>();
            m_log->show();
            m_log->activateWindow();
            m_log->setFocus();
            *hr = QTest::qWaitForWindowActive(m_log.get()) ? KX::S_OK : KX::E_FAIL;
        } else if (c == "typed") {
            event(QStringLiteral("Typed ") + (m_log ? m_log->text() : QString()));
        } else if (c == "keys") {
            event(QStringLiteral("Keys ") + (m_log ? m_log->keys.join(QLatin1Char(' ')) : QString()));
        } else if (c == "clearkeys") {
            if (m_log) {
                m_log->keys.clear();
                m_log->clear();
            }
        } else if (c == "clickwindow") {
            m_clicks = std::make_unique<ClickLog>();
            m_clicks->show();
            *hr = QTest::qWaitForWindowExposed(m_clicks.get()) ? KX::S_OK : KX::E_FAIL;
        } else if (c == "clicks") {
            event(QStringLiteral("Clicks ") + (m_clicks ? m_clicks->clicks.join(QLatin1Char(' ')) : QString()));
        } else if (c == "grabscreen") {
            *hr = ScreenWithPointer().save(w.value(1), "PNG") ? KX::S_OK : KX::E_FAIL;
        } else if (c == "remotecursor") {
            // Where the presenter's pointer is shown on this viewer, in the presenter's picture.
            auto* shown = qobject_cast<KX::KxViewer*>(viewer);
            // The cast gives null for a null viewer and for a widget of another class; the
            // substitute rectangle then leads to "RemoteCursor none", just as when no pointer is
            // shown.
            const QRect at = shown ? shown->RemoteCursor() : QRect(KX::KxViewer::kNoCursor, 0, 0, 0);
            event(at.left() == KX::KxViewer::kNoCursor
                      ? QStringLiteral("RemoteCursor none")
                      : QStringLiteral("RemoteCursor %1 %2")
                            .arg(at.left() + KX::KxViewer::kCursorHotSpot)
                            .arg(at.top() + KX::KxViewer::kCursorHotSpot));
        } else if (c == "pointer") {
            const QPoint at = QCursor::pos();
            event(QStringLiteral("Pointer %1 %2").arg(at.x()).arg(at.y()));
        } else if (c == "modifiers") {
            // Asks the window system for the present state; keyboardModifiers() would only reflect
            // the events this process has received.
            event(QStringLiteral("Modifiers %1").arg(int(QGuiApplication::queryKeyboardModifiers())));
        } else if (c == "setclip") {
            QGuiApplication::clipboard()->setText(w.mid(1).join(QLatin1Char(' ')));
        } else if (c == "getclip") {
            event(QStringLiteral("Clip ") + QGuiApplication::clipboard()->text());
        } else if (c == "move" || c == "press" || c == "release" || c == "dblclick") {
            *hr = Mouse(c, viewer, QPoint(num(1), num(2)), w.value(3) == QLatin1String("right") ? Qt::RightButton : Qt::LeftButton);
        } else if (c == "type") {
            // One press and release a character, as QTest::keyClicks makes them (which only knows
            // ASCII): the key is the character's upper case, no modifier.
            if (!viewer)
                *hr = KX::E_UNEXPECTED;
            // The words are joined with blanks again, so "type a b" sends three characters.
            for (const QChar ch : w.mid(1).join(QLatin1Char(' '))) {
                if (!viewer)
                    break;
                // For "a" the key is 65, which is Qt::Key_A, while the event's text stays lower
                // case.
                const int key = ch.toUpper().unicode();
                QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
                QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch));
                // sendEvent returns after the viewer has handled the event, so events on the stack
                // will do and the press is handled before the release.
                QApplication::sendEvent(viewer, &press);
                QApplication::sendEvent(viewer, &release);
            }
        } else if (c == "keydown" || c == "keyup" || c == "key") {
            // key <Qt key> <Qt modifiers> [text]
            if (!viewer)
                *hr = KX::E_UNEXPECTED;
            const QString text = w.mid(3).join(QLatin1Char(' '));
            // The words are Qt's numeric values: "key 0x41 0x02000000 A" is Shift+A.
            const auto modifiers = Qt::KeyboardModifiers(num(2));
            // "key" passes both this test and the next, so it sends a press and a release;
            // "keydown" and "keyup" each send one half.
            if (viewer && c != "keyup") {
                QKeyEvent press(QEvent::KeyPress, num(1), modifiers, text);
                QApplication::sendEvent(viewer, &press);
            }
            if (viewer && c != "keydown") {
                QKeyEvent release(QEvent::KeyRelease, num(1), modifiers, text);
                QApplication::sendEvent(viewer, &release);
            }
        } else {
            // An unknown or empty command leaves *hr at S_OK, so the caller has to look at the
            // return value first.
            return false;
        }
        return true;
    }

private:
    // Takes the position in the viewer's own coordinates and doesn't move the real pointer.
    static KX::HRESULT Mouse(const QString& what, QWidget* viewer, const QPoint& at, Qt::MouseButton button)
    {
        if (!viewer)
            return KX::E_UNEXPECTED;
        const QEvent::Type type = what == "move" ? QEvent::MouseMove
            : what == "press"                    ? QEvent::MouseButtonPress
            : what == "release"                  ? QEvent::MouseButtonRelease
                                                 : QEvent::MouseButtonDblClick;
        // Follows Qt's convention: a move has no causing button, and the held buttons are those
        // after the event, so a press includes its button and a release doesn't. A move is sent
        // with none held, even between a press and a release.
        const Qt::MouseButton cause = type == QEvent::MouseMove ? Qt::NoButton : button;
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease || type == QEvent::MouseMove ? Qt::NoButton : button;
        // With the viewer's corner at 100,50 on the desktop, a local 20,30 gets the global
        // position 120,80.
        QMouseEvent event(type, at, viewer->mapToGlobal(at), cause, held, Qt::NoModifier);
        QApplication::sendEvent(viewer, &event);
        return KX::S_OK;
    }

    std::unique_ptr<KeyLog> m_log;
    std::unique_ptr<ClickLog> m_clicks;
};
