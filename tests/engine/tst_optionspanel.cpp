#include "engine/share/presentationoptionswidget.h"
#include "tests/engine/sharefixture.h"

using namespace KX;

class TestOptionsPanel : public QObject
{
    Q_OBJECT
private slots:
    void newPanelIsPinnedAndOpen();
    void unpinShrinksAndHoverWaitsForTheLock();
    void pressOnThePanelActsOnce();
    void pinsFollowEachOtherQuietly();
    void textOrigin_data();
    void textOrigin();
};

void TestOptionsPanel::newPanelIsPinnedAndOpen()
{
    PresentationOptionsWidget panel(nullptr);
    QCOMPARE(panel.size(), QSize(262, 49));
    QCOMPARE(panel.openHeight(), 49);
    QVERIFY(panel.isPinned());
    QCOMPARE(panel.pinButton()->pos(), QPoint(30, 24));
    QCOMPARE(panel.optionsButton()->pos(), QPoint(53, 24));
    QCOMPARE(panel.optionsButton()->size(), QSize(179, 22));
    QVERIFY(panel.text.startsWith(QStringLiteral("Current Time: ")));
    QVERIFY(panel.windowFlags() & Qt::WindowStaysOnTopHint);
    panel.move(300, 0);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    ShareTest::screenshot(&panel, QStringLiteral("optionspanel.png"));
}

void TestOptionsPanel::unpinShrinksAndHoverWaitsForTheLock()
{
    PresentationOptionsWidget panel(nullptr);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QSignalSpy pinned(&panel, &PresentationOptionsWidget::SignalPinned);
    QTest::mouseClick(panel.pinButton(), Qt::LeftButton);
    QCOMPARE(pinned.count(), 1);
    QCOMPARE(pinned.first().first().toBool(), false);
    QTRY_COMPARE(panel.height(), 3);
    // Within 250 ms of the click hovering does nothing, after that it opens at once.
    if (panel.isAnimationLocked()) {
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&panel, &enter);
        QCOMPARE(panel.height(), 3);
    }
    QTRY_VERIFY(!panel.isAnimationLocked());
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&panel, &enter);
    QCOMPARE(panel.height(), 49);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&panel, &leave);
    QTRY_COMPARE(panel.height(), 3);

    // Pinned again: open, and leaving does nothing.
    QTest::mouseClick(panel.pinButton(), Qt::LeftButton);
    QCOMPARE(panel.height(), 49);
    QApplication::sendEvent(&panel, &leave);
    QTest::qWait(200);
    QCOMPARE(panel.height(), 49);
}

void TestOptionsPanel::pressOnThePanelActsOnce()
{
    PresentationOptionsWidget panel(nullptr);
    panel.show();
    QSignalSpy pinned(&panel, &PresentationOptionsWidget::SignalPinned);
    QSignalSpy options(&panel, &PresentationOptionsWidget::SignalShowSharingOptions);
    // A press on the panel's own surface where a button lies (the buttons take no press here).
    QTest::mousePress(&panel, Qt::LeftButton, Qt::NoModifier, panel.pinButton()->geometry().center());
    QCOMPARE(pinned.count(), 1);
    QVERIFY(!panel.isPinned());
    QTest::mousePress(&panel, Qt::LeftButton, Qt::NoModifier, panel.optionsButton()->geometry().center());
    QCOMPARE(options.count(), 1);
    QTest::mouseClick(panel.optionsButton(), Qt::LeftButton);
    QCOMPARE(options.count(), 2);
    QCOMPARE(pinned.count(), 1);
}

// The session client pins every other panel through SetPinned: no second signal goes out.
void TestOptionsPanel::pinsFollowEachOtherQuietly()
{
    PresentationOptionsWidget first(nullptr);
    PresentationOptionsWidget second(nullptr);
    connect(&first, &PresentationOptionsWidget::SignalPinned, &second, &PresentationOptionsWidget::SetPinned);
    connect(&second, &PresentationOptionsWidget::SignalPinned, &first, &PresentationOptionsWidget::SetPinned);
    QSignalSpy firstSpy(&first, &PresentationOptionsWidget::SignalPinned);
    QSignalSpy secondSpy(&second, &PresentationOptionsWidget::SignalPinned);
    QTest::mouseClick(first.pinButton(), Qt::LeftButton);
    QVERIFY(!second.isPinned());
    QCOMPARE(firstSpy.count(), 1);
    QCOMPARE(secondSpy.count(), 0);
}

void TestOptionsPanel::textOrigin_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPoint>("origin");
    QTest::newRow("duration") << QStringLiteral("Duration: 00:12:09") << QPoint(34, 18);
    QTest::newRow("lower case") << QStringLiteral("duration: 00:12:09") << QPoint(22, 16);
    QTest::newRow("time") << QStringLiteral("Current Time: 09:05:PM") << QPoint(22, 16);
}

void TestOptionsPanel::textOrigin()
{
    QFETCH(QString, text);
    PresentationOptionsWidget panel(nullptr);
    panel.text = text;
    QTEST(panel.textOrigin(), "origin");
}

KX_SHARE_TEST_MAIN(TestOptionsPanel)
#include "tst_optionspanel.moc"
