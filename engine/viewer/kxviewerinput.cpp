// Remote control in the viewer: local input captured for the presenter, received input injected
// into this desktop, and the presenter's cursor sent to the viewers.
#include "engine/capture/displaycontext.h"
#include "engine/viewer/iviewerinput.h"
#include "engine/viewer/kxviewer.h"

#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QWheelEvent>

#include <algorithm>

namespace KX {

namespace {

constexpr int kShiftBit = 0x0010;
constexpr int kControlBit = 0x0040;
constexpr int kAltBit = 0x0100;
constexpr int kMetaBit = 0x0400;
constexpr int kKeypadBit = 0x1000;
constexpr int kModifierBits = kShiftBit | kControlBit | kAltBit | kMetaBit | kKeypadBit;
constexpr int kWheelStep = 120;
// Wheel notches one record may turn: a peer's wheel amount is bounded, so one record cannot keep
// this desktop busy (each notch is an X button click).
constexpr int kMaxWheelNotches = 10;

int MouseCode(QEvent::Type type, Qt::MouseButton button)
{
    if (type == QEvent::MouseMove)
        return 1;
    const int column = button == Qt::LeftButton ? 0 : button == Qt::MiddleButton ? 1 : button == Qt::RightButton ? 2 : -1;
    if (column < 0)
        return 1;
    const int row = type == QEvent::MouseButtonPress ? 0 : type == QEvent::MouseButtonDblClick ? 1 : 2;
    return 3 + column * 3 + row;
}

// A Latin-1 character that stands for itself (and is its own X keysym).
bool IsPrintableLatin1(int c) { return (c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c <= 0xFF); }

} // namespace

void KxViewer::SetInjector(std::unique_ptr<Platform::InputInjector> injector)
{
    if (m_injector)
        m_injector->ReleaseAll();
    m_injector = std::move(injector);
}

Platform::InputInjector* KxViewer::Injector()
{
    if (!m_injector)
        m_injector = Platform::CreateX11InputInjector();
    return m_injector.get();
}

HRESULT KxViewer::SetCursorTracking(bool on)
{
    if (on == m_cursorTracking)
        return S_FALSE;
    m_cursorTracking = on;
    SetTrackingInterval(on ? kTrackingIntervalMs : 0);
    return S_OK;
}

HRESULT KxViewer::SetTrackingInterval(int milliseconds)
{
    if (milliseconds == m_trackingInterval)
        return S_FALSE;
    m_trackingInterval = milliseconds;
    if (milliseconds > 0) {
        if (!m_trackingTimer) {
            m_trackingTimer = new QTimer;
            connect(m_trackingTimer, &QTimer::timeout, this, &KxViewer::SlotTimeOut, Qt::QueuedConnection);
        }
        m_trackingTimer->setInterval(milliseconds);
        m_trackingTimer->start();
    } else if (m_trackingTimer) {
        m_trackingTimer->disconnect();
        m_trackingTimer->stop();
        delete m_trackingTimer;
        m_trackingTimer = nullptr;
    }
    return S_OK;
}

void KxViewer::SlotTimeOut()
{
    const QPoint pos = QCursor::pos();
    if (pos == m_lastSentPointer)
        return;
    m_lastSentPointer = pos;
    if (m_input)
        m_input->SendPointer(0, pos.x(), pos.y());
}

bool KxViewer::CaptureInput(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        QPoint remote = WidgetToRemote(mouse->pos());
        const QRect picture = PictureRect();
        // Only the picture is the presenter's desktop; a button let go beside it still comes up
        // there, at the picture's edge.
        if (!picture.contains(remote)) {
            if (event->type() != QEvent::MouseButtonRelease)
                return true;
            remote = QPoint(std::clamp(remote.x(), picture.left(), picture.right()),
                            std::clamp(remote.y(), picture.top(), picture.bottom()));
        }
        if (m_input)
            m_input->SendMouseEvent(MouseCode(event->type(), mouse->button()), remote.x(), remote.y(), 0);
        return true;
    }
    case QEvent::Wheel: {
        auto* wheel = static_cast<QWheelEvent*>(event);
        const QPoint remote = WidgetToRemote(wheel->position().toPoint());
        if (m_input && PictureRect().contains(remote))
            m_input->SendMouseEvent(2, remote.x(), remote.y(), wheel->angleDelta().y());
        return true;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return CaptureKey(static_cast<QKeyEvent*>(event));
    default:
        return false;
    }
}

