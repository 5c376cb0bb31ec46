// The share chooser's application tree: the whole desktop, one monitor, or single applications.
#include "engine/share/appchooser.h"

#include "engine/capture/icapture.h"
#include "engine/capture/monitors.h"
#include "engine/share/sharescreens.h"

#include "core/services/textutils.h"


#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace KX {

namespace {

// Rows are told apart by QTreeWidgetItem::type(): a monitor row carries its index from 0 up, and
// negative values mark rows that are no monitor. Application rows are made with kDesktopType as
// well, so only a pointer comparison with m_desktopItem singles out the desktop row.
constexpr int kMonitorsType = -2;
constexpr int kDesktopType = -1;
constexpr int kTreeHeight = 100;
// Both captions stay untranslated here; QT_TRANSLATE_NOOP only marks them for extraction.
// m_appCaptionSource points at one of them, and tr() is applied when the label is filled, so the
// caption can be redone in another language.
const char* const kCaptionWithoutRegions = QT_TRANSLATE_NOOP("KX::CAppChooser", "Select an Application to Share:");
const char* const kCaptionWithRegions =
    QT_TRANSLATE_NOOP("KX::CAppChooser", "Select an Application to Share: (Clear regions to share Applications)");

// The three-argument arg() fills all markers in one pass, so a window title that itself contains
// "%3" is not expanded.
QString SharedTip(const QString& name, bool shared, bool afterClick)
{
    // A click that shares writes one blank after the colon, everything else two; kept as users know them.
    const QString pattern = afterClick && shared ? QStringLiteral("%1: '%2'\n\n%3") : QStringLiteral("%1:  '%2'\n\n%3");
    // A window's title is whatever its program (a web page, a document) chose: shown as written.
    return plainToolTip(shared ? pattern.arg(QObject::tr("Is Shared"), name,
                                             QObject::tr("Note that hidden areas will be appear Green to Guests"))
                               : pattern.arg(QObject::tr("Is Not Shared"), name, QObject::tr("Select to share")));
}

bool Ticked(const QTreeWidgetItem* item)
{
    return item && item->checkState(0) == Qt::Checked;
}

// Setting the state from code does not emit itemClicked, so ticking rows here never re-enters
// SlotApplicationClicked.
void Tick(QTreeWidgetItem* item, bool on)
{
    if (item)
        item->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
}

} // namespace

void CAppChooser::buildApplicationPart(QHBoxLayout* row)
{
    const HRESULT listed = m_capture->GetApplications(&m_applications);
    auto* column = new QVBoxLayout;
    m_appCaption = new QLabel(this);
    column->addWidget(m_appCaption);
    if (Failed(listed)) {
        // This platform's back-end lists no applications: say so instead of an empty tree, and
        // point to what can be shared instead.
        m_appCaption->setObjectName(QStringLiteral("applicationsNotListed"));
        m_appCaption->setWordWrap(true);
        m_appCaptionSource = QT_TR_NOOP("Applications are not listed on this system (X11).\nShare a monitor or draw a "
                                        "region instead.");
        retranslateApplicationPart();
        row->addLayout(column);
        // Neither m_appTree nor m_appHint is created on this path, so code that also runs without
        // an application list has to test them before use.
        return;
    }
    m_appCaptionSource = kCaptionWithRegions;
    m_appTree = new QTreeWidget(this);
    m_appTree->setColumnCount(1);
    m_appTree->header()->hide();
    m_appTree->resize(m_appTree->width(), kTreeHeight);
    column->addWidget(m_appTree);
    m_appHint = new QLabel(this);
    column->addWidget(m_appHint);
    row->addLayout(column);
    retranslateApplicationPart();
}

