/*
 * Declares the dialog that stands between the region overlay, the capture interface and two
 * configurations, the live one it is handed and a working copy it holds by value. The overlay
 * keeps the lists of regions and masks; the chooser reads them to fill its menu and, on accepting,
 * its working copy. Callers learn the outcome from SignalAccept or SignalReject. Controls for
 * optional parts start as null pointers and can remain so.
 */
#pragma once

#include "core/debugobject.h"
#include "engine/capture/captureconfig.h"
#include "engine/share/kxrect.h"

#include <QDialog>
#include <QList>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QRadioButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QHBoxLayout;

namespace KX {

class Applications;
class ICaptureInternal;
class Monitors;
class Overlay;
class ScreenRegionWidget;

// The share chooser: which monitors, regions and masks the guests see, and at what quality. It
// edits a working copy of the sharing configuration and writes it into the live one only when
// the presenter starts sharing.
class CAppChooser : public QDialog, public DebugObject
{
    Q_OBJECT
public:
    // Time between hovering over a monitor entry and HighlightScreen; the timer lets the menu
    // finish its hover handling first.
    static constexpr int kHighlightDelayMs = 5;
    // Added to a monitor index for placeHighlight, which takes it off again: monitor 0 travels as
    // 10. An index passed without it must be below 10, since 10 would be read as monitor 0.
    static constexpr int kScreenValueBase = 10;

    CAppChooser(ScreenRegionWidget* overlay, CaptureConfig* live, const QString& text, ICaptureInternal* capture);
    ~CAppChooser() override;

    // Only stores the pointer; the monitor list follows at the next SlotRefresh, for instance on
    // the next showing.
    void SetCapture(ICaptureInternal* capture) { m_capture = capture; }
    // The opening's working copy starts from the live configuration.
    void ResetWorkingConfig() { m_working.Assign(*m_live); }
    // Changes made through this reference last until the working copy is next assigned from the
    // live configuration, which each showing does.
    CaptureConfig& WorkingConfig() { return m_working; }
    // While set, hiding the chooser leaves the overlay visible, and ticking a monitor entry adds
    // no region.
    void setDragInProgress(bool on) { m_dragInProgress = on; }
    bool dragInProgress() const { return m_dragInProgress; }

    // Controls a caller or a test reaches.
    QMenu* regionMenu() const { return m_regionMenu; }
    QToolButton* chooseRegionButton() const { return m_chooseRegion; }
    QToolButton* startButton() const { return m_start; }
    QToolButton* stopButton() const { return m_stop; }
    QToolButton* removeAllButton() const { return m_removeAll; }
    QAction* customRegionAction() const { return m_customRegion; }
    QAction* currentAction() const { return m_current; }
    QRadioButton* qualityButton(int level) const;
    QTreeWidget* applicationTree() const { return m_appTree; }
    QLabel* applicationCaption() const { return m_appCaption; }
    QString chooseRegionIconName() const { return m_iconName; }
    Overlay* highlightOverlay() const { return m_highlight; }

signals:
    // Emitted once the live configuration has been updated and saved.
    void SignalAccept();
    void SignalReject();

public slots:
    void SlotDisplayChanged();
    void SlotOK();
    void SlotCancel();
    void SlotClearAllRegions();
    void SlotRefresh();
    void SlotQualityHigh();
    void SlotQualityGood();
    void SlotQualityMedium();
    void SlotQualityLow();
    void SlotShowOutline() {}
    void SlotHideMe();
    void SlotShareClipboard() {}
    void SlotAutoRecord() {}
    void SlotAcceptRegions(QList<KxRect> list);
    void SlotAcceptMasks(QList<KxRect> list);
    void SlotApplicationClicked(QTreeWidgetItem* item, int column);
    void SlotMonitorClicked(QTreeWidgetItem* item, int column);
    void HighlightScreen();
    void SlotStartOrCreateButtonPressed();

private slots:
    void SlotEmptyRegions(bool empty);
    void SlotRegionsChanged();
    void SlotRegionButtonPressed();
    void SlotRegionMenuActionTriggered(QAction* action);
    void SlotRegionMenuActionHover(QAction* action);
    void SlotRegionMenuAboutToHide() {}

public:
    void reject() override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildRegionColumn(QHBoxLayout* row);
    void buildQualityGroup(QHBoxLayout* row);
    void buildStartColumn(QHBoxLayout* row);
    void buildApplicationPart(QHBoxLayout* row);
    void retranslate();
    void retranslateApplicationPart();
    void fitButtons();
    void refreshApplicationTree();
    void updateQualityButtons();
    void updateButtonState();
    void setChooseRegionIcon(const QString& name);
    void placeHighlight(int screenValue);
    void placeOnOpening();
    QList<KxRect> shifted(QList<KxRect> list) const;
    int monitorEntryCount() const;
    QAction* monitorEntry(int screen) const;
    void shareDesktop(bool on);

    // Neither this pointer nor the next two are owned; the objects have to outlive their use by
    // the chooser.
    ScreenRegionWidget* m_overlay;
    ICaptureInternal* m_capture;
    CaptureConfig* m_live;
    CaptureConfig m_working;
    QString m_creatorText;
    // Holds 16 until updateQualityButtons reads a depth other than 0 from the widget.
    int m_screenDepth = 16;
    std::uint32_t m_ownApplicationId = 0;
    // Owned and deleted in the destructor. GetMonitors receives the address of this pointer and
    // fills it in.
    Monitors* m_monitors = nullptr;
    // Owned as well, but dropped at each SlotRefresh, so it can be null between showings.
    Applications* m_applications = nullptr;
    QTreeWidget* m_appTree = nullptr;
    QLabel* m_appCaption = nullptr;
    QLabel* m_appHint = nullptr;
    // The caption's English source, translated again on a language switch.
    const char* m_appCaptionSource = nullptr;
    QTreeWidgetItem* m_ownItem = nullptr;
    QTreeWidgetItem* m_desktopItem = nullptr;
    QTreeWidgetItem* m_monitorsItem = nullptr;
    bool m_treeClickWired = false;
    bool m_applicationSharing = false;
    QGroupBox* m_qualityGroup = nullptr;
    // These four are null for levels outside the quality mask, and all are null when no group was
    // built.
    QRadioButton* m_qualityHighest = nullptr;
    QRadioButton* m_qualityHigh = nullptr;
    QRadioButton* m_qualityMedium = nullptr;
    QRadioButton* m_qualityLow = nullptr;
    QToolButton* m_stop = nullptr;
    Overlay* m_highlight = nullptr;
    QToolButton* m_chooseRegion = nullptr;
    QMenu* m_regionMenu = nullptr;
    QToolButton* m_start = nullptr;
    QAction* m_customRegion = nullptr;
    QAction* m_current = nullptr;
    QToolButton* m_removeAll = nullptr;
    bool m_dragInProgress = false;
    // File name of the icon last set on the region button, without its resource path.
    QString m_iconName;
};

} // namespace KX
