#include "engine/capture/layoutmgr.h"

#include "core/thread.h"
#include "engine/capture/captureconfig.h"
#include "engine/capture/displaycontext.h"

namespace KX {

namespace {
constexpr int kRefreshSettleMs = 50;
// "All edges 0": the single pixel at the origin.
const QRect kOrigin(0, 0, 1, 1);
} // namespace

LayoutMgr::LayoutMgr(CaptureConfig* config) : DebugObject(QStringLiteral("LayoutMgr")), m_config(config) {}

LayoutMgr::~LayoutMgr()
{
    if (m_config)
        m_config->SetObserver(nullptr);
    Reset();
}

HRESULT LayoutMgr::Reset()
{
    CAutoLock lock(&m_lock);
    m_beforeRegions.Clear();
    m_afterRegions.Clear();
    m_before = m_after = kOrigin;
    return S_OK;
}

HRESULT LayoutMgr::Refresh()
{
    DisplayContext::GetDesktopBounds(m_desktopBounds);
    Reset();
    KXSleep(kRefreshSettleMs);
    Reset();
    return S_FALSE;
}

HRESULT LayoutMgr::PrepareFrame()
{
    return UpdateRegions(m_beforeRegions, m_before);
}

HRESULT LayoutMgr::UpdateRegions(Regions& regions, QRect& rectangle)
{
    CAutoLock lock(&m_lock);
    DisplayContext::GetDesktopBounds(rectangle);
    regions.Clear();
    if (!m_config)
        return E_POINTER;
    const bool shareDesktop = m_config->GetShareDesktop();
    if (Failed(m_config->CheckRegions())) {
        // The frame is the desktop bounds then, and starts where they do.
        m_config->SetCapturedOrigin(rectangle.topLeft());
        const QRect area = shareDesktop ? rectangle : kOrigin;
        regions.shared = area;
        regions.bounding = area;
        return S_OK;
    }
    CaptureConfig::KeySet keys;
    m_config->GetRegions(keys);
    for (const QString& key : keys)
        regions.shared += CaptureConfig::RectFromKey(key);
    if (!keys.empty())
        rectangle = QRect(QPoint(0, 0), regions.shared.boundingRect().size());
    else
        regions.shared += rectangle;
    const QRect box = regions.shared.boundingRect();
    m_config->GetMasks(keys);
    for (const QString& key : keys) {
        const QRect mask = CaptureConfig::RectFromKey(key).intersected(box);
        if (!mask.isEmpty())
            regions.masks += mask;
    }
    regions.bounding += box;
    return S_OK;
}

HRESULT LayoutMgr::ApplyFrame(DisplayContext* context, QRect* changed)
{
    CAutoLock lock(&m_lock);
    if (Succeeded(UpdateRegions(m_afterRegions, m_after))) {
        const QRegion shared = m_beforeRegions.shared.united(m_afterRegions.shared);
        QRegion masks = m_beforeRegions.masks.united(m_afterRegions.masks);
        m_union = m_before.united(m_after);
        QRegion nonShared = QRegion(shared.boundingRect()).xored(shared);
        if (context) {
            DrawNonSharedRegion(nonShared, context);
            DrawHiddenRegion(masks, context);
        }
    }
    if (changed)
        *changed = m_union.translated(-m_desktopBounds.left(), -m_desktopBounds.top());
    return S_OK;
}

HRESULT LayoutMgr::DrawNonSharedRegion(QRegion& region, DisplayContext* context)
{
    region.translate(-m_desktopBounds.left(), -m_desktopBounds.top());
    // The fill clips to the frame: a one-screen frame is smaller than the desktop.
    context->FillRegion(region, kNonSharedColour);
    return S_OK;
}

HRESULT LayoutMgr::DrawHiddenRegion(QRegion& region, DisplayContext* context)
{
    region.translate(-m_desktopBounds.left(), -m_desktopBounds.top());
    context->FillRegion(region, kMaskColour);
    return S_OK;
}

} // namespace KX
