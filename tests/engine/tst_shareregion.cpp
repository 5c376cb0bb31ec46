#include "engine/share/resizerhandle.h"
#include "engine/share/screenregionwidget.h"
#include "tests/engine/sharefixture.h"

using namespace KX;
using ShareTest::drag;
using ShareTest::move;

class TestShareRegion : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void drawingAddsNormalisedEntries_data();
    void drawingAddsNormalisedEntries();
    void pressSelectsTopmostEnabledEntry();
    void handleLayout_data();
    void handleLayout();
    void handlesResizeTheSelection();
    void draggingMovesWithoutResizing();
    void deleteButtonLeavesNothingSelected();
    void keys();
    void fullScreenRegions();
    void siblingsKeepTheSameEntries();
    void highlightClearsOnceAndStops();

private:
    ScreenRegionWidget* ShowOverlay();
    QPoint HandleCentre(int kind) const;

    std::unique_ptr<ShareTest::TwoScreens> m_screens;
    std::unique_ptr<ScreenRegionWidget> m_overlay;
};

void TestShareRegion::init()
{
    m_screens = std::make_unique<ShareTest::TwoScreens>();
}

void TestShareRegion::cleanup()
{
    m_overlay.reset();
    m_screens.reset();
}

ScreenRegionWidget* TestShareRegion::ShowOverlay()
{
    m_overlay = std::make_unique<ScreenRegionWidget>();
    m_overlay->makePrimary();
    m_overlay->show();
    [&] { QVERIFY(QTest::qWaitForWindowExposed(m_overlay.get())); }();
    return m_overlay.get();
}

QPoint TestShareRegion::HandleCentre(int kind) const
{
    return m_overlay->handle(kind)->geometry().center();
}

// A left drag draws a region, a right drag or Control with the left button a mask; the release
// point itself is not used, only the last move.
void TestShareRegion::drawingAddsNormalisedEntries_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<bool>("mask");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("region") << int(Qt::LeftButton) << 0 << QPoint(100, 100) << QPoint(299, 199) << false
                            << QRect(QPoint(100, 100), QPoint(299, 199));
    QTest::newRow("region drawn up and left") << int(Qt::LeftButton) << 0 << QPoint(299, 199) << QPoint(100, 100)
                                              << false << QRect(QPoint(100, 100), QPoint(299, 199));
    QTest::newRow("mask, right button") << int(Qt::RightButton) << 0 << QPoint(10, 20) << QPoint(60, 80) << true
                                        << QRect(QPoint(10, 20), QPoint(60, 80));
    QTest::newRow("mask, control and left") << int(Qt::LeftButton) << int(Qt::ControlModifier) << QPoint(10, 20)
                                            << QPoint(60, 80) << true << QRect(QPoint(10, 20), QPoint(60, 80));
    QTest::newRow("control and shift is a region")
        << int(Qt::LeftButton) << int(Qt::ControlModifier | Qt::ShiftModifier) << QPoint(10, 20) << QPoint(60, 80)
        << false << QRect(QPoint(10, 20), QPoint(60, 80));
}

void TestShareRegion::drawingAddsNormalisedEntries()
{
    QFETCH(int, button);
    QFETCH(int, modifiers);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(bool, mask);
    QFETCH(QRect, expected);
    ScreenRegionWidget* overlay = ShowOverlay();
    QSignalSpy empty(overlay, &ScreenRegionWidget::emptyRegions);
    const auto b = Qt::MouseButton(button);
    const auto m = Qt::KeyboardModifiers(modifiers);
    QTest::mousePress(overlay, b, m, from);
    move(overlay, to, b, m);
    QTest::mouseRelease(overlay, b, m, to + QPoint(40, 40));
    const QList<KxRect>& list = mask ? overlay->masks : overlay->regions;
    QCOMPARE(list.size(), 1);
    QCOMPARE(list.first().rect, expected);
    QVERIFY(list.first().enabled);
    QCOMPARE((mask ? overlay->regions : overlay->masks).size(), 0);
    QCOMPARE(overlay->selected(), 0);
    QCOMPARE(overlay->isMaskSelected(), mask);
    QVERIFY(overlay->handlesVisible());
    QCOMPARE(empty.count(), mask ? 0 : 1);
    // The sibling on the second screen holds the same entry in its own coordinates.
    ScreenRegionWidget* sibling = overlay->siblingOverlays().value(0);
    QVERIFY(sibling);
    QCOMPARE((mask ? sibling->masks : sibling->regions).value(0).rect, expected.translated(-640, 0));

    // A press and release without a move adds nothing.
    QTest::mouseClick(overlay, Qt::LeftButton, Qt::NoModifier, QPoint(500, 400));
    QCOMPARE(overlay->regions.size() + overlay->masks.size(), 1);
}