bool KxViewer::CaptureKey(QKeyEvent* event)
{
    const int action = event->type() == QEvent::KeyPress ? 1 : 2;
    int character = 0;
    int code = 0;
    int extended = 0;
    int bit = 0;
    switch (event->key()) {
    case Qt::Key_Shift: bit = kShiftBit; code = 160; break;
    case Qt::Key_Control: bit = kControlBit; code = 162; break;
    case Qt::Key_Alt: bit = kAltBit; code = 164; break;
    case Qt::Key_Meta: bit = kMetaBit; code = 91; break;
    default: break;
    }
    if (bit) {
        m_modifierState = action == 1 ? (m_modifierState | bit) : (m_modifierState & ~bit);
    } else {
        const Qt::KeyboardModifiers mods = event->modifiers();
        int state = 0;
        state |= (mods & Qt::ShiftModifier) ? kShiftBit : 0;
        state |= (mods & Qt::ControlModifier) ? kControlBit : 0;
        state |= (mods & Qt::AltModifier) ? kAltBit : 0;
        state |= (mods & Qt::MetaModifier) ? kMetaBit : 0;
        state |= (mods & Qt::KeypadModifier) ? kKeypadBit : 0;
        m_modifierState = (m_modifierState & ~kModifierBits) | state;
        KeyDef row;
        const bool found = m_winKeys.FindByQtKeyLoose(event->key(), int(mods), &row);
        // A character the network map has no key for, or whose key there types something else on
        // this keyboard (AltGr layouts, dead keys), travels as the character itself.
        const QString text = event->text();
        const int latin = text.size() == 1 ? text.at(0).unicode() : 0;
        const bool command = mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        if (IsPrintableLatin1(latin) && !command && (!found || row.character != latin)) {
            character = latin;
            code = WinKeyDefMap::kCharacterKey;
        } else if (!found) {
            return true;
        } else {
            character = row.character;
            code = int(row.code);
            // Marks navigation keys as the grey ones, so the far end never takes them from the
            // keypad, where NumLock would turn them into digits.
            extended = (row.flags & WinKeyDefMap::Extended) ? KeyFlag::Extended : 0;
        }
    }
    int flags = action | m_modifierState | extended;
    if (m_modifierExchange)
        ExchangeModifiers(&flags, &code);
    if (m_input)
        m_input->SendKeyEvent(action, character, flags, code);
    return true;
}

HRESULT KxViewer::OnRemotePointer(int code, int x, int y)
{
    return SetRemoteCursor(code, QRect(x - kCursorHotSpot, y - kCursorHotSpot, kCursorSide, kCursorSide));
}

