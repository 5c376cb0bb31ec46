/*
 * Keeps a received screen in a QImage and paints it over black. OnDisplayFormat has to come first,
 * as it allocates the image; OnTile returns E_UNEXPECTED until then. Both ask Qt for a repaint,
 * and paintEvent draws from the image and the scaling flag alone.
 */
#include "engine/remotescreenwidget.h"

#include <QPainter>

namespace KX {

namespace {
// Frames are bounded by the decoder already; this keeps one widget from asking for more.
constexpr int kMaxSide = 16384;
} // namespace

RemoteScreenWidget::RemoteScreenWidget(QWidget* parent) : QWidget(parent) {}

HRESULT RemoteScreenWidget::OnDisplayFormat(const QSize& frame, int, int, int, int, int, int, int)
{
    if (frame.isEmpty() || frame.width() > kMaxSide || frame.height() > kMaxSide)
        return E_INVALIDARG;
    // A repeated format of the same size keeps the picture already received; a new size starts
    // again from black.
    if (m_image.size() != frame) {
        m_image = QImage(frame, QImage::Format_RGB32);
        m_image.fill(Qt::black);
    }
    m_region = QRect(QPoint(0, 0), frame);
    update();
    return S_OK;
}

HRESULT RemoteScreenWidget::OnRegionOfInterest(const QRect& rect)
{
    m_region = rect;
    update();
    return S_OK;
}

HRESULT RemoteScreenWidget::OnEndOfPresentation()
{
    m_connected = false;
    update();
    return S_OK;
}

HRESULT RemoteScreenWidget::OnTile(int, const QRect& rect, bool last, const QImage& tile, std::uint32_t)
{
    if (m_image.isNull())
        return E_UNEXPECTED;
    QPainter painter(&m_image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // The tile is drawn at its own size: rect gives its corner here, not a size to stretch to.
    painter.drawImage(rect.topLeft(), tile);
    if (last)
        ++m_frames;
    update(rect);
    return S_OK;
}

HRESULT RemoteScreenWidget::SetWasRecorded(bool recorded)
{
    m_recorded = recorded;
    return S_OK;
}

HRESULT RemoteScreenWidget::SetPlayDuration(qint64 duration)
{
    if (duration < 0)
        return E_INVALIDARG;
    m_duration = duration;
    return S_OK;
}

HRESULT RemoteScreenWidget::SetTitle(const QString& title)
{
    setWindowTitle(title);
    return S_OK;
}

HRESULT RemoteScreenWidget::SetScaled(bool on)
{
    // S_FALSE is still a success code; it tells the caller that nothing changed, and no repaint is
    // asked for.
    if (on == m_scaled)
        return S_FALSE;
    m_scaled = on;
    update();
    return S_OK;
}

void RemoteScreenWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (m_image.isNull())
        return;
    // Filling the widget's rectangle stretches the image without keeping its proportions.
    if (m_scaled)
        painter.drawImage(rect(), m_image);
    else
        painter.drawImage(QPoint(0, 0), m_image);
}

} // namespace KX