void TestShareRegion::pressSelectsTopmostEnabledEntry()
{
    ScreenRegionWidget* overlay = ShowOverlay();
    drag(overlay, QPoint(100, 100), QPoint(300, 300));
    overlay->regions.append(KxRect{QRect(150, 150, 100, 100), true, QString()});
    drag(overlay, QPoint(120, 120), QPoint(170, 170), Qt::RightButton);
    const QRect mask = overlay->masks.first().rect;

    // Mask over region: the mask wins.
    QTest::mousePress(overlay, Qt::LeftButton, Qt::NoModifier, mask.center());
    QVERIFY(overlay->isMaskSelected());
    QCOMPARE(overlay->selected(), 0);
    QTest::mouseRelease(overlay, Qt::LeftButton, Qt::NoModifier, mask.center());

    // Two regions: the one drawn last wins; disabled, it lets the press through to the one below.
    const QPoint inBoth = overlay->regions.at(1).rect.bottomRight() - QPoint(2, 2);
    QVERIFY(overlay->regions.at(0).rect.contains(inBoth));
    QTest::mousePress(overlay, Qt::LeftButton, Qt::NoModifier, inBoth);
    QVERIFY(overlay->isRegionSelected());
    QCOMPARE(overlay->selected(), 1);
    QTest::mouseRelease(overlay, Qt::LeftButton, Qt::NoModifier, inBoth);
    overlay->setRegionEnabled(overlay->regions.at(1).rect, false);
    QTest::mousePress(overlay, Qt::LeftButton, Qt::NoModifier, inBoth);
    QCOMPARE(overlay->selected(), 0);
    QTest::mouseRelease(overlay, Qt::LeftButton, Qt::NoModifier, inBoth);

    // Nothing under the press: a new drawing starts and nothing is selected.
    QTest::mousePress(overlay, Qt::LeftButton, Qt::NoModifier, QPoint(600, 20));
    QVERIFY(!overlay->isRegionSelected() && !overlay->isMaskSelected());
    QVERIFY(!overlay->handlesVisible());
    QTest::mouseRelease(overlay, Qt::LeftButton, Qt::NoModifier, QPoint(600, 20));
}

void TestShareRegion::handleLayout_data()
{
    QTest::addColumn<QRect>("region");
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<QPoint>("topLeft");
    QTest::addColumn<QPoint>("topRight");
    QTest::addColumn<QPoint>("top");
    QTest::addColumn<QPoint>("bottomLeft");
    QTest::addColumn<QPoint>("bottomRight");
    QTest::addColumn<QPoint>("bottom");
    QTest::addColumn<QPoint>("right");
    QTest::addColumn<QPoint>("left");
    QTest::addColumn<QPoint>("deleteButton");
    QTest::newRow("region") << QRect(QPoint(100, 100), QPoint(499, 399)) << false << QPoint(98, 98) << QPoint(479, 98)
                            << QPoint(287, 92) << QPoint(98, 379) << QPoint(479, 379) << QPoint(287, 385)
                            << QPoint(485, 237) << QPoint(92, 237) << QPoint(455, 120);
    // The full-screen region of the first monitor, (1, 1)-(637, 477): top handles below the top edge.
    QTest::newRow("full screen") << QRect(QPoint(1, 1), QPoint(637, 477)) << true << QPoint(-1, 22)
                                 << QPoint(617, 22) << QPoint(307, 16) << QPoint(-1, 457) << QPoint(617, 457)
                                 << QPoint(307, 463) << QPoint(623, 227) << QPoint(-7, 227) << QPoint(593, 21);
}

