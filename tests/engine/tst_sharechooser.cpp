#include "engine/capture/captureconfig.h"
#include "engine/capture/monitors.h"
#include "engine/share/appchooser.h"
#include "engine/share/resizerhandle.h"
#include "engine/share/screenregionwidget.h"
#include "engine/share/sharelister.h"
#include "tests/engine/sharefixture.h"
#include "tests/support/textfit.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QTranslator>
#include <QToolButton>
#include <QTreeWidget>

using namespace KX;
using ShareTest::drag;

namespace {

// Tests seed values through this store and read back what the chooser saved. QSettings objects of
// one process with the same two names share their data, so a value set through one temporary is
// seen by the next without a sync. QSettings cannot be copied: returning it like this relies on
// C++17 building it in place.
QSettings EngineSettings()
{
    return QSettings(QStringLiteral("Kestrix"), QStringLiteral("Panoptix"));
}

// An application as a back-end that lists them would give one.
class FakeApplication : public ApplicationEntry
{
public:
    FakeApplication(const QString& name, std::uint32_t id) : m_name(name), m_id(id) {}
    QString name() const override { return m_name; }
    std::uint32_t id() const override { return m_id; }
    void setDesktopShared(bool on) override { desktopShared = on; }
    // The entry frees itself, so it has to come from new, as GetApplications() makes it, and must
    // not be touched after this call.
    void release() override { delete this; }
    bool desktopShared = false;

private:
    QString m_name;
    std::uint32_t m_id;
};

// With this lister the chooser builds its application tree; with the plain ShareLister that init()
// makes, applicationsNotListedIsSaid() finds a caption instead.
class ListingLister : public ShareLister
{
public:
    using ShareLister::ShareLister;
    HRESULT GetApplications(Applications** inOut) override
    {
        // The argument goes both ways: a list the caller passes in is destroyed and replaced. A
        // null pointer is fine here, since deleting null does nothing.
        delete *inOut;
        auto* list = new Applications(nullptr);
        // The order and the ids matter to applicationTreeClicks(): it takes the Desktop item's
        // first child to be Editor and asks the configuration about id 7.
        list->Append(new FakeApplication(QStringLiteral("Editor"), 7));
        list->Append(new FakeApplication(QStringLiteral("Browser"), 9));
        *inOut = list;
        return S_OK;
    }
};

} // namespace

// Qt Test runs the private slots in the order they are declared, with init() and cleanup() around
// each one and around each data row, so no test may count on what another left behind.
class TestShareChooser : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void listsMonitorsAndTicksTheOneHoldingIt();
    void monitorTicksChooseIconAndStart();
    void drawnRegionsAreListed();
    void startSharingWritesTheLiveConfiguration();
    void escapeDropsChanges();
    void qualityGroup_data();
    void qualityGroup();
    void positionIsRemembered();
    void applicationsNotListedIsSaid();
    void applicationTreeClicks();
    void regionHandleGivesTheChooserBack();
    void menuOpenedShowsTheRegionsLeft();
    void menuStaysOpenAsAMonitorIsHighlighted();
    void pointerBoxesStayOnTheScreen();
    void followsTheLanguage();

private:
    // A null lister means the plain one that init() made.
    CAppChooser* Open(ShareLister* lister = nullptr);
    QAction* Entry(const QString& text) const;

    // Held by pointer so that cleanup() can destroy the objects in a set order and init() can
    // build new ones for the next test.
    std::unique_ptr<ShareTest::TwoScreens> m_screens;
    std::unique_ptr<CaptureConfig> m_live;
    std::unique_ptr<ShareLister> m_lister;
    std::unique_ptr<ScreenRegionWidget> m_overlay;
    // Not owned: Open() creates the chooser on m_overlay and nothing here deletes it. The pointer
    // must not be used once the overlay is gone.
    CAppChooser* m_chooser = nullptr;
};

// Clearing the settings comes first: a dialog position, quality or application sharing switch
// saved by an earlier test would change how the next chooser opens. The screens have to exist
// before a chooser lists them, and the lister is built on m_live.
void TestShareChooser::init()
{
    EngineSettings().clear();
    m_screens = std::make_unique<ShareTest::TwoScreens>();
    m_live = std::make_unique<CaptureConfig>();
    m_lister = std::make_unique<ShareLister>(m_live.get());
}

