/*
 * Builds the pointer panel and carries its choices to the window through PointerDialogHost. A
 * click and a stored choice run the same slots, which update the panel's fields and then tell the
 * host. Check boxes reach their slots through toggled, which setChecked also emits; radio buttons
 * and the lock button use click signals, which it does not, so code that sets those must call the
 * slot itself when the host should know. The host may be null: the panel then just keeps its own
 * state.
 */
#include "whiteboard/window/pointerdialog.h"

#include "core/desktop/pictures.h"

#include "whiteboard/window/pointerdialoghost.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QIcon>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QVBoxLayout>

namespace KX {

namespace {
// Part of the fixed presenter size: 341 + 2 * 6 = 353 wide and 71 + 111 + 41 + 41 + 2 * 6 = 276
// high.
constexpr int kMargin = 6;
constexpr QSize kLockIconSize{18, 18};
const char kAllowGuestKey[] = "wb_AllowGuestPointers";
const char kShowNamesKey[] = "wb_ShowPointerNames";
const char kLockedKey[] = "wb_LockedPointers";
// True stands for pointer mode 1 (click to point), false for mode 0 (follows the mouse).
const char kClickToMoveKey[] = "wb_PointersClickToMove";
const char kVisibleToOthersKey[] = "wb_PointersVisibleToOthers";
const char kPositionKey[] = "wb_PointerDialogPos";

// QSettings cannot be copied; returning the unnamed object relies on C++17 building it directly in
// the caller's variable.
QSettings store()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kestrix"), QStringLiteral("Panoptix"));
}

// The maximum caps the frame in the column; without a minimum it can shrink to the viewer layout,
// which leaves 253 - 12 = 241 of the 341 width.
QFrame* frame(QWidget* parent, const char* name, const QSize& maximum)
{
    auto* f = new QFrame(parent);
    f->setObjectName(QLatin1String(name));
    f->setFrameShape(QFrame::NoFrame);
    f->setFrameShadow(QFrame::Raised);
    f->setMinimumSize(0, 0);
    f->setMaximumSize(maximum);
    return f;
}

template <typename T>
T* placed(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* w = new T(parent);
    w->setObjectName(QLatin1String(name));
    w->setGeometry(geometry);
    return w;
}
} // namespace

PointerDialog::PointerDialog(QWidget* parent, PointerDialogHost* host, bool presenter)
    : QWidget(parent)
    , window(host)
    , presenterLayout(presenter)
{
    // Built before any signal is connected, so the initial setChecked calls do not reach the host.
    buildForm();
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    setFocusPolicy(Qt::NoFocus);
    setPresenterControlsVisible(presenter);
    connect(m_btnLockPointers, &QPushButton::clicked, this, &PointerDialog::slotLockPointersTriggered);
    connect(m_buttonGroupMyPointer, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &PointerDialog::slotPointerStateChanged);
    connect(m_cbGuestPointers, &QCheckBox::toggled, this, &PointerDialog::slotGuestPointersToggled);
    connect(m_cbVisibleToOthers, &QCheckBox::toggled, this, &PointerDialog::slotPointersVisibleToOthers);
    connect(m_buttonGroupDisplayNames, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &PointerDialog::slotGuestPointerNamesShown);
    connect(m_btnClearPointers, &QPushButton::clicked, this, &PointerDialog::slotClearPointers);
    connect(m_btnSetAsDefault, &QPushButton::clicked, this, &PointerDialog::slotWriteDefaultSettings);
    connect(m_btnRestoreDefaults, &QPushButton::clicked, this, &PointerDialog::slotResetToDefaultSettings);
}

PointerDialog::~PointerDialog() = default;