void TestShareRegion::handleLayout()
{
    QFETCH(QRect, region);
    QFETCH(bool, fullScreen);
    ScreenRegionWidget* overlay = ShowOverlay();
    if (fullScreen) {
        overlay->addScreenRegion(0);
        QCOMPARE(overlay->regions.value(0).rect, region);
    } else {
        overlay->regions.append(KxRect{region, true, QString()});
        QTest::mousePress(overlay, Qt::LeftButton, Qt::NoModifier, region.center());
        QTest::mouseRelease(overlay, Qt::LeftButton, Qt::NoModifier, region.center());
    }
    const auto at = [overlay](int kind) { return overlay->handle(kind)->pos(); };
    QTEST(at(ResizeRHandle::kTopLeft), "topLeft");
    QTEST(at(ResizeRHandle::kTopRight), "topRight");
    QTEST(at(ResizeRHandle::kTop), "top");
    QTEST(at(ResizeRHandle::kBottomLeft), "bottomLeft");
    QTEST(at(ResizeRHandle::kBottomRight), "bottomRight");
    QTEST(at(ResizeRHandle::kBottom), "bottom");
    QTEST(at(ResizeRHandle::kRight), "right");
    QTEST(at(ResizeRHandle::kLeft), "left");
    QTEST(overlay->deleteButton()->pos(), "deleteButton");
    QVERIFY(overlay->handlesVisible());
    if (!fullScreen)
        ShareTest::screenshot(overlay, QStringLiteral("shareregion-handles.png"));
}

void TestShareRegion::handlesResizeTheSelection()
{
    ScreenRegionWidget* overlay = ShowOverlay();
    drag(overlay, QPoint(100, 100), QPoint(299, 199));
    QCOMPARE(overlay->regions.first().rect, QRect(QPoint(100, 100), QPoint(299, 199)));

    // The bottom-right handle sits at (279, 179); grabbed at its centre and dragged 50 pixels right
    // and 30 down, the corner goes to the pointer less the grab point, plus 8.
    ResizeRHandle* corner = overlay->handle(ResizeRHandle::kBottomRight);
    QCOMPARE(corner->pos(), QPoint(279, 179));
    const QPoint grab(12, 12);
    QTest::mousePress(corner, Qt::LeftButton, Qt::NoModifier, grab);
    move(corner, grab + QPoint(50, 30));
    QTest::mouseRelease(corner, Qt::LeftButton, Qt::NoModifier, grab + QPoint(50, 30));
    QCOMPARE(overlay->regions.first().rect, QRect(QPoint(100, 100), QPoint(337, 217)));
    QCOMPARE(overlay->regions.first().label, QStringLiteral("Region (100, 100, 337, 217)"));
    QCOMPARE(overlay->siblingOverlays().first()->regions.first().rect, QRect(QPoint(-540, 100), QPoint(-303, 217)));
    // The handles followed the new corner.
    QCOMPARE(corner->pos(), QPoint(337 + 4 - 24, 217 + 4 - 24));

    // The top edge dragged above the screen stops 2 pixels below it with the arrow turned down,
    // and dragged back it follows the pointer with the normal arrow.
    ResizeRHandle* top = overlay->handle(ResizeRHandle::kTop);
    QTest::mousePress(top, Qt::LeftButton, Qt::NoModifier, grab);
    move(top, grab - QPoint(0, 200));
    QCOMPARE(overlay->regions.first().rect.top(), 2);
    QCOMPARE(top->pixmapName(), QStringLiteral("resize-verticaldown.png"));
    move(top, top->mapFromGlobal(overlay->mapToGlobal(QPoint(200, 50))) + grab);
    QTest::mouseRelease(top, Qt::LeftButton, Qt::NoModifier, grab);
    QCOMPARE(overlay->regions.first().rect.top(), 50);
    QCOMPARE(top->pixmapName(), QStringLiteral("resize-vertical.png"));
}