// Rebuilds all rows from the current monitor and application lists and takes the ticks from
// m_working. When the applications cannot be listed, the old rows stay as they are.
void CAppChooser::refreshApplicationTree()
{
    m_capture->GetMonitors(&m_monitors);
    if (Failed(m_capture->GetApplications(&m_applications)) || !m_applications)
        return;
    const bool desktop = m_working.GetShareDesktop();
    if (desktop)
        m_working.ClearSharedApplications();
    // clear() deletes the rows, so cached pointers to them must not outlive it. m_ownItem and
    // m_monitorsItem are reset because they may not be set again below; m_desktopItem and the
    // entries' items are always replaced.
    m_appTree->clear();
    m_ownItem = nullptr;
    m_monitorsItem = nullptr;
    // With a single monitor there is no Monitors group, and m_monitorsItem stays null.
    if (m_monitors && m_monitors->Count() > 1) {
        m_monitorsItem = new QTreeWidgetItem(QStringList(tr("Monitors")), kMonitorsType);
        m_appTree->insertTopLevelItem(0, m_monitorsItem);
        for (int i = 0; i < m_monitors->Count(); ++i) {
            auto* item = new QTreeWidgetItem(m_monitorsItem, QStringList(m_monitors->At(i).name), i);
            // A row shows a check box only once it has a check state, so even an unticked row
            // needs this call. The Monitors heading gets none and cannot be ticked.
            Tick(item, false);
        }
        m_monitorsItem->setExpanded(true);
    }
    m_desktopItem = new QTreeWidgetItem(QStringList(tr("Desktop")), kDesktopType);
    Tick(m_desktopItem, desktop);
    // Inserting at 0 puts Desktop above the Monitors group added earlier.
    m_appTree->insertTopLevelItem(0, m_desktopItem);
    // The connection belongs to the tree and survives clear(). Connecting on each refresh would
    // run the slot several times for one click.
    if (!m_treeClickWired) {
        connect(m_appTree, &QTreeWidget::itemClicked, this, &CAppChooser::SlotApplicationClicked, Qt::QueuedConnection);
        m_treeClickWired = true;
    }
    for (int i = 0; i < m_applications->Count(); ++i) {
        ApplicationEntry* app = m_applications->At(i);
        auto* item = new QTreeWidgetItem(m_desktopItem, QStringList(app->name()), kDesktopType);
        item->setData(0, Qt::DecorationRole, app->icon());
        // While the whole desktop is shared, single applications show as not shared.
        const bool shared = !desktop && !m_working.IsApplicationNotShared(app->id());
        Tick(item, shared);
        item->setToolTip(0, SharedTip(app->name(), shared, false));
        if (app->id() == m_ownApplicationId) {
            m_ownItem = item;
            app->setChooserWindow(winId(), false);
        }
        // This back link is how SlotApplicationClicked finds the application of a clicked row.
        app->setItem(item);
    }
    m_desktopItem->setExpanded(true);
}

// Desktop sharing and single applications exclude each other: the list of shared applications is
// emptied and their rows are unticked whether the desktop goes on or off.
void CAppChooser::shareDesktop(bool on)
{
    m_working.SetShareDesktop(on);
    m_working.ClearSharedApplications();
    Tick(m_desktopItem, on);
    if (!m_applications)
        return;
    for (int i = 0; i < m_applications->Count(); ++i) {
        ApplicationEntry* app = m_applications->At(i);
        app->setDesktopShared(on);
        Tick(static_cast<QTreeWidgetItem*>(app->item()), false);
    }
}