void PointerDialog::buildForm()
{
    setObjectName(QStringLiteral("PointerDialog"));
    setWindowTitle(tr("Pointers"));
    setWindowIcon(KX::Picture(QStringLiteral("kestrix-new-logo.png")));
    resize(kPresenterSize);
    auto* column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);

    m_frameMyPointer = frame(this, "frameMyPointer", QSize(341, 71));
    m_cbMyPointer = placed<QCheckBox>(m_frameMyPointer, "cbMyPointer", QRect(0, 0, 181, 21));
    m_cbMyPointer->setText(tr("My Pointer"));
    // Ticked and disabled, it serves as a heading for the two modes below; no slot reads it.
    m_cbMyPointer->setChecked(true);
    m_cbMyPointer->setEnabled(false);
    m_rbClickToPoint = placed<QRadioButton>(m_frameMyPointer, "rbClickToPoint", QRect(30, 20, 271, 21));
    m_rbClickToPoint->setText(tr("Click to Point"));
    m_rbFollowsMouse = placed<QRadioButton>(m_frameMyPointer, "rbFollowsMouse", QRect(30, 40, 271, 21));
    m_rbFollowsMouse->setText(tr("Follows Mouse"));

    m_frameGuestPointers = frame(this, "frameGuestPointers", QSize(341, 111));
    m_cbGuestPointers = placed<QCheckBox>(m_frameGuestPointers, "cbGuestPointers", QRect(0, 0, 201, 21));
    m_cbGuestPointers->setText(tr("Guest Pointers"));
    m_cbVisibleToMe = placed<QCheckBox>(m_frameGuestPointers, "cbVisibleToMe", QRect(30, 20, 141, 21));
    m_cbVisibleToMe->setText(tr("Visible to me"));
    m_cbVisibleToMe->setChecked(true);
    m_cbVisibleToMe->setEnabled(false);
    m_cbVisibleToOthers = placed<QCheckBox>(m_frameGuestPointers, "cbVisibleToOthers", QRect(30, 40, 141, 21));
    m_cbVisibleToOthers->setText(tr("Visible to others"));
    m_rbDontDisplayNames = placed<QRadioButton>(m_frameGuestPointers, "rbDontDisplayNames", QRect(50, 60, 261, 21));
    m_rbDontDisplayNames->setText(tr("Do not display names with Pointer"));
    m_rbDisplayNames = placed<QRadioButton>(m_frameGuestPointers, "rbDisplayNames", QRect(50, 80, 271, 21));
    m_rbDisplayNames->setText(tr("Display names with Pointer"));

    m_framePointersButtons = frame(this, "framePointersButtons", QSize(341, 41));
    m_btnLockPointers = placed<QPushButton>(m_framePointersButtons, "btnLockPointers", QRect(0, 12, 121, 21));
    m_btnLockPointers->setIconSize(kLockIconSize);
    m_btnClearPointers = placed<QPushButton>(m_framePointersButtons, "btnClearPointers", QRect(130, 12, 101, 21));
    m_btnClearPointers->setText(tr("Clear Pointers"));
    showLocked(false);

    m_frameDefaultButtons = frame(this, "frameDefaultButtons", QSize(341, 41));
    m_btnSetAsDefault = placed<QPushButton>(m_frameDefaultButtons, "btnSetAsDefault", QRect(110, 12, 111, 21));
    m_btnSetAsDefault->setText(tr("Set as Default"));
    m_btnRestoreDefaults = placed<QPushButton>(m_frameDefaultButtons, "btnRestoreDefaults", QRect(230, 12, 111, 21));
    m_btnRestoreDefaults->setText(tr("Restore Defaults"));

    for (QFrame* f : {m_frameMyPointer, m_frameGuestPointers, m_framePointersButtons, m_frameDefaultButtons})
        column->addWidget(f);

    // A group makes its two buttons exclusive and gives one buttonClicked signal for both; the
    // buttons still belong to their frame.
    m_buttonGroupMyPointer = new QButtonGroup(this);
    m_buttonGroupMyPointer->addButton(m_rbFollowsMouse);
    m_buttonGroupMyPointer->addButton(m_rbClickToPoint);
    m_rbClickToPoint->setChecked(true);
    m_buttonGroupDisplayNames = new QButtonGroup(this);
    m_buttonGroupDisplayNames->addButton(m_rbDisplayNames);
    m_buttonGroupDisplayNames->addButton(m_rbDontDisplayNames);
    m_rbDontDisplayNames->setChecked(true);
}