void TestShareRegion::draggingMovesWithoutResizing()
{
    ScreenRegionWidget* overlay = ShowOverlay();
    drag(overlay, QPoint(100, 100), QPoint(199, 149));
    // Grabbed 10 pixels inside its corner and dragged past the screen's left edge: no clamping.
    QTest::mousePress(overlay, Qt::LeftButton, Qt::NoModifier, QPoint(110, 110));
    move(overlay, QPoint(-20, 300));
    QTest::mouseRelease(overlay, Qt::LeftButton, Qt::NoModifier, QPoint(-20, 300));
    QCOMPARE(overlay->regions.size(), 1);
    QCOMPARE(overlay->regions.first().rect, QRect(-30, 290, 100, 50));
}

// The delete button removes the selected entry and leaves nothing selected, so the entry that
// takes its index is neither drawn as selected nor removed by a later Delete key.
void TestShareRegion::deleteButtonLeavesNothingSelected()
{
    ScreenRegionWidget* overlay = ShowOverlay();
    drag(overlay, QPoint(10, 10), QPoint(109, 109));
    drag(overlay, QPoint(200, 10), QPoint(299, 109));
    QTest::mouseClick(overlay, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    QCOMPARE(overlay->selected(), 0);
    QSignalSpy changed(overlay, &ScreenRegionWidget::SignalRegionsChanged);
    QTest::mouseClick(overlay->deleteButton(), Qt::LeftButton);
    QCOMPARE(overlay->regions.size(), 1);
    QCOMPARE(overlay->regions.first().rect, QRect(200, 10, 100, 100));
    QVERIFY(changed.count() >= 1);
    QCOMPARE(overlay->selected(), -1);
    QVERIFY(!overlay->isRegionSelected());
    QVERIFY(!overlay->handlesVisible());
    QTest::keyClick(overlay, Qt::Key_Delete);
    QCOMPARE(overlay->regions.size(), 1);
}

void TestShareRegion::keys()
{
    ScreenRegionWidget* overlay = ShowOverlay();
    overlay->addScreenRegion(1);
    drag(overlay, QPoint(10, 10), QPoint(109, 109), Qt::RightButton);
    QSignalSpy empty(overlay, &ScreenRegionWidget::emptyRegions);

    // Escape drops the selection and keeps the overlay open; any key reports whether regions are left.
    QTest::keyClick(overlay, Qt::Key_Escape);
    QVERIFY(!overlay->isMaskSelected());
    QCOMPARE(overlay->selected(), -1);
    QVERIFY(overlay->isVisible());
    QTest::keyClick(overlay, Qt::Key_A);
    QCOMPARE(empty.count(), 2);
    QCOMPARE(empty.last().first().toBool(), false);

    // Delete with Alt removes the selected entry like a plain Delete.
    QTest::mouseClick(overlay, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    QVERIFY(overlay->isMaskSelected());
    QTest::keyClick(overlay, Qt::Key_Delete, Qt::AltModifier);
    QCOMPARE(overlay->masks.size(), 0);
    QCOMPARE(overlay->regions.size(), 1);

    // Shift+Delete clears every entry but keeps the record of full-screen rectangles.
    QTest::keyClick(overlay, Qt::Key_Delete, Qt::ShiftModifier);
    QVERIFY(overlay->regions.isEmpty());
    QCOMPARE(overlay->fullScreenRects.size(), 1);
    QCOMPARE(empty.last().first().toBool(), true);

    // Masks alone count as empty.
    drag(overlay, QPoint(10, 10), QPoint(109, 109), Qt::RightButton);
    QTest::keyClick(overlay, Qt::Key_Return);
    QCOMPARE(empty.last().first().toBool(), true);
}

void TestShareRegion::fullScreenRegions()
{
    ScreenRegionWidget* overlay = ShowOverlay();
    QCOMPARE(ScreenRegionWidget::fullScreenRect(1), QRect(QPoint(641, 1), QPoint(1277, 477)));
    overlay->addScreenRegion(0);
    overlay->addScreenRegion(0);
    QCOMPARE(overlay->regions.size(), 1);
    QVERIFY(overlay->handlesVisible());
    overlay->addScreenRegion(1);
    QCOMPARE(overlay->regions.size(), 2);
    QCOMPARE(overlay->selected(), 0);
    QVERIFY(overlay->hasScreenRegion(1));
    overlay->removeScreenRegion(0);
    QVERIFY(!overlay->hasScreenRegion(0));
    QCOMPARE(overlay->fullScreenRects.size(), 2);
    QVERIFY(!overlay->handlesVisible());
}

void TestShareRegion::siblingsKeepTheSameEntries()
{
    ScreenRegionWidget* overlay = ShowOverlay();
    QCOMPARE(overlay->siblingOverlays().size(), 1);
    ScreenRegionWidget* sibling = overlay->siblingOverlays().first();
    QCOMPARE(sibling->geometry(), QRect(640, 0, 640, 480));
    QCOMPARE(sibling->offset(), QPoint(-640, 0));
    QVERIFY(QTest::qWaitForWindowExposed(sibling));

    // Drawn on the second monitor: the primary takes it over in desktop coordinates.
    QSignalSpy siblingChanged(overlay, &ScreenRegionWidget::SignalSiblingRegionsChanged);
    drag(sibling, QPoint(10, 10), QPoint(109, 59));
    QCOMPARE(overlay->regions.size(), 1);
    QCOMPARE(overlay->regions.first().rect, QRect(650, 10, 100, 50));
    QCOMPARE(siblingChanged.count(), 1);

    // An entry disabled on the primary stays disabled when a sibling hands the lists back.
    overlay->setRegionEnabled(QRect(650, 10, 100, 50), false);
    drag(overlay, QPoint(10, 10), QPoint(59, 59));
    QCOMPARE(sibling->regions.size(), 2);
    QVERIFY(!sibling->regions.first().enabled);
    drag(sibling, QPoint(300, 300), QPoint(349, 349));
    QCOMPARE(overlay->regions.size(), 3);
    QVERIFY(!overlay->regions.first().enabled);

    // A selection on one overlay clears the other's.
    QTest::mouseClick(overlay, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    QCOMPARE(overlay->selected(), 1);
    QTest::mouseClick(sibling, Qt::LeftButton, Qt::NoModifier, QPoint(320, 320));
    QCOMPARE(sibling->selected(), 2);
    QCOMPARE(overlay->selected(), -1);

    // New monitors: no overlay keeps any entry.
    overlay->screenLayoutChanged();
    QVERIFY(overlay->regions.isEmpty());
    QVERIFY(sibling->regions.isEmpty());

    // Hidden, the siblings hide too; shown on one monitor, there are none.
    overlay->hide();
    QVERIFY(!sibling->isVisible());
    m_screens->screens.pop_back();
    overlay->show();
    QVERIFY(overlay->siblingOverlays().isEmpty());
}

// The highlight is cleared once, a second after it was set; no timer keeps repainting.
void TestShareRegion::highlightClearsOnceAndStops()
{
    ScreenRegionWidget* overlay = ShowOverlay();
    overlay->highlightRect(QRect(700, 10, 100, 100));
    QCOMPARE(overlay->highlighted(), QRect(700, 10, 100, 100));
    QCOMPARE(overlay->siblingOverlays().first()->highlighted(), QRect(700, 10, 100, 100));
    QVERIFY(overlay->isHighlightTimerActive());
    QTRY_VERIFY_WITH_TIMEOUT(overlay->highlighted().isNull(), 3000);
    QVERIFY(!overlay->isHighlightTimerActive());
    QVERIFY(!overlay->siblingOverlays().first()->isHighlightTimerActive());
}

KX_SHARE_TEST_MAIN(TestShareRegion)
#include "tst_shareregion.moc"
