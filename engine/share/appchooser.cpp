/*
 * Builds the share dialog and carries the presenter's choices from the region overlay into the
 * capture configuration. A quality pick goes into m_working at once, while regions and masks stay
 * in the overlay until SlotOK collects them, assigns m_working to the live configuration, saves
 * that and emits SignalAccept. Each showing starts m_working again from the live configuration,
 * shows the overlay and rebuilds the monitor menu. Hiding stores the dialog's position and, unless
 * a drag is in progress, hides the overlay too.
 */
#include "engine/share/appchooser.h"

#include "engine/capture/icapture.h"
#include "engine/capture/monitors.h"
#include "engine/share/screenregionwidget.h"
#include "engine/share/sharescreens.h"
#include "engine/viewer/overlay.h"
#include "engine/viewer/resourceicon.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QRadioButton>
#include <QSettings>
#include <QStyleFactory>
#include <QToolButton>
#include <QVBoxLayout>

namespace KX {

namespace {

const char* const kApplicationSharingKey = "custom_applicationSharing";
const char* const kPositionKey = "pref_screen_share_dialog_pos_latest";
// The widths are lower bounds: fitButtons widens the buttons for longer texts and leaves the
// heights alone.
constexpr int kRegionButtonWidth = 142;
constexpr int kRegionButtonHeight = 95;
constexpr int kStartSide = 95;
constexpr int kStopHeight = 25;
constexpr int kIconSide = 64;

// QSettings cannot be copied; returning it by value works because C++17 builds the object directly
// in the caller.
QSettings EngineSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kestrix"), QStringLiteral("Panoptix"));
}

} // namespace

// The overlay and the live configuration must not be null: both are used right here, and the
// overlay becomes the Qt parent, so it deletes the chooser with itself. The capture may be null;
// then no monitors are listed and the application part is left out.
CAppChooser::CAppChooser(ScreenRegionWidget* overlay, CaptureConfig* live, const QString& text,
                         ICaptureInternal* capture)
    : QDialog(overlay, Qt::WindowFlags()),
      DebugObject(QStringLiteral("CAppChooser")),
      m_overlay(overlay),
      m_capture(capture),
      m_live(live),
      m_working(*live),
      m_creatorText(text),
      // The configuration took the constructing thread's identity as the program's own id.
      m_ownApplicationId(live->OwnApplicationId())
{
    setCursor(Qt::ArrowCursor);
    connect(overlay, &ScreenRegionWidget::emptyRegions, this, &CAppChooser::SlotEmptyRegions);
    connect(overlay, &ScreenRegionWidget::SignalRegionsChanged, this, &CAppChooser::SlotRegionsChanged);
    connect(overlay, &ScreenRegionWidget::SignalSiblingRegionsChanged, this, &CAppChooser::SlotRegionsChanged);
    m_live->SetForcedLow(false);
    m_highlight = new Overlay(this);
    // The frame only shows which monitor the region menu's entry names, while the menu is open: a
    // plain window shown then closes the pop-up, so it is one of the kind a menu's tool tip is.
    m_highlight->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                                | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus);
    // A negative value stands for no particular monitor, so the frame starts on the one under the
    // dialog.
    placeHighlight(-1);
    m_applicationSharing = EngineSettings().value(QLatin1String(kApplicationSharingKey), false).toBool();
    setWindowIcon(ResourceIcon(QStringLiteral(":/Images/Resources/scroll_add.png"), QStyle::SP_ComputerIcon));
    m_working.SetScreenID(-1);
    m_working.HideMe();

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(15, 15, 30, 15);
    if (m_applicationSharing && m_capture)
        buildApplicationPart(row);
    if (m_capture)
        m_capture->GetMonitors(&m_monitors);
    buildRegionColumn(row);
    // Zero or a single one of the four level bits leaves the presenter nothing to choose, so no
    // group is built. A mask of 4 shows none, while 12 (8 + 4) shows a group with two buttons.
    const int mask = m_live->GetQualityMask();
    if (mask != 0 && mask != 1 && mask != 2 && mask != 4 && mask != 8)
        buildQualityGroup(row);
    buildStartColumn(row);
    // Has to follow the build calls: they create the controls without texts, and retranslate uses
    // the region and start buttons without testing for null.
    retranslate();
    m_live->ClearRegionsAndMasks();
    SlotRefresh();
}