// Takes things down in the reverse of the order they were built: the overlay with its chooser
// first, then the lister, then the configuration both were given, and the screens last.
void TestShareChooser::cleanup()
{
    m_overlay.reset();
    m_chooser = nullptr;
    m_lister.reset();
    m_live.reset();
    m_screens.reset();
}

// Builds the pair in the order they depend on each other: the chooser's constructor needs the
// overlay, and the overlay is told of its chooser before anything shows. Returns with the dialog
// exposed, so tests can click it and read its geometry at once.
CAppChooser* TestShareChooser::Open(ShareLister* lister)
{
    m_overlay = std::make_unique<ScreenRegionWidget>();
    m_overlay->makePrimary();
    m_chooser = new CAppChooser(m_overlay.get(), m_live.get(), QString(), lister ? lister : m_lister.get());
    // Qt::Window makes the chooser a window of its own although it is created on the overlay, and
    // the stay-on-top hint asks for it to be kept above. The flags are set before show() because
    // changing them on a visible widget hides it.
    m_chooser->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    m_overlay->setChooser(m_chooser);
    m_chooser->ResetWorkingConfig();
    m_chooser->show();
    // QVERIFY expands to a plain return, which a function returning a pointer cannot contain,
    // hence the void lambda. A failure leaves just the lambda: the test is marked as failed, but
    // Open() still returns the chooser.
    [&] { QVERIFY(QTest::qWaitForWindowExposed(m_chooser)); }();
    return m_chooser;
}

