// Operations that read or write one value of the capture configuration, the viewer or the object.
#include "engine/presentation.h"

#include "engine/capture/displaycontext.h"
#include "engine/vieweradapter.h"
#include "engine/viewer/kxviewer.h"

namespace KX {

namespace {
template <typename T>
HRESULT Copy(T* out, const T& value)
{
    if (!out)
        return E_POINTER;
    *out = value;
    return S_OK;
}
} // namespace

HRESULT CPresentation::GetShareTarget(QString* out)
{
    if (!out)
        return E_POINTER;
    return m_context ? (*out = m_shareTarget, S_OK) : E_UNEXPECTED;
}

HRESULT CPresentation::SetShareTarget(const QString& target)
{
    m_shareTarget = target;
    return m_context ? S_OK : E_UNEXPECTED;
}

HRESULT CPresentation::GetPresenterTitle(QString* out) { return Copy(out, m_presenterTitle); }
HRESULT CPresentation::SetPresenterTitle(const QString& title) { return m_presenterTitle = title, S_OK; }
HRESULT CPresentation::GetReservedFlagA(bool* out) { return Copy(out, m_reservedA); }
HRESULT CPresentation::GetReservedFlagB(bool* out) { return Copy(out, m_reservedB); }

HRESULT CPresentation::GetReservedValues(int* first, int* second)
{
    if (first)
        *first = 0;
    if (second)
        *second = 0;
    return S_FALSE;
}

HRESULT CPresentation::GetColorDepth(int* out) { return Copy(out, int(LiveConfig().GetColorDepth())); }

HRESULT CPresentation::SetColorDepth(int bits)
{
    if (bits != 8 && bits != 16 && bits != 24)
        return E_INVALIDARG;
    return LiveConfig().SetColorDepth(bits);
}

HRESULT CPresentation::IsScaled(bool* out)
{
    if (!out)
        return E_POINTER;
    *out = false;
    if (!m_viewer)
        return E_UNEXPECTED;
    *out = m_viewer->IsScaled();
    return *out ? S_OK : S_FALSE;
}

HRESULT CPresentation::SetScaled(bool on) { return m_viewer ? m_viewer->SetScaled(on) : E_UNEXPECTED; }
HRESULT CPresentation::IsDriverInstalled(bool* out) { return Copy(out, true); }
HRESULT CPresentation::IsDriverPermitted(bool* out) { return Copy(out, false); }
HRESULT CPresentation::CanPresent(bool* out) { return Copy(out, false); }
HRESULT CPresentation::IsDriverAvailable(bool* out) { return Copy(out, false); }
HRESULT CPresentation::IsWhiteboardShared(bool* out) { return Copy(out, m_whiteboardStarted); }
HRESULT CPresentation::GetClipboard(bool* out) { return Copy(out, LiveConfig().GetClipboard()); }
HRESULT CPresentation::SetClipboard(bool on) { return CaptureSetter(LiveConfig().SetClipboard(on)); }
HRESULT CPresentation::GetAutoRecord(bool* out) { return Copy(out, LiveConfig().GetAutoRecord()); }
HRESULT CPresentation::SetAutoRecord(bool on) { return CaptureSetter(LiveConfig().SetAutoRecord(on)); }
HRESULT CPresentation::GetAllowRecord(bool* out) { return Copy(out, LiveConfig().GetAllowRecord()); }
HRESULT CPresentation::SetAllowRecord(bool on) { return CaptureSetter(LiveConfig().SetAllowRecord(on)); }
HRESULT CPresentation::GetFullScreen(bool* out) { return Copy(out, m_fullScreen); }
HRESULT CPresentation::GetUsePev(bool* out) { return Copy(out, LiveConfig().GetUsePev()); }
HRESULT CPresentation::SetUsePev(bool on) { return CaptureSetter(LiveConfig().SetUsePev(on)); }
HRESULT CPresentation::GetUseJp2k(bool* out) { return Copy(out, LiveConfig().GetUseJp2k()); }
HRESULT CPresentation::SetUseJp2k(bool on) { return CaptureSetter(LiveConfig().SetUseJp2k(on)); }
HRESULT CPresentation::GetUseDriver(bool* out) { return Copy(out, LiveConfig().GetUseDriver()); }
HRESULT CPresentation::GetPevLevels(int* out) { return Copy(out, int(LiveConfig().GetPevLevels())); }
HRESULT CPresentation::SetPevLevels(int levels) { return CaptureSetter(LiveConfig().SetPevLevels(levels)); }
HRESULT CPresentation::GetQualityMask(int* out) { return Copy(out, int(LiveConfig().GetQualityMask())); }
HRESULT CPresentation::GetEffectiveQuality(int* out) { return Copy(out, int(LiveConfig().GetEffectiveQuality())); }
HRESULT CPresentation::GetShowMe(bool* out) { return Copy(out, false); }
HRESULT CPresentation::HideMe(bool) { return CaptureSetter(LiveConfig().HideMe()); }
HRESULT CPresentation::GetUserData(int* out) { return Copy(out, m_userData); }
HRESULT CPresentation::SetUserData(int value) { return m_userData = value, S_OK; }

HRESULT CPresentation::SetForcedLowQuality(int forced)
{
    LiveConfig().SetForcedLow(forced != 0);
    return LiveConfig().UpdateCodingParameters();
}

HRESULT CPresentation::SetQuality(int quality)
{
    if (quality != 1 && quality != 2 && quality != 4 && quality != 8)
        return E_INVALIDARG;
    return CaptureSetter(LiveConfig().SetQuality(quality));
}

HRESULT CPresentation::IsWindowShared(int window, bool* out)
{
    if (!out)
        return E_POINTER;
    return LiveConfig().IsWindowShared(std::uint32_t(window), *out);
}

HRESULT CPresentation::SetWindowHidden(int window, bool hidden)
{
    return LiveConfig().SetWindowHidden(std::uint32_t(window), hidden);
}

HRESULT CPresentation::IsWindowHidden(int window, bool* out)
{
    if (!out)
        return E_POINTER;
    return LiveConfig().IsWindowHidden(std::uint32_t(window), *out);
}

HRESULT CPresentation::SetWindowUnhidden(int window, bool unhidden)
{
    return LiveConfig().SetWindowUnhidden(std::uint32_t(window), unhidden);
}

HRESULT CPresentation::GetDesktopSize(int* width, int* height)
{
    if (!width || !height)
        return E_POINTER;
    QRect bounds;
    const HRESULT hr = DisplayContext::GetDesktopBounds(bounds);
    *width = bounds.right() - bounds.left() + 1;
    *height = bounds.bottom() - bounds.top() + 1;
    return hr;
}

HRESULT CPresentation::SetTitle(const QString& title) { return m_viewer ? m_viewer->SetTitle(title) : E_UNEXPECTED; }

HRESULT CPresentation::ResizeViewer(int width, int height)
{
    if (!m_viewer)
        return E_UNEXPECTED;
    if (m_fullScreen)
        return S_FALSE;
    m_viewer->Viewer()->ResizeWindowFor(QSize(width, height));
    return S_OK;
}

HRESULT CPresentation::GetPresentationVisible(bool* visible, bool* minimized)
{
    if (!visible || !minimized)
        return E_POINTER;
    *visible = false;
    *minimized = false;
    if (!m_viewer)
        return S_FALSE;
    // Minimising is a state of the window the viewer is in, never of the viewer itself.
    QWidget* viewer = m_viewer->Widget();
    *visible = viewer->isVisible();
    *minimized = viewer->window()->isMinimized();
    return *visible && !*minimized ? S_OK : S_FALSE;
}

HRESULT CPresentation::UpdateHostOption(bool on)
{
    if (!m_viewer)
        return E_UNEXPECTED;
    if (!on) {
        m_hostOption = 0;
        return S_OK;
    }
    return Raise(&IPanoptixEvents::QueryOption, &m_hostOption);
}

HRESULT CPresentation::SetFullScreen(bool on)
{
    if (!m_viewer || on == m_fullScreen)
        return S_OK;
    // Full screen is a state of the window the viewer is in.
    QWidget* viewer = m_viewer->Widget();
    if (on) {
        Raise(&IPanoptixEvents::QueryOption, &m_hostOption);
        viewer->show();
        viewer->window()->showFullScreen();
    } else {
        viewer->window()->showNormal();
    }
    m_fullScreen = on;
    return S_OK;
}

} // namespace KX
