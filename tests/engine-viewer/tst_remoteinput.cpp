#include "engine/capture/captureconfig.h"
#include "engine/capture/displaycontext.h"
#include "tests/engine-viewer/viewerfixture.h"

#include <QScreen>
#include <QWheelEvent>

#include <set>

using namespace KX;

namespace {

// Notes what would reach the desktop; modifier keysyms listed in `held` count as already down.
class RecordingInjector : public Platform::InputInjector
{
public:
    RecordingInjector(QStringList* calls, std::set<std::uint32_t> held) : m_calls(calls), m_held(std::move(held)) {}

    bool IsAvailable() const override { return true; }
    void Mouse(const QPoint& pos, bool left, bool right, bool middle) override
    {
        *m_calls << QStringLiteral("mouse %1,%2 %3%4%5").arg(pos.x()).arg(pos.y()).arg(left ? "L" : "-", middle ? "M" : "-", right ? "R" : "-");
    }
    void Wheel(int notches) override { *m_calls << QStringLiteral("wheel %1").arg(notches); }
    bool Key(std::uint32_t keysym, bool down) override
    {
        *m_calls << QStringLiteral("%1%2").arg(down ? '+' : '-').arg(keysym, 0, 16);
        const bool wasDown = m_held.count(keysym) > 0;
        if (down)
            m_held.insert(keysym);
        else
            m_held.erase(keysym);
        return down ? !wasDown : wasDown;
    }
    void ReleaseAll() override { *m_calls << QStringLiteral("release"); }
    QPoint PointerPosition() const override { return QPoint(); }

private:
    QStringList* m_calls;
    std::set<std::uint32_t> m_held;
};

// "p|r <key> <modifiers> [text]", numbers as C literals.
QKeyEvent KeyEvent(const QString& line)
{
    const QStringList w = line.split(QLatin1Char(' '));
    return QKeyEvent(w.at(0) == QLatin1String("p") ? QEvent::KeyPress : QEvent::KeyRelease, w.at(1).toInt(nullptr, 0),
                     Qt::KeyboardModifiers(w.at(2).toInt(nullptr, 0)), w.value(3));
}

bool Filter(KxViewer* viewer, QEvent* event) { return static_cast<QObject*>(viewer)->eventFilter(viewer, event); }

// Makes the desktop's shared area what a share of these regions less these masks is.
void Share(const QVector<QRect>& regions, const QVector<QRect>& masks = {})
{
    CaptureConfig config;
    for (const QRect& r : regions)
        config.AddRegion(r);
    for (const QRect& m : masks)
        config.AddMask(m);
    DisplayContext::UpdateDesktopBounds(-1, &config);
}

// "event x y extra", numbers as C literals.
QVector<int> Record(const QString& line)
{
    QVector<int> r;
    for (const QString& w : line.split(QLatin1Char(' ')))
        r << int(w.toLongLong(nullptr, 0));
    return r;
}

} // namespace

class TestRemoteInput : public QObject
{
    Q_OBJECT
private slots:
    void capturedKeys_data();
    void capturedKeys();
    void capturedMouse();
    void capturedMouseOutsideThePicture_data();
    void capturedMouseOutsideThePicture();
    void injectedKeys_data();
    void injectedKeys();
    void injectedMouse();
    void injectedMouseStaysInTheSharedArea_data();
    void injectedMouseStaysInTheSharedArea();
    void cursorTracking();
};

