#include "engine/vieweradapter.h"

#include "engine/ipanoptixevents.h"
#include "engine/viewer/kxviewer.h"

namespace KX {

ViewerAdapter::ViewerAdapter(IViewerInput* input, IViewerCommands* commands)
    : m_viewer(std::make_unique<KxViewer>(input, commands, 0))
{
    m_viewer->SetEventSink(this);
}

ViewerAdapter::~ViewerAdapter() = default;

HRESULT ViewerAdapter::OnDisplayFormat(const QSize& frame, int bitsPerPixel, int tilesAcross, int tilesDown,
                                       int tileWidth, int tileHeight, int lastColumnWidth, int lastRowHeight)
{
    return m_viewer->OnDisplayFormat(frame, bitsPerPixel, tilesAcross, tilesDown, tileWidth, tileHeight,
                                     lastColumnWidth, lastRowHeight);
}

HRESULT ViewerAdapter::OnRegionOfInterest(const QRect& rect) { return m_viewer->OnRegionOfInterest(rect); }
HRESULT ViewerAdapter::OnEndOfPresentation() { return m_viewer->OnEndOfPresentation(); }

HRESULT ViewerAdapter::OnTile(int number, const QRect& rect, bool last, const QImage& tile, std::uint32_t codedSize)
{
    return m_viewer->OnTile(number, rect, last, tile, codedSize);
}

QWidget* ViewerAdapter::Widget() { return m_viewer.get(); }
void ViewerAdapter::SetConnected(bool connected) { m_viewer->SetConnected(connected); }
void ViewerAdapter::SetRemoteName(const QString& name) { m_viewer->SetWindowTitle(name); }
void ViewerAdapter::ShowRemoteCursor(bool show) { m_viewer->SetCursorVisible(show); }
void ViewerAdapter::SetRemoteControlEnabled(bool on) { m_viewer->SetRemoteControlEnabled(on); }
HRESULT ViewerAdapter::SetWasRecorded(bool recorded) { return m_viewer->SetWasRecorded(recorded); }
HRESULT ViewerAdapter::SetPlayDuration(qint64 duration) { return m_viewer->SetPlayDuration(duration); }
HRESULT ViewerAdapter::SetTitle(const QString& title) { return m_viewer->SetTitle(title); }
// The host's choice always refits the window, also when the mode stays as it was.
HRESULT ViewerAdapter::SetScaled(bool on) { return m_viewer->SetScaled(on, true); }
bool ViewerAdapter::IsScaled() const { return m_viewer->IsScaled(); }

HRESULT ViewerAdapter::Log(const QString& text)
{
    return m_sink ? m_sink->Log(text) : S_FALSE;
}

HRESULT ViewerAdapter::PresentationVisible(bool visible, bool minimized)
{
    return m_sink ? m_sink->PresentationVisible(visible, minimized) : S_FALSE;
}

} // namespace KX