// Every text the chooser shows, again in the language now in force: the chooser lives for the
// whole share, across a language switch.
void CAppChooser::retranslate()
{
    setWindowTitle(tr("Share Screen Settings"));
    m_chooseRegion->setText(tr("Choose Region"));
    m_removeAll->setText(tr("Remove All Regions"));
    m_customRegion->setText(tr("Custom Region"));
    if (m_qualityGroup)
        m_qualityGroup->setTitle(tr("    Presentation Quality    "));
    const std::pair<QRadioButton*, QString> levels[] = {
        {m_qualityHighest, tr("&Highest Quality, for high color graphics only (slower)")},
        {m_qualityHigh, tr("High Quality (&recommended)")},
        {m_qualityMedium, tr("&Medium Quality, limited colors (faster)")},
        {m_qualityLow, tr("&Low Quality, black and white (fastest)")},
    };
    for (const auto& [button, text] : levels)
        if (button)
            button->setText(text);
    m_start->setText(tr("Start Sharing"));
    m_stop->setText(tr("Stop Sharing"));
    retranslateApplicationPart();
    // Comes last because the size hints depend on the texts just set.
    fitButtons();
}

// The buttons keep their size in English and grow to the words of a longer language, which the
// overlay's help names as they stand.
void CAppChooser::fitButtons()
{
    // The two region buttons share one width, the largest of the constant and both hints: hints of
    // 120 and 180 give 180 for both, hints of 100 and 120 leave 142.
    const int region = qMax(kRegionButtonWidth, qMax(m_chooseRegion->sizeHint().width(), m_removeAll->sizeHint().width()));
    m_chooseRegion->setFixedSize(region, kRegionButtonHeight);
    m_removeAll->setFixedWidth(region);
    const int start = qMax(kStartSide, qMax(m_start->sizeHint().width(), m_stop->sizeHint().width()));
    m_start->setFixedSize(start, kStartSide);
    m_stop->setFixedWidth(start);
    // Shown, the chooser holds its size: it takes the size of its new words once.
    if (minimumSize() == maximumSize() && minimumWidth() > 0) {
        // Equal minimum and maximum sizes are the mark setFixedSize leaves in showEvent. The
        // limits must be lifted first, or resize would be held to the old size; activating the
        // layout makes sizeHint count the new button widths before the size is fixed again.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        if (layout())
            layout()->activate();
        resize(sizeHint());
        setFixedSize(size());
    }
}

// These two lists are owned directly; the widgets are children in Qt's object tree and go with
// their parents.
CAppChooser::~CAppChooser()
{
    delete m_applications;
    delete m_monitors;
}

void CAppChooser::buildRegionColumn(QHBoxLayout* row)
{
    auto* column = new QVBoxLayout;
    m_chooseRegion = new QToolButton(this);
    m_chooseRegion->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_chooseRegion->setFixedSize(kRegionButtonWidth, kRegionButtonHeight);
    m_chooseRegion->setIconSize(QSize(kIconSide, kIconSide));
    setChooseRegionIcon(QStringLiteral("screen-bw-64x64.png"));
    m_chooseRegion->setPopupMode(QToolButton::InstantPopup);
    m_chooseRegion->setStyleSheet(QStringLiteral(
        "QToolButton::menu-indicator { image: url(:/Images/Resources/menu-indicator.png); subcontrol-origin: "
        "padding; padding: 3; subcontrol-position: center right; width: 18; height: 18;}"));
    column->addWidget(m_chooseRegion);

    m_removeAll = new QToolButton(this);
    m_removeAll->setFixedWidth(kRegionButtonWidth);
    connect(m_removeAll, &QToolButton::pressed, this, &CAppChooser::SlotClearAllRegions);
    column->addWidget(m_removeAll);

    // A pop-up, as menus are: the window manager stacks a window of its own under the dialog
    // that has the focus, stay-on-top or not, and the entries could not be seen.
    m_regionMenu = new QMenu(m_chooseRegion);
    m_regionMenu->setMouseTracking(true);
    // The filter sees the pointer leave the menu and the menu's window lose activation, on which
    // the monitor frame has to go.
    m_regionMenu->installEventFilter(this);
    // setMenu does not take ownership; the menu is deleted with the button because the button is
    // its parent.
    m_chooseRegion->setMenu(m_regionMenu);
    connect(m_regionMenu, &QMenu::triggered, this, &CAppChooser::SlotRegionMenuActionTriggered);
    connect(m_regionMenu, &QMenu::hovered, this, &CAppChooser::SlotRegionMenuActionHover);
    connect(m_regionMenu, &QMenu::aboutToHide, this, &CAppChooser::SlotRegionMenuAboutToHide);
    // The ticks follow the overlay as the menu opens: the button's press runs the pop-up's own
    // event loop first, so ticks set on the press came only after the menu had closed.
    connect(m_regionMenu, &QMenu::aboutToShow, this, &CAppChooser::SlotRegionButtonPressed);

    // Owned by the dialog, not the menu: QMenu::clear deletes the actions a menu owns, so this one
    // survives each SlotRefresh and can be added again. Its text comes from retranslate.
    m_customRegion = new QAction(ResourceIcon(QStringLiteral(":/Images/Resources/screen-region-64x64.png"),
                                              QStyle::SP_FileDialogDetailedView),
                                 QString(), this);
    row->addLayout(column);
}