void TestRemoteInput::capturedKeys_data()
{
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QStringList>("records");  // action character flags code
    QTest::newRow("shift then A") << QStringList{"p 0x01000020 0x02000000", "p 0x41 0x02000000 A"}
                                  << QStringList{"1 0 0x0011 160", "1 65 0x0011 65"};
    QTest::newRow("shift released") << QStringList{"p 0x01000020 0x02000000", "r 0x01000020 0"}
                                    << QStringList{"1 0 0x0011 160", "2 0 0x0002 160"};
    QTest::newRow("alt leaves as the windows key") << QStringList{"p 0x01000023 0x08000000"} << QStringList{"1 0 0x0401 91"};
    QTest::newRow("grey arrow is marked extended") << QStringList{"p 0x01000013 0"} << QStringList{"1 0 0x0005 38"};
    QTest::newRow("keypad 7") << QStringList{"p 0x37 0x20000000 7"} << QStringList{"1 55 0x1001 103"};
    QTest::newRow("control c") << QStringList{"p 0x43 0x04000000 \x03"} << QStringList{"1 99 0x0041 67"};
    QTest::newRow("altgr brace as its character") << QStringList{"p 0x7b 0 {"} << QStringList{"1 123 0x0001 231"};
    QTest::newRow("latin-1 letter as its character") << QStringList{QString::fromUtf8("p 0xdc 0 ü")}
                                                     << QStringList{"1 252 0x0001 231"};
    QTest::newRow("upper case without shift") << QStringList{"p 0x48 0 H"} << QStringList{"1 72 0x0001 231"};
    QTest::newRow("a key no map has") << QStringList{"p 0x01000009 0"} << QStringList();
    QTest::newRow("auto-repeat is a press") << QStringList{"p 0x41 0 a", "p 0x41 0 a"}
                                            << QStringList{"1 97 0x0001 65", "1 97 0x0001 65"};
}

void TestRemoteInput::capturedKeys()
{
    QFETCH(QStringList, events);
    QFETCH(QStringList, records);
    ViewerFixture f;
    f.viewer->SetRemoteControlEnabled(true);
    for (const QString& line : events) {
        QKeyEvent event = KeyEvent(line);
        QVERIFY(Filter(f.viewer.get(), &event));  // every key is the presenter's while in control
    }
    QCOMPARE(f.host.keys, records);
}

void TestRemoteInput::capturedMouse()
{
    ViewerFixture f;
    const auto send = [&](QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(30, 40), QPointF(30, 40), button, held, Qt::NoModifier);
        return Filter(f.viewer.get(), &event);
    };
    send(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton);
    QVERIFY(f.host.mouse.isEmpty());  // not in control: local handling only
    f.viewer->SetRemoteControlEnabled(true);
    QVERIFY(send(QEvent::MouseButtonDblClick, Qt::RightButton, Qt::RightButton));
    QVERIFY(send(QEvent::MouseButtonPress, Qt::MiddleButton, Qt::MiddleButton));
    QVERIFY(send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton));
    QVERIFY(send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton));
    for (int delta : {120, -120}) {
        QWheelEvent wheel(QPointF(30, 40), QPointF(30, 40), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QVERIFY(Filter(f.viewer.get(), &wheel));
    }
    QCOMPARE(f.host.mouse, QStringList({"10 30,40 0", "6 30,40 0", "1 30,40 0", "5 30,40 0", "2 30,40 120", "2 30,40 -120"}));
}

// Only the picture is the presenter's desktop: beside it (in scaled mode the band below a picture
// fitted by its width) nothing is sent, but a button let go there comes up at the picture's edge.
void TestRemoteInput::capturedMouseOutsideThePicture_data()
{
    QTest::addColumn<bool>("scaled");
    QTest::addColumn<QPoint>("inside");
    QTest::addColumn<QPoint>("outside");
    QTest::addColumn<QStringList>("sent");
    QTest::newRow("normal, beside the picture") << false << QPoint(100, 100) << QPoint(700, 500)
                                                << QStringList{"1 100,100 0", "5 699,499 0"};
    QTest::newRow("scaled, below the picture") << true << QPoint(100, 100) << QPoint(100, 520)
                                               << QStringList{"1 200,200 0", "5 200,599 0"};
}

