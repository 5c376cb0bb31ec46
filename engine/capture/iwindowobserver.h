#pragma once

#include <cstdint>

namespace KX {

// Told when a window moves between the shared and hidden window sets of a capture configuration.
class IWindowObserver
{
public:
    virtual void OnWindowHidden(std::uint32_t window) = 0;
    virtual void OnWindowShared(std::uint32_t window) = 0;
    virtual void OnWindowUnhidden(std::uint32_t window) = 0;
    virtual void OnWindowHiddenAdded(std::uint32_t window) = 0;

protected:
    ~IWindowObserver() = default;
};

} // namespace KX
