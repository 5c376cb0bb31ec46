#pragma once

#include "platform/globalhotkeys.h"

#include <QAbstractNativeEventFilter>
#include <QHash>

#include <cstdint>

struct _XDisplay;
struct xcb_connection_t;

namespace Platform {

// XGrabKey on the root window, once per lock-key variant (NumLock, CapsLock), so a grab still
// fires with those locks on; presses arrive through Qt's native event filter.
class X11GlobalHotKeys : public GlobalHotKeys, public QAbstractNativeEventFilter
{
public:
    explicit X11GlobalHotKeys(QObject* parent = nullptr);
    ~X11GlobalHotKeys() override;

    bool grab(int id, const KeyCombo& combo) override;
    void ungrab(int id) override;
    void replay(const KeyCombo& combo) override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, long* result) override;

private:
    struct Grab {
        std::uint8_t keycode;
        std::uint16_t mods;
    };

    std::uint8_t keycodeFor(int qtKey) const;
    static std::uint16_t modsFor(Qt::KeyboardModifiers modifiers);
    void fakeKey(std::uint8_t keycode, bool press);

    _XDisplay* m_display = nullptr;
    xcb_connection_t* m_connection = nullptr;
    std::uint32_t m_root = 0;
    QHash<int, Grab> m_grabs;
};

} // namespace Platform
