#pragma once

#include <QPoint>

#include <cstdint>
#include <memory>

namespace Platform {

// Puts input into the local desktop as if the user made it. Keys are X keysyms; a keysym the
// keyboard has no key for is still typed.
class InputInjector
{
public:
    virtual ~InputInjector() = default;

    virtual bool IsAvailable() const = 0;
    // Moves the pointer to a desktop position and brings the three buttons to the given states.
    virtual void Mouse(const QPoint& pos, bool left, bool right, bool middle) = 0;
    // Positive turns away from the user.
    virtual void Wheel(int notches) = 0;
    // For a modifier keysym: false when the modifier was already in the requested state (the key
    // event is posted all the same). True for every other key.
    virtual bool Key(std::uint32_t keysym, bool down) = 0;
    // Releases every key and button this injector holds down.
    virtual void ReleaseAll() = 0;
    virtual QPoint PointerPosition() const = 0;
};

// XTest on the display named (the DISPLAY environment when empty). Never null; IsAvailable says
// whether the display and XTest were there.
std::unique_ptr<InputInjector> CreateX11InputInjector(const char* display = nullptr);

} // namespace Platform