// The view has already changed the clicked row's tick; this brings m_working and the other rows
// into line with it. Monitor rows, the desktop row and application rows are handled in that order.
void CAppChooser::SlotApplicationClicked(QTreeWidgetItem* item, int)
{
    if (!item)
        return;
    const bool ticked = Ticked(item);
    // -1 stands for no single monitor. Only a ticked monitor row replaces it below.
    m_working.SetScreenID(-1);
    // Monitor rows act like radio buttons that can also be switched off: ticking one unticks its
    // siblings.
    if (item->type() >= 0) {
        if (m_monitorsItem) {
            for (int i = 0; i < m_monitorsItem->childCount(); ++i) {
                if (m_monitorsItem->child(i) != item)
                    Tick(m_monitorsItem->child(i), false);
            }
        }
        shareDesktop(false);
        Tick(item, ticked);
        if (ticked) {
            // A shared monitor is recorded as desktop sharing plus a screen number. Ticking the
            // second monitor gives screen ID 1 and SetShareDesktop(true), and the Desktop row
            // becomes ticked too.
            m_working.SetScreenID(item->type());
            placeHighlight(item->type());
            QTimer::singleShot(kHighlightDelayMs, this, &CAppChooser::HighlightScreen);
            shareDesktop(true);
        }
        return;
    }
    if (item == m_desktopItem) {
        if (m_monitorsItem) {
            for (int i = 0; i < m_monitorsItem->childCount(); ++i)
                Tick(m_monitorsItem->child(i), false);
        }
        shareDesktop(ticked);
        return;
    }
    // Ticking an application ends desktop sharing first. Unticking one leaves the desktop flag
    // alone.
    if (ticked && m_working.GetShareDesktop()) {
        m_working.SetShareDesktop(false);
        Tick(m_desktopItem, false);
        if (m_applications) {
            for (int i = 0; i < m_applications->Count(); ++i)
                m_applications->At(i)->setDesktopShared(false);
        }
    }
    if (!m_applications)
        return;
    ApplicationEntry* owner = nullptr;
    for (int i = 0; i < m_applications->Count() && !owner; ++i) {
        if (m_applications->At(i)->item() == item)
            owner = m_applications->At(i);
    }
    // A click on the Monitors heading also ends here, since no entry holds that item.
    if (!owner)
        return;
    item->setToolTip(0, SharedTip(owner->name(), ticked, true));
    // All entries with the owner's id follow the click, so rows that belong to the same
    // application stay ticked alike.
    for (int i = 0; i < m_applications->Count(); ++i) {
        ApplicationEntry* app = m_applications->At(i);
        if (app->id() != owner->id())
            continue;
        app->setShared(ticked);
        Tick(static_cast<QTreeWidgetItem*>(app->item()), ticked);
        if (app->id() == m_ownApplicationId)
            app->setChooserWindow(winId(), ticked || app->isSharedSelf());
    }
    if (ticked)
        m_working.ShareApplication(owner->id());
    else
        m_working.UnshareApplication(owner->id());
}

// Expects a monitor row, whose type is the screen number. Ticks and the desktop flag are left
// alone.
void CAppChooser::SlotMonitorClicked(QTreeWidgetItem* item, int)
{
    if (!item)
        return;
    m_working.SetScreenID(item->type());
    placeHighlight(item->type());
    QTimer::singleShot(kHighlightDelayMs, this, &CAppChooser::HighlightScreen);
}

void CAppChooser::SlotHideMe()
{
    if (m_ownItem && m_working.GetShowMe() != 0)
        Tick(m_ownItem, false);
}

void CAppChooser::SlotEmptyRegions(bool empty)
{
    // The tree is usable while there are no regions, or regardless of them when
    // m_applicationSharing is set. Otherwise the caption tells the user to clear the regions.
    const bool enabled = empty || m_applicationSharing;
    if (!m_appTree)
        return;
    m_appTree->setEnabled(enabled);
    m_appCaptionSource = enabled ? kCaptionWithoutRegions : kCaptionWithRegions;
    retranslateApplicationPart();
}

void CAppChooser::retranslateApplicationPart()
{
    if (m_appCaption && m_appCaptionSource)
        m_appCaption->setText(tr(m_appCaptionSource));
    if (m_appHint)
        m_appHint->setText(tr("Hidden regions of Shared Applications appear solid Green to Guests"));
    if (m_monitorsItem)
        m_monitorsItem->setText(0, tr("Monitors"));
    if (m_desktopItem)
        m_desktopItem->setText(0, tr("Desktop"));
}

} // namespace KX
