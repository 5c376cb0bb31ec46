#pragma once

#include "engine/capture/icapture.h"

namespace KX {

class CaptureConfig;

// Lists what the share chooser offers: the monitors, and no applications (X11 lists none). It
// answers as the capture back-end does, but lives as long as the presentation object: pausing a
// share ends the capture thread and its back-end, and the chooser must still list monitors then.
class ShareLister : public ICaptureInternal
{
public:
    explicit ShareLister(CaptureConfig* config) : m_config(config) {}
    virtual ~ShareLister() = default;

    HRESULT QueryInterface(const IID&, void** out) override;
    std::int32_t AddRef() override { return 1; }
    std::int32_t Release() override { return 1; }
    HRESULT CaptureScreen(DisplayContext**, QRect*) override { return E_NOTIMPL; }
    HRESULT DeliverSnapshot() override { return E_NOTIMPL; }
    HRESULT GetApplications(Applications** inOut) override;
    HRESULT GetMonitors(Monitors** inOut) override;

private:
    CaptureConfig* m_config;
};

} // namespace KX