void CAppChooser::buildQualityGroup(QHBoxLayout* row)
{
    m_qualityGroup = new QGroupBox(this);
    auto* group = m_qualityGroup;
    auto* layout = new QVBoxLayout(group);
    layout->setSpacing(1);
    auto* buttons = new QButtonGroup(group);
    buttons->setExclusive(true);
    const int mask = m_live->GetQualityMask();
    struct Level
    {
        int bit;
        void (CAppChooser::*slot)();
        QRadioButton** field;
    };
    // Ties each mask bit to its slot and to the member that will hold its button. The slot names
    // run one step apart from the members: SlotQualityGood serves m_qualityHigh, bit 4. A level
    // whose bit is not in the mask is skipped and its member stays null, so users of these members
    // test them.
    const Level levels[] = {
        {8, &CAppChooser::SlotQualityHigh, &m_qualityHighest},
        {4, &CAppChooser::SlotQualityGood, &m_qualityHigh},
        {2, &CAppChooser::SlotQualityMedium, &m_qualityMedium},
        {1, &CAppChooser::SlotQualityLow, &m_qualityLow},
    };
    for (const Level& level : levels) {
        if (!(mask & level.bit))
            continue;
        auto* button = new QRadioButton(group);
        // The Part's "Plastique" is gone from Qt 5; Fusion is its successor and always built in.
        if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) {
            // QWidget::setStyle does not take ownership, so the style is given to the button to be
            // deleted with it.
            style->setParent(button);
            button->setStyle(style);
        }
        buttons->addButton(button);
        layout->addWidget(button);
        // clicked comes from a user's click and not from setChecked, so updateQualityButtons can
        // move the mark without calling these slots. The queued connection runs the slot once
        // control is back in the event loop.
        connect(button, &QRadioButton::clicked, this, level.slot, Qt::QueuedConnection);
        *level.field = button;
    }
    row->addWidget(group);
}

void CAppChooser::buildStartColumn(QHBoxLayout* row)
{
    auto* column = new QFormLayout;
    m_start = new QToolButton(this);
    m_start->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_start->setIcon(ResourceIcon(QStringLiteral(":/Images/Resources/media_play_64x64.png"), QStyle::SP_MediaPlay));
    m_start->setIconSize(QSize(kIconSide, kIconSide));
    m_start->setFixedSize(kStartSide, kStartSide);
    // Sharing starts on the press itself, whereas the stop button waits for a complete click and
    // is handled from the event loop.
    connect(m_start, &QToolButton::pressed, this, &CAppChooser::SlotStartOrCreateButtonPressed);
    column->addRow(m_start);
    m_stop = new QToolButton(this);
    m_stop->setFixedWidth(m_start->width());
    m_stop->setFixedHeight(kStopHeight);
    connect(m_stop, &QToolButton::clicked, this, &CAppChooser::SlotCancel, Qt::QueuedConnection);
    column->addRow(m_stop);
    row->addLayout(column);
}

