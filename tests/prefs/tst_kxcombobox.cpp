// The data-server list's "Test" entry: hidden while the list is open unless asked for, and back in
// its place with its server data when the list closes.
#include "prefs/kxcombobox.h"

#include "tests/support/isolatedhome.h"

#include <QtTest>

class TestKxComboBox : public QObject
{
    Q_OBJECT

private slots:
    void testEntry_data();
    void testEntry();
};

// The "open" column is the list expected while the popup shows. After closing, the full "entries"
// list is expected in all rows.
void TestKxComboBox::testEntry_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QStringList>("open");
    const QStringList three{"Alpha", "Test Server", "Beta"};
    QTest::newRow("an ordinary entry current: hidden") << three << 0 << false << QStringList{"Alpha", "Beta"};
    QTest::newRow("Shift held: shown") << three << 2 << true << three;
    QTest::newRow("the test entry current: shown") << three << 1 << false << three;
    // The hidden entry stands before the current one, so "Alpha" moves from index 1 to 0 while the
    // list is open and must be back at 1 afterwards.
    QTest::newRow("any case") << QStringList{"test lab", "Alpha"} << 1 << false << QStringList{"Alpha"};
    // One entry at most is hidden: "TEST one" goes and "Test two" stays, though it matches as
    // well.
    QTest::newRow("the first of two") << QStringList{"Alpha", "TEST one", "Test two"} << 0 << false
                                      << QStringList{"Alpha", "Test two"};
}

void TestKxComboBox::testEntry()
{
    QFETCH(QStringList, entries);
    QFETCH(int, current);
    QFETCH(bool, shift);
    QFETCH(QStringList, open);
    KxComboBox box;
    for (int i = 0; i < entries.size(); ++i)
        box.addItem(entries.at(i), QStringLiteral("server-%1").arg(i));
    box.setCurrentIndex(current);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // Shift has to be down before showPopup() and stays down until the list has closed again.
    if (shift)
        QTest::keyPress(box.windowHandle(), Qt::Key_Shift, Qt::ShiftModifier);
    // Reads the box anew at each call, so the same helper serves the open and the closed state.
    const auto items = [&box] {
        QStringList texts;
        for (int i = 0; i < box.count(); ++i)
            texts << box.itemText(i);
        return texts;
    };
    box.showPopup();
    QCOMPARE(items(), open);
    // Compares the text, not the index, since hiding an earlier entry shifts the index.
    QCOMPARE(box.currentText(), entries.at(current));
    box.hidePopup();
    if (shift)
        QTest::keyRelease(box.windowHandle(), Qt::Key_Shift);
    // Every entry is back in its place, with its data.
    QCOMPARE(items(), entries);
    // The data carries the original position, so an entry put back in the wrong place or without
    // its data shows up here.
    for (int i = 0; i < entries.size(); ++i)
        QCOMPARE(box.itemData(i).toString(), QStringLiteral("server-%1").arg(i));
    QCOMPARE(box.currentIndex(), current);
    // A second round leaves it the same.
    box.showPopup();
    box.hidePopup();
    QCOMPARE(items(), entries);
    QCOMPARE(box.currentIndex(), current);
}

KX_TEST_MAIN_ISOLATED(TestKxComboBox)
#include "tst_kxcombobox.moc"
