#include "core/desktop/hotkeymgr.h"

#include "core/services/logwindow.h"

namespace {

struct HotKey {
    bool used;
    Platform::KeyCombo combo;
};

// Indexed by hot-key id; id 3 is reserved and never registered. Option on the original
// keyboard is Alt here.
const HotKey kHotKeys[HotKeyMgr::kHotKeyCount] = {
    {true, {Qt::Key_F1, Qt::NoModifier}},
    {true, {Qt::Key_Escape, Qt::AltModifier}},
    {true, {Qt::Key_Escape, Qt::ShiftModifier}},
    {false, {}},
    {true, {Qt::Key_F1, Qt::ShiftModifier}},
    {true, {Qt::Key_F1, Qt::AltModifier}},
};

constexpr int kRegisterOrder[] = {0, 4, 5, 1, 2};
constexpr int kUnregisterOrder[] = {0, 4, 5, 1, 2, 3};

} // namespace

HotKeyMgr::HotKeyMgr(std::unique_ptr<Platform::GlobalHotKeys> keys) : QWidget(nullptr), m_keys(std::move(keys))
{
    if (!m_keys)
        return;
    connect(m_keys.get(), &Platform::GlobalHotKeys::pressed, this, &HotKeyMgr::OnPressed);
    RegisterHotKeys();
}

HotKeyMgr::~HotKeyMgr()
{
    UnregisterHotKeys();
}

KX::HRESULT HotKeyMgr::RegisterHotKeys()
{
    if (m_registered || !m_keys)
        return KX::E_FAIL;
    m_registered = true;
    for (int id : kRegisterOrder) {
        if (KX::Failed(RegisterHotKey(id))) {
            // Every press lets go of the keys and takes them again: the log tells of a key once.
            auto& logged = m_logged[static_cast<size_t>(id)];
            if (!logged)
                LogWindow::Log(QStringLiteral("HotKeyMgr: hot key %1 is held by another program").arg(id), 1);
            logged = true;
            emit SignalHotKeyUnavailable(id);
        }
    }
    return KX::S_OK;
}

KX::HRESULT HotKeyMgr::RegisterHotKey(int id)
{
    auto& held = m_held[static_cast<size_t>(id)];
    if (held || !kHotKeys[id].used)
        return KX::E_FAIL;
    held = m_keys->grab(id, kHotKeys[id].combo);
    return held ? KX::S_OK : KX::E_FAIL;
}

KX::HRESULT HotKeyMgr::UnregisterHotKeys()
{
    if (!m_registered)
        return KX::E_FAIL;
    m_registered = false;
    for (int id : kUnregisterOrder) {
        auto& held = m_held[static_cast<size_t>(id)];
        if (held) {
            m_keys->ungrab(id);
            held = false;
        }
    }
    return KX::S_OK;
}

void HotKeyMgr::OnPressed(int id)
{
    if (id < 0 || id >= kHotKeyCount || !m_held[static_cast<size_t>(id)])
        return;
    emit SignalHotKey(id);
    // Not grabbed while it is typed again, or the replay would fire once more.
    UnregisterHotKeys();
    m_keys->replay(kHotKeys[id].combo);
    RegisterHotKeys();
}