// Takes the mask bit as level: 8, 4, 2 or 1. The result is null for other values and also for a
// level the quality mask left out.
QRadioButton* CAppChooser::qualityButton(int level) const
{
    switch (level) {
    case 8:
        return m_qualityHighest;
    case 4:
        return m_qualityHigh;
    case 2:
        return m_qualityMedium;
    case 1:
        return m_qualityLow;
    default:
        return nullptr;
    }
}

void CAppChooser::setChooseRegionIcon(const QString& name)
{
    // Remembered because a QIcon cannot tell which file it came from; chooseRegionIconName reports
    // it.
    m_iconName = name;
    m_chooseRegion->setIcon(ResourceIcon(QStringLiteral(":/Images/Resources/") + name,
                                         name.contains(QLatin1String("region")) ? QStyle::SP_FileDialogDetailedView
                                                                                : QStyle::SP_ComputerIcon));
}

// Takes a monitor index in either of two forms: from kScreenValueBase up, the base is taken off,
// so 12 means monitor 2; below it the value is the index itself. A negative value picks the
// monitor under the dialog's centre, or the primary one. An index without a valid geometry also
// ends on the primary monitor.
void CAppChooser::placeHighlight(int screenValue)
{
    int screen = screenValue >= kScreenValueBase ? screenValue - kScreenValueBase : screenValue;
    if (screen < 0)
        screen = ShareScreens::ScreenOrPrimary(geometry().center());
    QRect geometry = ShareScreens::Geometry(screen);
    if (!geometry.isValid())
        geometry = ShareScreens::Geometry(ShareScreens::Primary());
    m_highlight->setGeometry(geometry);
}

void CAppChooser::SlotDisplayChanged()
{
    updateQualityButtons();
}

// Brings the working quality into the range the configuration allows at the present colour depth,
// then makes the buttons match. A reported depth of 0 changes nothing.
void CAppChooser::updateQualityButtons()
{
    const int depth = metric(QPaintDevice::PdmDepth);
    if (depth == 0)
        return;
    m_screenDepth = depth;
    m_working.SetScreenDepth(std::uint32_t(depth));
    const int max = m_working.GetMaxQuality();
    const int min = m_working.GetMinQuality();
    const int q = m_working.GetEffectiveQuality();
    if (max < q)
        m_working.SetQuality(max);
    else if (q < min)
        m_working.SetQuality(min);
    // Read again because SetQuality above may have changed it. With a maximum of 4 and a minimum
    // of 1, a quality of 8 is set to 4; the highest button is disabled and the other three are
    // enabled.
    const int now = m_working.GetEffectiveQuality();
    const auto set = [now](QRadioButton* button, bool enabled, int level) {
        if (!button)
            return;
        button->setEnabled(enabled);
        // Unchecking has no effect on the checked button of an exclusive group; its mark goes when
        // the button of the current level is checked.
        button->setChecked(now == level);
    };
    set(m_qualityHighest, max > 7 || min > 8, 8);
    set(m_qualityHigh, max > 3 || min > 4, 4);
    set(m_qualityMedium, max > 1 || min > 2, 2);
    set(m_qualityLow, max > 0 || min > 1, 1);
}

void CAppChooser::SlotQualityHigh()
{
    m_working.SetQuality(CaptureConfig::kQualityHigh);
}

void CAppChooser::SlotQualityGood()
{
    m_working.SetQuality(CaptureConfig::kQualityGood);
}

void CAppChooser::SlotQualityMedium()
{
    m_working.SetQuality(CaptureConfig::kQualityMedium);
}

void CAppChooser::SlotQualityLow()
{
    m_working.SetQuality(CaptureConfig::kQualityLow);
}

