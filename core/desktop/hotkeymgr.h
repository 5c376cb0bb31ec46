#pragma once

#include "core/result.h"
#include "platform/globalhotkeys.h"

#include <QWidget>

#include <array>
#include <memory>

// The application's system-wide hot keys. Each press is announced, then typed again for the
// application in front, so the key still does what it does there.
class HotKeyMgr : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kHotKeyCount = 6;

    // Takes the platform's hot keys, or a test double.
    explicit HotKeyMgr(std::unique_ptr<Platform::GlobalHotKeys> keys = Platform::GlobalHotKeys::create());
    ~HotKeyMgr() override;

    KX::HRESULT RegisterHotKeys();
    KX::HRESULT UnregisterHotKeys();

    bool IsRegistered(int id) const { return m_held[static_cast<size_t>(id)]; }

signals:
    void SignalHotKey(int id);
    // A combination that could not be had (another program holds it); the others still work.
    void SignalHotKeyUnavailable(int id);

private:
    KX::HRESULT RegisterHotKey(int id);
    void OnPressed(int id);

    std::unique_ptr<Platform::GlobalHotKeys> m_keys;
    bool m_registered = false;
    std::array<bool, kHotKeyCount> m_held{};
    std::array<bool, kHotKeyCount> m_logged{};
};