void TestRemoteInput::capturedMouseOutsideThePicture()
{
    QFETCH(bool, scaled);
    QFETCH(QPoint, inside);
    QFETCH(QPoint, outside);
    QFETCH(QStringList, sent);
    ViewerFixture f(scaled ? QSize(600, 600) : QSize(800, 600));
    QVERIFY(f.Exposed());
    const QSize picture = scaled ? QSize(1200, 600) : QSize(700, 500);
    QCOMPARE(f.Announce(picture), S_OK);
    QCOMPARE(f.viewer->EventRemoteROI(QRect(QPoint(), picture)), S_OK);
    f.viewer->SetScaled(scaled, false);
    f.viewer->SetRemoteControlEnabled(true);
    const auto mouse = [&](QEvent::Type type, const QPoint& at, Qt::MouseButton button) {
        QMouseEvent event(type, at, at, button, type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
        QVERIFY(Filter(f.viewer.get(), &event));
    };
    mouse(QEvent::MouseMove, outside, Qt::NoButton);
    mouse(QEvent::MouseButtonPress, outside, Qt::LeftButton);
    QWheelEvent wheel(outside, outside, QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QVERIFY(Filter(f.viewer.get(), &wheel));
    QVERIFY(f.host.mouse.isEmpty());
    mouse(QEvent::MouseMove, inside, Qt::NoButton);
    mouse(QEvent::MouseButtonRelease, outside, Qt::LeftButton);
    QCOMPARE(f.host.mouse, sent);
}

void TestRemoteInput::injectedKeys_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("character");
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("controlHeld");
    QTest::addColumn<QStringList>("injected");  // keysyms in hex
    QTest::addColumn<bool>("found");

    QTest::newRow("A with shift: the row carries it") << 1 << int('A') << 0x0011 << 65 << false << QStringList{"+41"} << true;
    QTest::newRow("control c") << 1 << int('c') << 0x0041 << 67 << false << QStringList{"+ffe3", "+63", "-ffe3"} << true;
    QTest::newRow("control c, control already down") << 1 << int('c') << 0x0041 << 67 << true
                                                     << QStringList{"+ffe3", "+63"} << true;
    QTest::newRow("control itself, held for a click") << 1 << 0 << 0x0041 << 162 << false << QStringList{"+ffe3"} << true;
    QTest::newRow("windows key on the wire is alt") << 1 << 0 << 0x0401 << 91 << false << QStringList{"+ffe9"} << true;
    QTest::newRow("keypad 7 through the second try") << 1 << int('7') << 0x1001 << 103 << false << QStringList{"+ffb7"} << true;
    QTest::newRow("grey up") << 1 << 0 << 0x0005 << 38 << false << QStringList{"+ff52"} << true;
    QTest::newRow("up without the mark is the keypad's") << 1 << 0 << 0x0001 << 38 << false << QStringList{"+ff97"} << true;
    QTest::newRow("F5") << 1 << 0 << 0x0001 << 116 << false << QStringList{"+ffc2"} << true;
    QTest::newRow("key up releases only the key") << 2 << int('c') << 0x0042 << 67 << false << QStringList{"-63"} << true;
    QTest::newRow("a character of its own") << 1 << 0xFC << 0x0001 << 231 << false << QStringList{"+fc"} << true;
    QTest::newRow("a control character is no character") << 1 << 0x07 << 0x0001 << 231 << false << QStringList() << false;
    QTest::newRow("unknown code") << 1 << 0 << 0x0001 << 7 << false << QStringList() << false;
    QTest::newRow("release everything") << 3 << 0 << 0 << 0 << false << QStringList{"release"} << true;
    QTest::newRow("unknown action") << 4 << 0 << 0 << 65 << false << QStringList() << false;
}

void TestRemoteInput::injectedKeys()
{
    QFETCH(int, action);
    QFETCH(int, character);
    QFETCH(int, flags);
    QFETCH(int, code);
    QFETCH(bool, controlHeld);
    QFETCH(QStringList, injected);
    QFETCH(bool, found);
    ViewerFixture f;
    QStringList calls;
    std::set<std::uint32_t> held;
    if (controlHeld)
        held.insert(0xffe3);
    f.viewer->SetInjector(std::make_unique<RecordingInjector>(&calls, held));
    QCOMPARE(Succeeded(f.viewer->OnRemoteKey(action, character, flags, code)), found);
    QCOMPARE(calls, injected);
}

void TestRemoteInput::injectedMouse()
{
    ViewerFixture f;
    QStringList calls;
    f.viewer->SetInjector(std::make_unique<RecordingInjector>(&calls, std::set<std::uint32_t>()));
    Share({QRect(0, 0, 640, 480)});

    QCOMPARE(f.viewer->OnRemoteMouse(1, 10, 20, 0), S_OK);
    QCOMPARE(f.viewer->OnRemoteMouse(1, 10, 20, 0), E_UNEXPECTED);  // a repeat
    QCOMPARE(f.viewer->OnRemoteMouse(3, 10, 20, 0), S_OK);
    QCOMPARE(f.viewer->OnRemoteMouse(1, 30, 40, 0), S_OK);          // drags
    QCOMPARE(f.viewer->OnRemoteMouse(10, 30, 40, 0), S_OK);         // the double click lets go of the left
    QCOMPARE(f.viewer->OnRemoteMouse(2, 30, 40, 0), S_OK);
    QCOMPARE(f.viewer->OnRemoteMouse(2, 30, 40, -240), S_OK);
    QCOMPARE(f.viewer->OnRemoteMouse(1, 100000, 5, 0), S_OK);       // clamped to the shared area's last pixel
    QCOMPARE(calls, QStringList({"mouse 10,20 ---", "mouse 10,20 L--", "mouse 30,40 L--", "mouse 30,40 --R",
                                 "mouse 30,40 ---", "mouse 30,40 ---", "wheel -2", "mouse 639,5 ---"}));
    calls.clear();
    f.viewer->SetConnected(true);
    QCOMPARE(f.viewer->OnRemoteMouse(1, 100000, 5, 0), S_OK);  // a new connection: the same record again
    QCOMPARE(calls.size(), 1);
}

// Received positions count from the shared area's top-left and land only on what is shared.
void TestRemoteInput::injectedMouseStaysInTheSharedArea_data()
{
    QTest::addColumn<QVector<QRect>>("regions");
    QTest::addColumn<QVector<QRect>>("masks");
    QTest::addColumn<QStringList>("records");  // event x y extra
    QTest::addColumn<QStringList>("injected");
    using R = QVector<QRect>;
    const R region{QRect(100, 80, 300, 200)};
    QTest::newRow("a region: from its top-left") << region << R{} << QStringList{"1 10 10 0", "1 299 199 0"}
                                                 << QStringList{"mouse 110,90 ---", "mouse 399,279 ---"};
    QTest::newRow("past the region: its last pixel") << region << R{} << QStringList{"1 65535 65535 0", "3 300 5 0"}
                                                     << QStringList{"mouse 399,279 ---", "mouse 399,85 L--"};
    QTest::newRow("the second monitor") << R{QRect(640, 0, 640, 480)} << R{} << QStringList{"3 5 5 0", "5 5 5 0"}
                                        << QStringList{"mouse 645,5 L--", "mouse 645,5 ---"};
    QTest::newRow("between two regions: nothing") << R{QRect(0, 0, 100, 100), QRect(200, 0, 100, 100)} << R{}
                                                  << QStringList{"1 150 50 0", "3 150 50 0", "1 250 50 0"}
                                                  << QStringList{"mouse 250,50 ---"};
    // A press outside is dropped; a button let go over a mask comes up where it went down.
    QTest::newRow("a mask takes no input") << region << R{QRect(200, 80, 50, 50)}
                                           << QStringList{"1 120 10 0", "3 10 10 0", "5 120 10 0"}
                                           << QStringList{"mouse 110,90 L--", "mouse 110,90 ---"};
    QTest::newRow("the wheel turns at most ten notches") << region << R{}
                                                         << QStringList{"2 10 10 0x7fffffff", "2 10 10 -2147483648"}
                                                         << QStringList{"mouse 110,90 ---", "wheel 10",
                                                                        "mouse 110,90 ---", "wheel -10"};
}

void TestRemoteInput::injectedMouseStaysInTheSharedArea()
{
    QFETCH(QVector<QRect>, regions);
    QFETCH(QVector<QRect>, masks);
    QFETCH(QStringList, records);
    QFETCH(QStringList, injected);
    ViewerFixture f;
    QStringList calls;
    f.viewer->SetInjector(std::make_unique<RecordingInjector>(&calls, std::set<std::uint32_t>()));
    Share(regions, masks);
    for (const QString& line : records) {
        const QVector<int> r = Record(line);
        f.viewer->OnRemoteMouse(r[0], r[1], r[2], r[3]);
    }
    QCOMPARE(calls, injected);
}

void TestRemoteInput::cursorTracking()
{
    ViewerFixture f;
    QCOMPARE(f.viewer->SetCursorTracking(true), S_OK);
    QCOMPARE(f.viewer->SetCursorTracking(true), S_FALSE);
    f.viewer->SlotTimeOut();
    f.viewer->SlotTimeOut();  // the cursor stood still
    const QPoint pos = QCursor::pos();
    QCOMPARE(f.host.pointer, QStringList{QStringLiteral("0 %1,%2").arg(pos.x()).arg(pos.y())});
    QCOMPARE(f.viewer->SetCursorTracking(false), S_OK);
}

QTEST_MAIN(TestRemoteInput)
#include "tst_remoteinput.moc"
