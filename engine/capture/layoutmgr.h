#pragma once

#include "core/debugobject.h"
#include "core/result.h"
#include "core/simplelock.h"

#include <QRect>
#include <QRegion>

namespace KX {

class CaptureConfig;
class DisplayContext;

// Paints what viewers must not see into each grabbed frame: the part of the shared bounding box
// that no shared region covers (grey) and the masks (painted last, so they win). The regions are
// read before and after the grab; what either read shares or masks counts for that frame.
class LayoutMgr : public DebugObject
{
public:
    static constexpr std::uint32_t kNonSharedColour = 0x80808080;
    static constexpr std::uint32_t kMaskColour = 0x00FF00;

    explicit LayoutMgr(CaptureConfig* config);
    ~LayoutMgr() override;

    HRESULT Reset();
    // On every start: takes the desktop bounds the frames are painted against.
    HRESULT Refresh();
    HRESULT Resume() { return S_OK; }
    HRESULT PrepareFrame();
    // After a grab: paints the frame and gives the changed area in frame coordinates.
    HRESULT ApplyFrame(DisplayContext* context, QRect* changed);
    HRESULT DrawNonSharedRegion(QRegion& region, DisplayContext* context);
    HRESULT DrawHiddenRegion(QRegion& region, DisplayContext* context);

    QRect DesktopBounds() const { return m_desktopBounds; }

private:
    struct Regions
    {
        QRegion shared;
        QRegion bounding;
        QRegion masks;
        void Clear() { shared = bounding = masks = QRegion(); }
    };
    HRESULT UpdateRegions(Regions& regions, QRect& rectangle);

    CaptureConfig* m_config;
    SimpleLock m_lock;
    QRect m_union{0, 0, 1, 1};
    QRect m_before{0, 0, 1, 1};
    QRect m_after{0, 0, 1, 1};
    QRect m_desktopBounds;
    Regions m_beforeRegions;
    Regions m_afterRegions;
};

} // namespace KX