HRESULT KxViewer::OnRemoteMouse(int event, int x, int y, int extra)
{
    // Remote coordinates count from the top-left of what this desktop shares, and input lands only
    // there: never in a part the presenter kept out (a mask, the gap between regions, the rest of
    // the desktop).
    QRect shared;
    QRegion region;
    DisplayContext::GetDesktopBounds(shared);
    DisplayContext::GetDesktopRegion(region);
    if (shared.width() <= 0 || shared.height() <= 0)
        return E_UNEXPECTED;
    if (!m_injectReset && m_lastInjected[0] == event && m_lastInjected[1] == x && m_lastInjected[2] == y
        && m_lastInjected[3] == extra)
        return E_UNEXPECTED;
    m_injectReset = false;
    m_lastInjected[0] = event;
    m_lastInjected[1] = x;
    m_lastInjected[2] = y;
    m_lastInjected[3] = extra;
    const QPoint at(shared.left() + std::clamp(x, 0, shared.width() - 1),
                    shared.top() + std::clamp(y, 0, shared.height() - 1));
    const bool inside = region.contains(at);
    bool& left = m_buttons[0];
    bool& middle = m_buttons[1];
    bool& right = m_buttons[2];
    const bool heldRelease = (event == 5 && left) || (event == 8 && middle) || (event == 11 && right);
    // A button let go outside still comes up, where the pointer last was inside.
    if (!inside && !heldRelease)
        return E_INVALIDARG;
    const QPoint target = inside ? at : m_lastInjectedAt;
    Platform::InputInjector* injector = Injector();
    m_lastInjectedAt = target;
    if (event == 2) {
        if (extra == 0)
            return S_OK;
        // The wheel turns what is under the pointer: that is brought to the record's place first.
        injector->Mouse(target, left, right, middle);
        const int notches = extra / kWheelStep != 0 ? extra / kWheelStep : (extra > 0 ? 1 : -1);
        injector->Wheel(std::clamp(notches, -kMaxWheelNotches, kMaxWheelNotches));
        return S_OK;
    }
    switch (event) {
    case 4: case 7: case 10:
        left = middle = right = false;
        injector->Mouse(target, event == 4, event == 10, event == 7);
        injector->Mouse(target, false, false, false);
        return S_OK;
    case 3: left = true; break;
    case 5: left = false; break;
    case 6: middle = true; break;
    case 8: middle = false; break;
    case 9: right = true; break;
    case 11: right = false; break;
    default: break;
    }
    injector->Mouse(target, left, right, middle);
    return S_OK;
}

HRESULT KxViewer::OnRemoteClipboard(const QString& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return E_UNEXPECTED;
    clipboard->setText(text);
    return S_OK;
}

HRESULT KxViewer::OnRemoteKey(int action, int character, int flags, int keyCode)
{
    if (action == 3)
        return ReleaseRemoteInput();
    if (action != 1 && action != 2)
        return E_UNEXPECTED;
    if (m_modifierExchange)
        ExchangeModifiers(&flags, &keyCode);
    KeyDef local;
    if (keyCode == WinKeyDefMap::kCharacterKey) {
        if (!IsPrintableLatin1(character))
            return E_UNEXPECTED;
        // The character decides the level (Shift, AltGr) by itself.
        local = KeyDef{0, Qt::ShiftModifier, std::uint32_t(character), 0, character};
    } else {
        KeyDef network;
        // The exact row first: the loose lookup drops Control, Alt and Meta, which would leave
        // those keys themselves without a row, so a held Control never reached the desktop.
        if (!m_winKeys.FindByNetworkKey(character, flags, keyCode, &network)
            || !(m_localKeys.FindByQtKey(network.qtKey, network.qtModifiers, &local)
                 || m_localKeys.FindByQtKeyLoose(network.qtKey, network.qtModifiers, &local)))
            return E_UNEXPECTED;
    }
    Platform::InputInjector* injector = Injector();
    if (action == 2) {
        injector->Key(local.code, false);
        return S_OK;
    }
    struct Guard
    {
        const KeyDef& key;
        Qt::KeyboardModifier modifier;
        int flags;
        bool pressed;
    };
    Guard guards[] = {{m_controlKey, Qt::ControlModifier, KeyFlag::Control, false},
                      {m_altKey, Qt::AltModifier, KeyFlag::Alt, false},
                      {m_shiftKey, Qt::ShiftModifier, KeyFlag::Shift, false},
                      {m_metaKey, Qt::MetaModifier, KeyFlag::Meta, false}};
    for (Guard& guard : guards) {
        if (!(local.qtModifiers & guard.modifier) && (flags & guard.flags))
            guard.pressed = injector->Key(guard.key.code, true);
    }
    injector->Key(local.code, true);
    for (int i = 3; i >= 0; --i) {
        if (guards[i].pressed)
            injector->Key(guards[i].key.code, false);
    }
    return S_OK;
}

HRESULT KxViewer::ReleaseRemoteInput()
{
    m_buttons[0] = m_buttons[1] = m_buttons[2] = false;
    m_modifierState = 0;
    if (m_injector)
        m_injector->ReleaseAll();
    return S_OK;
}

} // namespace KX