// Looks through the menu as it is now and compares the whole text, so a drawn region has to be
// named with its corner coordinates. Returns null when no entry matches. The names are the English
// ones, so it finds nothing under a translated text.
QAction* TestShareChooser::Entry(const QString& text) const
{
    for (QAction* action : m_chooser->regionMenu()->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

void TestShareChooser::listsMonitorsAndTicksTheOneHoldingIt()
{
    CAppChooser* chooser = Open();
    QCOMPARE(chooser->windowTitle(), QStringLiteral("Share Screen Settings"));
    const QList<QAction*> actions = chooser->regionMenu()->actions();
    // Two monitors, a separator, Custom Region and one more entry after it. Drawn regions and
    // masks would add to this.
    QCOMPARE(actions.size(), 5);
    QCOMPARE(actions.at(0)->text(), QStringLiteral("Monitor #1"));
    QCOMPARE(actions.at(1)->text(), QStringLiteral("Monitor #2"));
    QVERIFY(actions.at(2)->isSeparator());
    QCOMPARE(actions.at(3), chooser->customRegionAction());
    QVERIFY(!actions.at(3)->isCheckable());
    // The dialog opens on the first monitor: that one is ticked and shared whole.
    QVERIFY(actions.at(0)->isChecked());
    QVERIFY(!actions.at(1)->isChecked());
    QCOMPARE(m_overlay->regions.size(), 1);
    // Screens count from 0 while the menu counts from 1: "Monitor #1" is screen 0.
    QVERIFY(m_overlay->hasScreenRegion(0));
    QCOMPARE(chooser->chooseRegionButton()->toolTip(), QStringLiteral("Monitor #1"));
    QCOMPARE(chooser->chooseRegionIconName(), QStringLiteral("screen-bw-64x64.png"));
    QVERIFY(chooser->startButton()->isEnabled());
    QVERIFY(m_overlay->isVisible());
    ShareTest::screenshot(chooser, QStringLiteral("sharechooser.png"));
}

// Each trigger flips one monitor. The dialog opens with screen 0 shared; the second entry makes it
// 0 and 1 (dual icon), the first leaves 1, the second again leaves none, which brings the region
// icon and disables Start Sharing.
void TestShareChooser::monitorTicksChooseIconAndStart()
{
    CAppChooser* chooser = Open();
    QAction* first = Entry(QStringLiteral("Monitor #1"));
    QAction* second = Entry(QStringLiteral("Monitor #2"));
    second->trigger();
    QVERIFY(m_overlay->hasScreenRegion(1));
    QCOMPARE(chooser->chooseRegionIconName(), QStringLiteral("screen-bw-dual-64x64.png"));
    // A full-screen region is never listed as a "Region" entry.
    QCOMPARE(chooser->regionMenu()->actions().size(), 5);
    first->trigger();
    second->trigger();
    QVERIFY(m_overlay->regions.isEmpty());
    QCOMPARE(chooser->chooseRegionIconName(), QStringLiteral("screen-region-64x64.png"));
    QVERIFY(!chooser->startButton()->isEnabled());

    // "Custom Region" drops every monitor region and unticks its entry.
    first->trigger();
    chooser->customRegionAction()->trigger();
    QVERIFY(m_overlay->regions.isEmpty());
    QVERIFY(!first->isChecked());
}

void TestShareChooser::drawnRegionsAreListed()
{
    CAppChooser* chooser = Open();
    // Monitor #1 is ticked on opening, so this trigger unticks it and leaves the overlay empty for
    // drawing.
    Entry(QStringLiteral("Monitor #1"))->trigger();
    QVERIFY(m_overlay->regions.isEmpty());
    // Drawing hides the dialog and shows it again when the button is released.
    QTest::mousePress(m_overlay.get(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    QVERIFY(chooser->dragInProgress());
    QVERIFY(!chooser->isVisible());
    QVERIFY(m_overlay->isVisible());
    // The drag is sent in separate steps rather than through drag(), so that the state between
    // press and release can be checked.
    ShareTest::move(m_overlay.get(), QPoint(299, 199));
    QTest::mouseRelease(m_overlay.get(), Qt::LeftButton, Qt::NoModifier, QPoint(299, 199));
    QVERIFY(chooser->isVisible());
    QVERIFY(!chooser->dragInProgress());

    // The entry names both corners, each inclusive: a press at (100, 100) and a release at (299,
    // 199) is a region 200 wide and 100 high.
    QAction* region = Entry(QStringLiteral("Region (100, 100, 299, 199)"));
    QVERIFY(region);
    QVERIFY(region->isChecked());
    QCOMPARE(chooser->chooseRegionIconName(), QStringLiteral("screen-region-64x64.png"));
    QVERIFY(chooser->startButton()->isEnabled());
    region->trigger();
    // Unticking a drawn region disables it but keeps it in the list, unlike a monitor's region,
    // which is removed. Start Sharing needs an enabled region, not merely a listed one.
    QVERIFY(!m_overlay->regions.first().enabled);
    QVERIFY(!chooser->startButton()->isEnabled());
    region->trigger();
    QVERIFY(m_overlay->regions.first().enabled);

    // The right button draws a mask, the left one a region. Switching the mask off leaves Start
    // Sharing enabled, since the region is still on.
    drag(m_overlay.get(), QPoint(120, 120), QPoint(139, 139), Qt::RightButton);
    QAction* mask = Entry(QStringLiteral("Mask (120, 120, 139, 139)"));
    QVERIFY(mask);
    mask->trigger();
    QVERIFY(!m_overlay->masks.first().enabled);
    QVERIFY(chooser->startButton()->isEnabled());
}

void TestShareChooser::startSharingWritesTheLiveConfiguration()
{
    // The mask is a sum of level bits: 15 = 8 + 4 + 2 + 1 offers all four levels, medium among
    // them.
    m_live->SetQualityMask(15);
    CAppChooser* chooser = Open();
    // Drops the monitor ticked on opening; otherwise its region would be in the live configuration
    // beside the drawn one.
    Entry(QStringLiteral("Monitor #1"))->trigger();
    drag(m_overlay.get(), QPoint(100, 100), QPoint(299, 199));
    drag(m_overlay.get(), QPoint(120, 120), QPoint(139, 139), Qt::RightButton);
    chooser->WorkingConfig().SetQuality(CaptureConfig::kQualityMedium);
    QSignalSpy accepted(chooser, &CAppChooser::SignalAccept);
    QTest::mouseClick(chooser->startButton(), Qt::LeftButton);
    QCOMPARE(accepted.count(), 1);
    QVERIFY(!chooser->isVisible());
    QVERIFY(!m_overlay->isVisible());

    CaptureConfig::KeySet regions;
    CaptureConfig::KeySet masks;
    m_live->GetRegions(regions);
    m_live->GetMasks(masks);
    // Keys hold x, y, width and height, not corners. From (100, 100) to (299, 199) gives 299 - 100
    // + 1 = 200 by 199 - 100 + 1 = 100; the mask from 120 to 139 gives 20 each way.
    QCOMPARE(regions, CaptureConfig::KeySet({QStringLiteral("100,100,200,100")}));
    QCOMPARE(masks, CaptureConfig::KeySet({QStringLiteral("120,120,20,20")}));
    QVERIFY(m_live->GetOutline());
    QCOMPARE(m_live->GetEffectiveQuality(), int(CaptureConfig::kQualityMedium));
    // Accepting also saves quality and outline to the settings, apart from the live configuration.
    QSettings settings = EngineSettings();
    QCOMPARE(settings.value(QStringLiteral("Quality")).toInt(), int(CaptureConfig::kQualityMedium));
    QCOMPARE(settings.value(QStringLiteral("Outline")).toBool(), true);
}

void TestShareChooser::escapeDropsChanges()
{
    m_live->SetQualityMask(15);
    m_live->SetQuality(CaptureConfig::kQualityGood);
    CAppChooser* chooser = Open();
    QSignalSpy rejected(chooser, &CAppChooser::SignalReject);
    QRadioButton* low = chooser->qualityButton(1);
    QVERIFY(low);
    // Clicks near the left end, on the button's indicator. The default is the widget's centre,
    // which can fall beside the text when the layout makes the button wider than its label, and a
    // radio button ignores a click there.
    QTest::mouseClick(low, Qt::LeftButton, Qt::NoModifier, QPoint(5, low->height() / 2));
    QTRY_COMPARE(chooser->WorkingConfig().GetEffectiveQuality(), int(CaptureConfig::kQualityLow));
    QTest::keyClick(chooser, Qt::Key_Escape);
    QCOMPARE(rejected.count(), 1);
    // The live quality never took the click, and the working copy is back at the live value too,
    // so the dropped choice cannot turn up when the dialog is shown again.
    QCOMPARE(m_live->GetEffectiveQuality(), int(CaptureConfig::kQualityGood));
    QCOMPARE(chooser->WorkingConfig().GetEffectiveQuality(), int(CaptureConfig::kQualityGood));

    // "Stop Sharing" declines as well.
    chooser->show();
    QTest::mouseClick(chooser->stopButton(), Qt::LeftButton);
    // Two in total, because the same spy already holds the signal from Escape.
    QTRY_COMPARE(rejected.count(), 2);
    QVERIFY(!chooser->isVisible());
}

// The levels are the bits of the mask, listed as the buttons stand from top to bottom: 3 = 2 + 1
// gives {2, 1}. A mask with a single bit, such as 4, leaves nothing to choose, so no buttons are
// expected.
void TestShareChooser::qualityGroup_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<QList<int>>("levels");
    QTest::newRow("medium and low") << 3 << QList<int>{2, 1};
    QTest::newRow("all four") << 15 << QList<int>{8, 4, 2, 1};
    QTest::newRow("one level: no group") << 4 << QList<int>{};
    QTest::newRow("none") << 0 << QList<int>{};
}

void TestShareChooser::qualityGroup()
{
    QFETCH(int, mask);
    QFETCH(QList<int>, levels);
    m_live->SetQualityMask(mask);
    CAppChooser* chooser = Open();
    QList<int> built;
    QWidget* previous = nullptr;
    // Asks from the highest level down, so that "built" comes out in the order of the expected
    // list. A level that is not offered has a null button and is skipped.
    for (int level : {8, 4, 2, 1}) {
        if (QRadioButton* button = chooser->qualityButton(level)) {
            built.append(level);
            // Top to bottom in the order highest, high, medium, low.
            if (previous)
                QVERIFY(button->y() > previous->y());
            previous = button;
        }
    }
    QCOMPARE(built, levels);
    // Any group box inside the chooser counts here, so giving the dialog another one for a
    // different purpose would break the rows without levels.
    QCOMPARE(chooser->findChildren<QGroupBox*>().isEmpty(), levels.isEmpty());
}

void TestShareChooser::positionIsRemembered()
{
    // The settings are empty here, so the dialog has no saved place to return to. The 239 below is
    // the middle row of a monitor 480 high at y 0: QRect::center() rounds (0 + 479) / 2 down.
    CAppChooser* chooser = Open();
    // First opening: the desktop's left edge, centred on the primary monitor.
    QCOMPARE(chooser->pos(), QPoint(0, 239 - chooser->height() / 2));
    // The place has to lie on the second screen, since removing that screen below is what makes it
    // invalid. It is stored as the dialog hides and applied as it shows again.
    chooser->move(700, 40);
    chooser->hide();
    QCOMPARE(EngineSettings().value(QStringLiteral("pref_screen_share_dialog_pos_latest")).toPoint(), QPoint(700, 40));
    chooser->show();
    QCOMPARE(chooser->pos(), QPoint(700, 40));

    // The monitor it was on is gone: back to the left edge.
    chooser->hide();
    // The screen goes while the dialog is hidden, so the next show() finds a saved position that
    // no screen holds.
    m_screens->screens.pop_back();
    chooser->show();
    QCOMPARE(chooser->pos().x(), 0);
}

// X11 lists no applications: with application sharing switched on the chooser says so instead of
// showing an empty tree.
void TestShareChooser::applicationsNotListedIsSaid()
{
    // Must come after init(), which clears the settings, and before Open().
    EngineSettings().setValue(QStringLiteral("custom_applicationSharing"), true);
    CAppChooser* chooser = Open();
    QVERIFY(!chooser->applicationTree());
    QLabel* caption = chooser->applicationCaption();
    QVERIFY(caption && caption->isVisible());
    QVERIFY2(caption->text().contains(QStringLiteral("not listed")), qPrintable(caption->text()));
    QCOMPARE(chooser->regionMenu()->actions().size(), 5);
}

void TestShareChooser::applicationTreeClicks()
{
    EngineSettings().setValue(QStringLiteral("custom_applicationSharing"), true);
    ListingLister lister(m_live.get());
    CAppChooser* chooser = Open(&lister);
    QTreeWidget* tree = chooser->applicationTree();
    QVERIFY(tree);
    QCOMPARE(tree->topLevelItemCount(), 2);
    QTreeWidgetItem* desktop = tree->topLevelItem(0);
    QTreeWidgetItem* monitors = tree->topLevelItem(1);
    QCOMPARE(desktop->text(0), QStringLiteral("Desktop"));
    QCOMPARE(monitors->type(), -2);
    QCOMPARE(monitors->childCount(), 2);
    QCOMPARE(desktop->childCount(), 2);
    QTreeWidgetItem* editor = desktop->child(0);
    QCOMPARE(editor->toolTip(0), QStringLiteral("Is Not Shared:  'Editor'\n\nSelect to share"));
    // The slot gets just the item and the column, so the box has to carry its new state before the
    // call, as it does after a real click.
    const auto click = [&](QTreeWidgetItem* item, bool tick) {
        item->setCheckState(0, tick ? Qt::Checked : Qt::Unchecked);
        chooser->SlotApplicationClicked(item, 0);
    };

    // Monitor 2: shares that screen's whole desktop.
    click(monitors->child(1), true);
    // A reference, so the checks below see what each later click does to the same configuration.
    CaptureConfig& working = chooser->WorkingConfig();
    QCOMPARE(working.GetScreenID(), 1);
    QVERIFY(working.GetShareDesktop());
    QCOMPARE(desktop->checkState(0), Qt::Checked);
    QCOMPARE(monitors->child(0)->checkState(0), Qt::Unchecked);

    // An application while the desktop is shared: the desktop goes, the monitor stays ticked.
    click(editor, true);
    QVERIFY(!working.GetShareDesktop());
    QCOMPARE(desktop->checkState(0), Qt::Unchecked);
    QCOMPARE(monitors->child(1)->checkState(0), Qt::Checked);
    // The second monitor's box stays ticked, yet no screen is selected any more: -1 stands for
    // none.
    QCOMPARE(working.GetScreenID(), -1);
    // Mind the double negative: false from IsApplicationNotShared(7) means that Editor is shared.
    QVERIFY(!working.IsApplicationNotShared(7));
    QCOMPARE(editor->toolTip(0), QStringLiteral("Is Shared: 'Editor'\n\nNote that hidden areas will be appear Green to Guests"));
    click(editor, false);
    QVERIFY(working.IsApplicationNotShared(7));

    // The "Monitors" item: only the screen id changes.
    working.SetScreenID(1);
    // The screen id was set to 1 by hand just above, because the Editor click had already left it
    // at -1 and the check would otherwise pass without this click doing anything.
    click(monitors, false);
    QCOMPARE(working.GetScreenID(), -1);
}

// Remove All Regions, then Choose Region pressed: the menu that opens has no monitor ticked, and
// the monitor picked from it is shared again, Start Sharing with it.
void TestShareChooser::menuOpenedShowsTheRegionsLeft()
{
    CAppChooser* chooser = Open();
    QVERIFY(QTest::qWaitForWindowExposed(chooser));
    QTest::mouseClick(chooser->removeAllButton(), Qt::LeftButton);
    QVERIFY(m_overlay->regions.isEmpty());
    QVERIFY(!chooser->startButton()->isEnabled());
    // Starts as true so that the test fails if the callback never gets as far as reading the tick.
    bool tickedWhenShown = true;
    // Each entry picked from the menu opened by the button, as the user does: Custom Region first.
    const auto pick = [&](const QString& name) {
        // Queued before the click that opens the menu, because an open popup can hold that click
        // until it closes; the timer then fires while the menu is up. The name is copied, as the
        // callback runs later than the line that passes it.
        QTimer::singleShot(0, chooser, [&, name] {
            QMenu* menu = chooser->regionMenu();
            QTRY_VERIFY(menu->isVisible());
            if (name != QLatin1String("Custom Region"))
                tickedWhenShown = Entry(name)->isChecked();
            // A mouse click at the entry's place, not trigger(), so that the hover that asks for
            // the monitor's frame happens as well.
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(Entry(name)).center());
        });
        QTest::mouseClick(chooser->chooseRegionButton(), Qt::LeftButton);
        QTRY_VERIFY(!chooser->regionMenu()->isVisible());
    };
    pick(QStringLiteral("Custom Region"));
    pick(QStringLiteral("Monitor #1"));
    // Holds the second pick's reading: with all regions removed, Monitor #1 must have been
    // unticked when the menu opened.
    QVERIFY(!tickedWhenShown);
    // The monitor's frame, asked for as the entry was hovered, shows: the menu stays closed.
    QTest::qWait(2 * CAppChooser::kHighlightDelayMs + 50);
    QVERIFY(!chooser->regionMenu()->isVisible());
    QVERIFY(m_overlay->hasScreenRegion(0));
    QVERIFY(Entry(QStringLiteral("Monitor #1"))->isChecked());
    QVERIFY(chooser->startButton()->isEnabled());
}

// A region's handle dragged (the window manager raised the overlay at the press): at the release the share chooser is above the overlay again and active, so its Start
// Sharing shows and takes the next press.
void TestShareChooser::regionHandleGivesTheChooserBack()
{
    CAppChooser* chooser = Open();
    ScreenRegionWidget* overlay = m_overlay.get();
    QVERIFY(QTest::qWaitForWindowExposed(overlay));
    Entry(QStringLiteral("Custom Region"))->trigger();
    drag(overlay, QPoint(100, 80), QPoint(339, 259));
    QToolButton* start = chooser->startButton();
    const QRect onScreen(start->mapToGlobal(QPoint(0, 0)), start->size());
    // Compares the pixels really on the screen with the button drawn by itself, so a window lying
    // over any part of it that looks different makes this false. isVisible() would not notice
    // that.
    const auto startShown = [&] {
        const QImage drawn = start->grab().toImage().convertToFormat(QImage::Format_RGB32);
        return QGuiApplication::primaryScreen()->grabWindow(0, onScreen.x(), onScreen.y(), onScreen.width(), onScreen.height())
                   .toImage().convertToFormat(QImage::Format_RGB32) == drawn;
    };
    overlay->raise();
    // Makes sure the overlay really covers the button first; without this the last check could
    // pass with the handle doing nothing.
    QTRY_VERIFY(!startShown());

    ResizeRHandle* corner = overlay->handle(ResizeRHandle::kBottomRight);
    QTest::mousePress(corner, Qt::LeftButton, Qt::NoModifier, QPoint(12, 12));
    ShareTest::move(corner, QPoint(52, 32));
    QTest::mouseRelease(corner, Qt::LeftButton, Qt::NoModifier, QPoint(52, 32));
    // The pointer moves by (40, 20), from (12, 12) to (52, 32) in the handle, and the corner goes
    // from (339, 259) to (367, 267), which is 12 less each way. The top-left corner stays put.
    // value(0) gives an empty region instead of crashing if there is none.
    QCOMPARE(overlay->regions.value(0).rect, QRect(QPoint(100, 80), QPoint(367, 267)));
    QTRY_VERIFY(startShown());
}

// The boxes by the pointer (its place, what a drag does) are read whole at the screen's right
// edge: they go to the pointer's left there.
void TestShareChooser::pointerBoxesStayOnTheScreen()
{
    Open();
    ScreenRegionWidget* overlay = m_overlay.get();
    QVERIFY(QTest::qWaitForWindowExposed(overlay));
    // The fill of the place box, just inside its top-left corner, where the boxes have room.
    const auto shown = [overlay](const QPoint& pointer) {
        // The same point serves as a global cursor position and as a pixel in the overlay's
        // picture, which holds while the overlay starts at the desktop's (0, 0).
        QCursor::setPos(pointer);
        // The cursor move comes back as an event from the window system, so the overlay needs time
        // to hear of it and repaint.
        QTest::qWait(50);
        return overlay->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    constexpr int kBox = 20 + 3;
    const QPoint middle(100, 150);
    const QImage atMiddle = shown(middle);
    ShareTest::screenshot(overlay, QStringLiteral("share-pointer-boxes-mid-screen.png"));
    // Samples the colour at (123, 173) instead of naming it, so the test survives a change of the
    // box's colour.
    const QRgb fill = atMiddle.pixel(middle + QPoint(kBox, kBox));

    const QPoint edge(overlay->width() - 5, 200);
    const QImage atEdge = shown(edge);
    ShareTest::screenshot(overlay, QStringLiteral("share-pointer-boxes-at-edge.png"));
    // The place box's row: the first run of its fill long enough to be the box.
    const int y = edge.y() + kBox;
    int left = 0;
    int right = -1;
    // Runs of the fill colour are measured one by one, and short ones, such as gaps between
    // letters, are passed over. A run from 500 to 580 is a difference of 80 and is not enough; one
    // to 581 ends the search. The starting values 0 and -1 let the loop begin.
    for (int x = 0; x < atEdge.width() && right - left <= 80; ++x) {
        if (atEdge.pixel(x, y) != fill)
            continue;
        left = x;
        right = x;
        while (right + 1 < atEdge.width() && atEdge.pixel(right + 1, y) == fill)
            ++right;
        // Jumps to the end of the run just measured, so its pixels are not tested again as shorter
        // runs.
        x = right;
    }
    QVERIFY2(left < atEdge.width() && right - left > 80,
             qPrintable(QStringLiteral("no whole box by the pointer at the screen's edge (%1 to %2)").arg(left).arg(right)));
    // The run must end left of the pointer, which shows that the box changed sides instead of
    // being cut off or pushed over the pointer.
    QVERIFY2(right < edge.x(), qPrintable(QStringLiteral("the box reaches x %1, right of the pointer").arg(right)));
}

// A monitor's entry reached by the keyboard, as a screen reader's user moves in, frames that monitor
// a moment later: the menu stays open over the frame, its entry still the one to pick.
void TestShareChooser::menuStaysOpenAsAMonitorIsHighlighted()
{
    CAppChooser* chooser = Open();
    QVERIFY(QTest::qWaitForWindowExposed(chooser));
    // Set at the end of the callback, so a check that fails inside it, which leaves just the
    // lambda, fails the test here too.
    bool stayedOpen = false;
    QTimer::singleShot(0, chooser, [&] {
        QMenu* menu = chooser->regionMenu();
        QTRY_VERIFY(menu->isVisible());
        QTest::keyClick(menu, Qt::Key_Down);
        QCOMPARE(menu->activeAction(), Entry(QStringLiteral("Monitor #1")));
        // Waiting runs the event loop, so the delayed frame appears while the menu is still open.
        QTest::qWait(2 * CAppChooser::kHighlightDelayMs + 200);
        stayedOpen = menu->isVisible() && menu->activeAction() == Entry(QStringLiteral("Monitor #1"));
        // Closes the menu so that the click which opened it can return.
        menu->hide();
    });
    QTest::mouseClick(chooser->chooseRegionButton(), Qt::LeftButton);
    QVERIFY(stayedOpen);
}

// A chooser built in one language and switched to another while it shows: its title, buttons and
// quality choices are in the new one, whole; back in English it is the English chooser again.
void TestShareChooser::followsTheLanguage()
{
    class Polish : public QTranslator
    {
    public:
        // No translation file is loaded, so the base class would report itself empty, and Qt does
        // not announce a language change for an empty translator.
        bool isEmpty() const override { return false; }
        QString translate(const char* context, const char* source, const char*, int) const override
        {
            // A null string means "not translated here": texts of other classes keep their source
            // wording.
            if (qstrcmp(context, "KX::CAppChooser") != 0)
                return QString();
            // Keys must match the source texts to the character, including the padding spaces and
            // the & of the shortcuts. A text missing here comes back null and stays English.
            const QHash<QString, QString> words{
                {"Share Screen Settings", "Ustawienia udostępniania ekranu"},
                {"Choose Region", "Wybierz obszar"},
                {"Remove All Regions", "Usuń wszystkie obszary ekranu"},
                {"Custom Region", "Własny obszar"},
                {"    Presentation Quality    ", "    Jakość prezentacji    "},
                {"High Quality (&recommended)", "Wysoka jakość (&zalecana)"},
                {"&Low Quality, black and white (fastest)", "&Niska jakość, czarno-biała (najszybsza)"},
                {"Start Sharing", "Rozpocznij udostępnianie"},
                {"Stop Sharing", "Zatrzymaj udostępnianie"}};
            return words.value(QString::fromUtf8(source));
        }
    } polish;
    // 5 = 4 + 1 offers high and low, the two levels whose texts are translated above.
    m_live->SetQualityMask(5);
    CAppChooser* chooser = Open();
    const QSize english = chooser->size();
    // Widgets learn of the change through events, hence the retried comparison next. Should a
    // check fail and return early, the translator's destructor uninstalls it, so later tests stay
    // in English.
    QCoreApplication::installTranslator(&polish);
    QTRY_COMPARE(chooser->windowTitle(), QStringLiteral("Ustawienia udostępniania ekranu"));
    QCOMPARE(chooser->chooseRegionButton()->text(), QStringLiteral("Wybierz obszar"));
    QCOMPARE(chooser->removeAllButton()->text(), QStringLiteral("Usuń wszystkie obszary ekranu"));
    QCOMPARE(chooser->customRegionAction()->text(), QStringLiteral("Własny obszar"));
    QCOMPARE(chooser->startButton()->text(), QStringLiteral("Rozpocznij udostępnianie"));
    QCOMPARE(chooser->stopButton()->text(), QStringLiteral("Zatrzymaj udostępnianie"));
    QCOMPARE(chooser->qualityButton(4)->text(), QStringLiteral("Wysoka jakość (&zalecana)"));
    QCOMPARE(chooser->qualityButton(1)->text(), QStringLiteral("&Niska jakość, czarno-biała (najszybsza)"));
    QCOMPARE(chooser->findChild<QGroupBox*>()->title(), QStringLiteral("    Jakość prezentacji    "));
    // Whole: each button as wide as its words need, the chooser as its layout needs.
    QCoreApplication::processEvents();
    // The layout had to process its events first; before that the buttons could still have their
    // English widths.
    for (QToolButton* button : {chooser->removeAllButton(), chooser->startButton(), chooser->stopButton()})
        QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
    const QStringList clipped = KxTest::ClippedTexts(chooser);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
    ShareTest::screenshot(chooser, QStringLiteral("sharechooser-switched.png"));
    QCoreApplication::removeTranslator(&polish);
    QTRY_COMPARE(chooser->windowTitle(), QStringLiteral("Share Screen Settings"));
    QCOMPARE(chooser->startButton()->text(), QStringLiteral("Start Sharing"));
    // The size has to come back exactly: room made for the longer Polish texts must not remain.
    QCOMPARE(chooser->size(), english);
}

KX_SHARE_TEST_MAIN(TestShareChooser)
#include "tst_sharechooser.moc"