// The icon shows the present state, the text what a click will do: while locked, a closed lock
// beside "Unlock Pointers". Neither locked nor the host is touched.
void PointerDialog::showLocked(bool on)
{
    m_btnLockPointers->setIcon(KX::Picture(on ? QStringLiteral("closelock.png")
                                        : QStringLiteral("openlock.png")));
    m_btnLockPointers->setText(on ? tr("Unlock Pointers") : tr("Lock Pointers"));
}

// Takes over a mode without reporting it back: setChecked emits no buttonClicked, so the field is
// set here and the host is not called.
void PointerDialog::setPointerMode(int mode)
{
    if (mode == 0)
        m_rbFollowsMouse->setChecked(true);
    else if (mode == 1)
        m_rbClickToPoint->setChecked(true);
    pointerMode = mode;
}

// Hidden frames take no room in the column. The viewer height of 76 less both margins leaves 64,
// enough for the last radio button, which ends at 40 + 21 = 61.
void PointerDialog::setPresenterControlsVisible(bool presenter)
{
    for (QFrame* f : {m_frameGuestPointers, m_frameDefaultButtons, m_framePointersButtons})
        f->setVisible(presenter);
    presenterLayout = presenter;
    setFixedSize(presenter ? kPresenterSize : kViewerSize);
    // Until the defaults are read, each layout switch puts the panel back at the window;
    // afterwards it stays where it is.
    if (!settingsRead)
        placeAtWindow();
}

// With the window at (300, 100) the panel goes to (280, 100); at (300, 0) it would go to (280, 0),
// which keepBelowMenuBar corrects to (280, 22).
void PointerDialog::placeAtWindow()
{
    if (window)
        move(window->windowPosition() + QPoint(kWindowOffsetX, 0));
}

void PointerDialog::resetPosition() { placeAtWindow(); }

void PointerDialog::setPointerNamesShown(bool shown)
{
    QRadioButton* button = shown ? m_rbDisplayNames : m_rbDontDisplayNames;
    button->setChecked(true);
    // Called by hand, so the host is told even if the button was already checked.
    slotGuestPointerNamesShown(button);
}

void PointerDialog::moveClientAreaTo(const QPoint& topLeft)
{
    // move() places the frame; the stored point is the client area's.
    const QPoint frameOffset = geometry().topLeft() - pos();
    // With an 8 pixel border and a 31 pixel title bar, a stored (500, 300) becomes move(492, 269),
    // which puts the client area at (500, 300).
    move(topLeft - frameOffset);
}

// Applies the stored defaults once, so later calls cannot overwrite choices made since. A key that
// was never written leaves its control as it is.
void PointerDialog::readSettings()
{
    if (settingsRead)
        return;
    QSettings settings = store();
    if (settings.contains(QLatin1String(kAllowGuestKey)))
        m_cbGuestPointers->setChecked(settings.value(QLatin1String(kAllowGuestKey)).toBool());
    if (settings.contains(QLatin1String(kShowNamesKey)))
        setPointerNamesShown(settings.value(QLatin1String(kShowNamesKey)).toBool());
    // The slot flips locked, so one call locks a panel that is still in its initial unlocked
    // state; a stored false needs no call.
    if (settings.value(QLatin1String(kLockedKey), false).toBool())
        slotLockPointersTriggered();
    if (settings.contains(QLatin1String(kClickToMoveKey))) {
        QRadioButton* button = settings.value(QLatin1String(kClickToMoveKey)).toBool() ? m_rbClickToPoint : m_rbFollowsMouse;
        button->setChecked(true);
        slotPointerStateChanged(button);
    }
    if (settings.contains(QLatin1String(kVisibleToOthersKey)))
        m_cbVisibleToOthers->setChecked(settings.value(QLatin1String(kVisibleToOthersKey)).toBool());
    if (settings.contains(QLatin1String(kPositionKey))) {
        moveClientAreaTo(settings.value(QLatin1String(kPositionKey)).toPoint());
        hasBeenPlaced = true;
    }
    settingsRead = true;
}