// Rebuilds what depends on the machine's present state: the monitor menu, the application tree if
// there is one, and the quality limits. It runs from the constructor and again at each showing.
// Without a capture only the quality buttons are brought up to date.
void CAppChooser::SlotRefresh()
{
    delete m_applications;
    // Cleared at once, as event() tests this pointer before walking the list.
    m_applications = nullptr;
    if (m_capture) {
        if (m_appTree)
            refreshApplicationTree();
        m_regionMenu->clear();
        if (Succeeded(m_capture->GetMonitors(&m_monitors)) && m_monitors) {
            const int here = ShareScreens::ScreenOrPrimary(pos());
            for (int i = 0; i < m_monitors->Count(); ++i) {
                QAction* entry = m_regionMenu->addAction(m_monitors->At(i).name);
                entry->setCheckable(true);
                // The int type is what marks an entry as a monitor; region and mask entries carry
                // a QRect instead, and the menu slots tell them apart by that.
                entry->setData(i);
                if (!m_current) {
                    m_current = entry;
                    m_chooseRegion->setToolTip(entry->text());
                }
                // With nothing chosen yet, the monitor the dialog stands on is shared by default.
                // Existing regions are left as they are, and so is the overlay during a drag.
                if (i == here && m_overlay->regions.isEmpty() && !m_dragInProgress) {
                    entry->setChecked(true);
                    m_overlay->addScreenRegion(i);
                    setChooseRegionIcon(QStringLiteral("screen-bw-64x64.png"));
                }
            }
            // Ticks follow the overlay, also for monitor regions kept from an earlier opening.
            SlotRegionButtonPressed();
            m_regionMenu->addSeparator();
            m_regionMenu->addAction(m_customRegion);
            m_customRegion->setVisible(true);
            m_regionMenu->addSeparator();
        }
    }
    // Outside the capture test, so the quality limits follow the colour depth even when there is
    // no monitor list.
    updateQualityButtons();
}

// Moves rectangles from coordinates based on the primary monitor to ones based on the desktop's
// top left corner. Starting the minimum at 0 lets the primary count as lying at the origin. With a
// second monitor at left -1920, dx is -1920 and a region at x = 100 moves to 2020, one at -1920 to
// 0. The list is a copy, so the overlay keeps its own coordinates.
QList<KxRect> CAppChooser::shifted(QList<KxRect> list) const
{
    int dx = 0;
    int dy = 0;
    const int primary = ShareScreens::Primary();
    for (int i = 0; i < ShareScreens::Count(); ++i) {
        if (i == primary)
            continue;
        dx = std::min(dx, ShareScreens::Geometry(i).left());
        dy = std::min(dy, ShareScreens::Geometry(i).top());
    }
    if (dx != 0 || dy != 0) {
        for (KxRect& entry : list)
            entry.rect.translate(-dx, -dy);
    }
    return list;
}

// Clears masks as well as regions, so it must run before SlotAcceptMasks; the other way round the
// masks just added would be lost.
void CAppChooser::SlotAcceptRegions(QList<KxRect> list)
{
    hide();
    m_working.ClearRegionsAndMasks();
    m_working.SetOutline(true);
    for (const KxRect& entry : shifted(list)) {
        // Disabled entries stay in the overlay but are not shared. normalized() turns a rectangle
        // with negative width or height, as from a drag up or to the left, into a regular one.
        if (entry.enabled)
            m_working.AddRegion(entry.rect.normalized());
    }
}

void CAppChooser::SlotAcceptMasks(QList<KxRect> list)
{
    for (const KxRect& entry : shifted(list)) {
        if (entry.enabled)
            m_working.AddMask(entry.rect.normalized());
    }
}

// The order matters: the working copy must be complete before Assign, and the live configuration
// must hold it before it is saved and SignalAccept goes out, so that receivers find the new
// settings in place.
void CAppChooser::SlotOK()
{
    SlotAcceptRegions(m_overlay->regions);
    SlotAcceptMasks(m_overlay->masks);
    m_live->Assign(m_working);
    QSettings settings = EngineSettings();
    m_live->SaveSettings(settings);
    hide();
    emit SignalAccept();
}

// Leaves m_working as it is; the next showEvent overwrites it from the live configuration.
void CAppChooser::SlotCancel()
{
    emit SignalReject();
    hide();
}

void CAppChooser::SlotClearAllRegions()
{
    m_overlay->SlotClearAll();
}

void CAppChooser::SlotStartOrCreateButtonPressed()
{
    m_regionMenu->hide();
    SlotOK();
}

