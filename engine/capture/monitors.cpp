#include "engine/capture/monitors.h"

#include "engine/capture/displaycontext.h"
#include "engine/capture/iscreensource.h"

namespace KX {

Monitors::Monitors(CaptureConfig* owner, IScreenSource* screens)
    : DebugObject(QStringLiteral("Monitors")),
      m_screens(screens ? screens : DisplayContext::GetScreenSource()),
      m_owner(owner)
{
}

Monitors::~Monitors()
{
    Clear();
}

HRESULT Monitors::Clear()
{
    m_entries.clear();
    return S_OK;
}

HRESULT Monitors::Refresh()
{
    Clear();
    if (!m_screens)
        return S_OK;
    const int primary = m_screens->PrimaryScreen();
    const QRect primaryRect = m_screens->ScreenGeometry(primary);
    const int count = m_screens->ScreenCount();
    for (int i = 0; i < count; ++i) {
        if (!m_screens->IsScreenEnabled(i))
            continue;
        const QRect rect = m_screens->ScreenGeometry(i);
        if (i != primary && rect.intersects(primaryRect))
            continue;
        Monitor monitor;
        monitor.name = QStringLiteral("Monitor #%1").arg(i + 1);
        monitor.geometry = rect;
        monitor.workArea = m_screens->AvailableGeometry(i);
        monitor.primary = i == primary;
        monitor.shared = true;
        m_entries.append(monitor);
    }
    return S_OK;
}

Applications::Applications(CaptureConfig* owner) : DebugObject(QStringLiteral("Applications")), m_owner(owner) {}

Applications::~Applications()
{
    Clear();
}

HRESULT Applications::Clear()
{
    for (ApplicationEntry* entry : m_entries) {
        if (entry)
            entry->release();
    }
    m_entries.clear();
    return S_OK;
}

HRESULT Applications::Refresh()
{
    return Clear();
}

HRESULT Applications::Find(std::uint32_t id) const
{
    for (const ApplicationEntry* entry : m_entries) {
        if (entry && entry->id() == id)
            return S_OK;
    }
    return E_FAIL;
}

} // namespace KX
