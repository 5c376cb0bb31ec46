#pragma once

#include <QWidget>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QFrame;
class QPushButton;
class QRadioButton;

namespace KX {

class PointerDialogHost;

// The floating "Pointers" panel: how the local pointer moves and, for the presenter, guest
// pointers, their relay and names, clearing and locking, and the choices stored as defaults.
// Closing only hides it; it lives as long as the whiteboard window.
class PointerDialog : public QWidget
{
    Q_OBJECT

public:
    static constexpr QSize kPresenterSize{353, 276};
    static constexpr QSize kViewerSize{253, 76};
    // Left of the whiteboard window by this much.
    static constexpr int kWindowOffsetX = -20;
    // Never above this line: a menu bar lives there.
    static constexpr int kMinTop = 22;

    PointerDialog(QWidget* parent, PointerDialogHost* host, bool presenter);
    ~PointerDialog() override;

    void setPointerMode(int mode);
    void setPresenterControlsVisible(bool presenter);
    void setPointerNamesShown(bool shown);
    void resetPosition();
    void readSettings();
    // Shown once, or put where the stored defaults say: the user's place is kept from then on.
    bool hasPlace() const { return hasBeenPlaced; }

    bool isLocked() const { return locked; }
    bool isPresenterLayout() const { return presenterLayout; }
    int currentPointerMode() const { return pointerMode; }
    bool areNamesShown() const { return namesShown; }
    bool isVisibleToOthers() const { return visibleToOthers; }

    QCheckBox* guestPointersBox() const { return m_cbGuestPointers; }
    QCheckBox* visibleToOthersBox() const { return m_cbVisibleToOthers; }
    QRadioButton* clickToPointButton() const { return m_rbClickToPoint; }
    QRadioButton* followsMouseButton() const { return m_rbFollowsMouse; }
    QRadioButton* displayNamesButton() const { return m_rbDisplayNames; }
    QRadioButton* dontDisplayNamesButton() const { return m_rbDontDisplayNames; }
    QPushButton* lockButton() const { return m_btnLockPointers; }
    QPushButton* clearButton() const { return m_btnClearPointers; }
    QPushButton* setAsDefaultButton() const { return m_btnSetAsDefault; }
    QPushButton* restoreDefaultsButton() const { return m_btnRestoreDefaults; }

protected:
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void slotLockPointersTriggered();
    void slotPointerStateChanged(QAbstractButton* button);
    void slotGuestPointersToggled(bool allowed);
    void slotGuestPointerNamesShown(QAbstractButton* button);
    void slotPointersVisibleToOthers(bool on);
    void slotClearPointers();
    void slotWriteDefaultSettings();
    void slotResetToDefaultSettings();

private:
    void buildForm();
    void showLocked(bool on);
    void placeAtWindow();
    void keepBelowMenuBar();
    // The top-left of the client area, which is what is stored and restored.
    void moveClientAreaTo(const QPoint& topLeft);

    PointerDialogHost* window;
    bool locked = false;
    bool presenterLayout;
    int pointerMode = 1;
    bool namesShown = false;
    bool settingsRead = false;
    bool hasBeenPlaced = false;
    bool visibleToOthers = false;

    QFrame* m_frameMyPointer = nullptr;
    QFrame* m_frameGuestPointers = nullptr;
    QFrame* m_framePointersButtons = nullptr;
    QFrame* m_frameDefaultButtons = nullptr;
    QCheckBox* m_cbMyPointer = nullptr;
    QRadioButton* m_rbClickToPoint = nullptr;
    QRadioButton* m_rbFollowsMouse = nullptr;
    QCheckBox* m_cbGuestPointers = nullptr;
    QCheckBox* m_cbVisibleToMe = nullptr;
    QCheckBox* m_cbVisibleToOthers = nullptr;
    QRadioButton* m_rbDontDisplayNames = nullptr;
    QRadioButton* m_rbDisplayNames = nullptr;
    QPushButton* m_btnLockPointers = nullptr;
    QPushButton* m_btnClearPointers = nullptr;
    QPushButton* m_btnSetAsDefault = nullptr;
    QPushButton* m_btnRestoreDefaults = nullptr;
    QButtonGroup* m_buttonGroupMyPointer = nullptr;
    QButtonGroup* m_buttonGroupDisplayNames = nullptr;
};

} // namespace KX