void CAppChooser::HighlightScreen()
{
    m_highlight->show();
    // The open menu stays above the frame; a menu closed meanwhile, by the pick of the entry that
    // asked for the frame, stays closed: shown again, the pop-up took the pointer from the chooser.
    if (m_regionMenu->isVisible())
        m_regionMenu->raise();
}

// Escape leads here through QDialog. The edits are dropped by copying the live configuration back
// before the signal is emitted.
void CAppChooser::reject()
{
    m_working.Assign(*m_live);
    emit SignalReject();
    QDialog::reject();
}

void CAppChooser::closeEvent(QCloseEvent* event)
{
    m_working.Assign(*m_live);
    emit SignalReject();
    QDialog::closeEvent(event);
}

// Returns to the last position if it still lies on a monitor. (0, 0) is also the default for a
// missing setting, so it counts as nothing saved. Otherwise the dialog goes to x = 0 at the height
// of the primary monitor's centre: with the centre at y = 540 and a height of 200, its top is at
// 440.
void CAppChooser::placeOnOpening()
{
    const QPoint saved = EngineSettings().value(QLatin1String(kPositionKey), QPoint(0, 0)).toPoint();
    const int screen = ShareScreens::ScreenAt(saved);
    if (saved == QPoint(0, 0) || screen < 0 || !ShareScreens::Desktop().contains(saved)) {
        const QPoint centre = m_overlay->primaryScreenCenter();
        move(0, centre.y() - height() / 2);
    } else {
        move(saved);
    }
}

void CAppChooser::showEvent(QShowEvent* event)
{
    // Placing comes first because SlotRefresh picks the default monitor from the dialog's
    // position. The copy from the live configuration comes before SlotRefresh too, or it would
    // undo the quality limits applied there.
    placeOnOpening();
    m_working.Assign(*m_live);
    m_overlay->show();
    raise();
    activateWindow();
    SlotRefresh();
    // SlotRefresh has emptied the menu, so the region and mask entries have to be added again
    // after it.
    SlotRegionsChanged();
    // A lone region that covers exactly one monitor is shown as a screen, not as a custom region.
    if (m_overlay->regions.size() == 1 && m_overlay->fullScreenRects.contains(m_overlay->regions.first().rect))
        setChooseRegionIcon(QStringLiteral("screen-bw-64x64.png"));
    setFixedSize(size());
    QDialog::showEvent(event);
}

void CAppChooser::hideEvent(QHideEvent* event)
{
    // During a drag the overlay has to stay visible while the chooser is out of the way.
    if (!m_dragInProgress)
        m_overlay->hide();
    m_regionMenu->hide();
    EngineSettings().setValue(QLatin1String(kPositionKey), pos());
    QDialog::hideEvent(event);
}

// Acts on Show before handing the event to QDialog, which then calls showEvent; the quality
// buttons are therefore already updated once by that time.
bool CAppChooser::event(QEvent* event)
{
    if (event->type() == QEvent::Show) {
        updateQualityButtons();
        if (m_applications) {
            for (int i = 0; i < m_applications->Count(); ++i) {
                ApplicationEntry* entry = m_applications->At(i);
                if (entry && entry->id() == m_ownApplicationId)
                    entry->setChooserWindow(winId(), entry->isShownSelf() || entry->isSharedSelf());
            }
        }
    }
    return QDialog::event(event);
}

void CAppChooser::changeEvent(QEvent* event)
{
    // Qt sends LanguageChange when a translator is installed or removed, which lets an open
    // chooser switch its texts.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    // When the chooser becomes the active window again, the menu and the monitor frame have no
    // more use and are closed.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        m_regionMenu->hide();
        m_highlight->hide();
    }
    QDialog::changeEvent(event);
}

void CAppChooser::focusInEvent(QFocusEvent* event)
{
    m_regionMenu->hide();
    QDialog::focusInEvent(event);
}

// Leaving the menu takes away the frame alone, so the menu stays open for the pointer to return;
// losing activation closes both. Either way the event goes on to the base filter.
bool CAppChooser::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_regionMenu) {
        if (event->type() == QEvent::WindowDeactivate) {
            m_highlight->hide();
            m_regionMenu->hide();
        } else if (event->type() == QEvent::Leave) {
            m_highlight->hide();
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace KX
