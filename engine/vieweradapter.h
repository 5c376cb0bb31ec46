#pragma once

#include "engine/iengineviewer.h"
#include "engine/viewer/iviewerevents.h"

#include <memory>

namespace KX {

class IViewerCommands;
class IViewerInput;
class KxViewer;

// The presentation object's viewer: the remote screen viewer behind the small face the facade
// uses, with the viewer's own events passed on to the engine's event sink.
class ViewerAdapter : public IEngineViewer, public IViewerEvents
{
public:
    ViewerAdapter(IViewerInput* input, IViewerCommands* commands);
    ~ViewerAdapter() override;

    KxViewer* Viewer() const { return m_viewer.get(); }

    HRESULT OnDisplayFormat(const QSize& frame, int bitsPerPixel, int tilesAcross, int tilesDown, int tileWidth,
                            int tileHeight, int lastColumnWidth, int lastRowHeight) override;
    HRESULT OnRegionOfInterest(const QRect& rect) override;
    HRESULT OnEndOfPresentation() override;
    HRESULT OnTile(int number, const QRect& rect, bool last, const QImage& tile, std::uint32_t codedSize) override;

    QWidget* Widget() override;
    void SetEventSink(IPanoptixEvents* sink) override { m_sink = sink; }
    void SetConnected(bool connected) override;
    void SetRemoteName(const QString& name) override;
    void ShowRemoteCursor(bool show) override;
    void SetRemoteControlEnabled(bool on) override;
    HRESULT SetWasRecorded(bool recorded) override;
    HRESULT SetPlayDuration(qint64 duration) override;
    HRESULT SetTitle(const QString& title) override;
    HRESULT SetScaled(bool on) override;
    bool IsScaled() const override;

    // IViewerEvents
    HRESULT Log(const QString& text) override;
    HRESULT PresentationVisible(bool visible, bool minimized) override;

private:
    std::unique_ptr<KxViewer> m_viewer;
    IPanoptixEvents* m_sink = nullptr;
};

} // namespace KX
