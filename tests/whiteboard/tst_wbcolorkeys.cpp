// The colour keys typed on a real keyboard: the X server's key events, as the user makes them,
// reach the slide's view with their scan codes, so Shift with a digit key picks a colour of the
// grid's second row whatever character the layout puts on that key.
#include "wbeditingsupport.h"

#include "tests/support/isolatedhome.h"

#include "platform/inputinjector.h"

#include <QtTest>

using KxTest::EditingBoard;

namespace {
// X keysyms of the keys typed here.
constexpr std::uint32_t kShiftL = 0xffe1;
constexpr std::uint32_t kControlL = 0xffe3;
constexpr std::uint32_t kDigit0 = 0x30;
} // namespace

class TestWbColorKeys : public QObject
{
    Q_OBJECT

private slots:
    void typedColourKeys_data();
    void typedColourKeys();
};

void TestWbColorKeys::typedColourKeys_data()
{
    QTest::addColumn<int>("digit");
    QTest::addColumn<std::uint32_t>("modifier"); // 0: none
    QTest::addColumn<QString>("call");
    QTest::newRow("shift 1") << 1 << kShiftL << "secondary 1 1";
    QTest::newRow("shift 5") << 5 << kShiftL << "secondary 5 1";
    QTest::newRow("shift 9") << 9 << kShiftL << "secondary 9 1";
    QTest::newRow("shift 0") << 0 << kShiftL << "secondary 0 1";
    QTest::newRow("3") << 3 << std::uint32_t(0) << "secondary 3 0";
    QTest::newRow("control 2") << 2 << kControlL << "primary 2 0";
}

void TestWbColorKeys::typedColourKeys()
{
    QFETCH(int, digit);
    QFETCH(std::uint32_t, modifier);
    QFETCH(QString, call);
    auto keyboard = Platform::CreateX11InputInjector();
    QVERIFY(keyboard->IsAvailable());
    EditingBoard board;
    board.view->activateWindow();
    board.view->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(board.view.get()));

    if (modifier)
        keyboard->Key(modifier, true);
    keyboard->Key(kDigit0 + std::uint32_t(digit), true);
    keyboard->Key(kDigit0 + std::uint32_t(digit), false);
    if (modifier)
        keyboard->Key(modifier, false);
    QTRY_VERIFY(board.editing.calls.contains(QStringLiteral("modifierFlag 0")));
    QTRY_COMPARE(board.editing.calls.filter(QRegularExpression("^(primary|secondary)")), QStringList{call});
    keyboard->ReleaseAll();
}

KX_TEST_MAIN_ISOLATED(TestWbColorKeys)
#include "tst_wbcolorkeys.moc"