void PointerDialog::slotLockPointersTriggered()
{
    locked = !locked;
    showLocked(locked);
    if (window)
        window->sendPointersLocked(locked);
}

void PointerDialog::slotPointerStateChanged(QAbstractButton* button)
{
    if (button == m_rbClickToPoint)
        pointerMode = 1;
    else if (button == m_rbFollowsMouse)
        pointerMode = 0;
    if (window)
        window->setPointerMode(pointerMode);
}

void PointerDialog::slotGuestPointersToggled(bool allowed)
{
    if (window)
        window->setGuestPointersAllowed(allowed);
}

void PointerDialog::slotGuestPointerNamesShown(QAbstractButton* button)
{
    if (button == m_rbDisplayNames)
        namesShown = true;
    else if (button == m_rbDontDisplayNames)
        namesShown = false;
    if (window) {
        window->sendPointerNamesShown(namesShown);
        window->repaintCurrentSlide();
    }
}

void PointerDialog::slotPointersVisibleToOthers(bool on)
{
    visibleToOthers = on;
    // Only switching on calls the host; switching off just changes what isVisibleToOthers returns.
    if (on && window)
        window->sendPointerVisibility();
}

void PointerDialog::slotClearPointers()
{
    if (!window)
        return;
    window->refreshPointers(true);
    window->sendClearPointers(true);
}

void PointerDialog::slotWriteDefaultSettings()
{
    QSettings settings = store();
    settings.setValue(QLatin1String(kAllowGuestKey), m_cbGuestPointers->isChecked());
    settings.setValue(QLatin1String(kShowNamesKey), namesShown);
    settings.setValue(QLatin1String(kLockedKey), locked);
    settings.setValue(QLatin1String(kClickToMoveKey), m_rbClickToPoint->isChecked());
    settings.setValue(QLatin1String(kVisibleToOthersKey), m_cbVisibleToOthers->isChecked());
    // The client area's corner, as moveClientAreaTo expects; pos() would include the frame and
    // shift the panel when restored.
    settings.setValue(QLatin1String(kPositionKey), geometry().topLeft());
}

// Goes back to the built-in starting choices, not to those slotWriteDefaultSettings saved, and
// leaves the stored ones untouched.
void PointerDialog::slotResetToDefaultSettings()
{
    m_cbGuestPointers->setChecked(false);
    m_cbVisibleToOthers->setChecked(false);
    m_rbClickToPoint->setChecked(true);
    slotPointerStateChanged(m_rbClickToPoint);
    m_rbDontDisplayNames->setChecked(true);
    slotGuestPointerNamesShown(m_rbDontDisplayNames);
    // Set directly, because slotLockPointersTriggered would lock a panel that is already unlocked.
    locked = false;
    showLocked(false);
    if (window)
        window->sendPointersLocked(false);
    setFixedSize(presenterLayout ? kPresenterSize : kViewerSize);
    placeAtWindow();
}

void PointerDialog::keepBelowMenuBar()
{
    if (y() < kMinTop)
        move(x(), kMinTop);
}

void PointerDialog::moveEvent(QMoveEvent* event)
{
    // A correction causes another move event, but that one finds y at kMinTop and moves nothing,
    // so the recursion ends.
    keepBelowMenuBar();
    event->accept();
}

void PointerDialog::showEvent(QShowEvent* event)
{
    hasBeenPlaced = true;
    keepBelowMenuBar();
    event->accept();
}

void PointerDialog::closeEvent(QCloseEvent* event)
{
    // Without a host, or while the whole window closes, the close goes through. Otherwise the
    // panel hides itself, and ignoring the event keeps Qt from closing it.
    if (!window || window->isWindowClosing()) {
        event->accept();
        return;
    }
    hide();
    // slotClearPointers passes true at this point in every case; here it is true only while
    // presenting.
    window->refreshPointers(window->isPresenting());
    window->stopPointer();
    event->ignore();
}

} // namespace KX
