#pragma once

#include "engine/iengineviewer.h"

#include <QImage>
#include <QWidget>

namespace KX {

// The received screen as one image: the decoder's tiles are drawn into it and the widget paints
// it scaled to its size or at its own size.
class RemoteScreenWidget : public QWidget, public IEngineViewer
{
public:
    explicit RemoteScreenWidget(QWidget* parent = nullptr);

    HRESULT OnDisplayFormat(const QSize& frame, int bitsPerPixel, int tilesAcross, int tilesDown, int tileWidth,
                            int tileHeight, int lastColumnWidth, int lastRowHeight) override;
    HRESULT OnRegionOfInterest(const QRect& rect) override;
    HRESULT OnEndOfPresentation() override;
    HRESULT OnTile(int number, const QRect& rect, bool last, const QImage& tile, std::uint32_t codedSize) override;

    QWidget* Widget() override { return this; }
    void SetEventSink(IPanoptixEvents* sink) override { m_sink = sink; }
    void SetConnected(bool connected) override { m_connected = connected; }
    void SetRemoteName(const QString& name) override { setWindowTitle(name); }
    void ShowRemoteCursor(bool show) override { m_showCursor = show; }
    void SetRemoteControlEnabled(bool on) override { m_remoteControl = on; }
    HRESULT SetWasRecorded(bool recorded) override;
    HRESULT SetPlayDuration(qint64 duration) override;
    HRESULT SetTitle(const QString& title) override;
    HRESULT SetScaled(bool on) override;
    bool IsScaled() const override { return m_scaled; }

    // The picture as received so far, and how many whole frames completed it.
    QImage RemoteImage() const { return m_image; }
    int CompletedFrames() const { return m_frames; }
    bool IsConnected() const { return m_connected; }
    bool IsRemoteControlEnabled() const { return m_remoteControl; }
    bool WasRecorded() const { return m_recorded; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    IPanoptixEvents* m_sink = nullptr;
    QImage m_image;
    QRect m_region;
    int m_frames = 0;
    qint64 m_duration = 0;
    bool m_connected = false;
    bool m_showCursor = false;
    bool m_remoteControl = false;
    bool m_recorded = false;
    bool m_scaled = false;
};

} // namespace KX
