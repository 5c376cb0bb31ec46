#include "tests/support/screenframefeed.h"

#include "engine/capture/tileencoder.h"
#include "tests/support/screencorpus.h"

#include <QPainter>

namespace KX::Test {

namespace {
constexpr int kBitsPerPixel = 24;
constexpr std::uint32_t kColumns = 32;
} // namespace

ScreenFrameFeed::ScreenFrameFeed(IPacketAllocator* packets, IFrameSender* sender)
    : m_encoder(std::make_unique<TileEncoder>()), m_writer(packets, sender)
{
}

ScreenFrameFeed::~ScreenFrameFeed() = default;

void ScreenFrameFeed::Load(const QImage& image)
{
    LoadFrame(m_frame, ScreenPixels(image, kBitsPerPixel), kBitsPerPixel, image.width(), image.height());
    m_encoder->PrepareFrame(m_frame.LargestTileBytes());
}

HRESULT ScreenFrameFeed::SendFormat(const QImage& image)
{
    Load(image);
    return m_writer.WriteDisplayFormat(m_frame);
}

HRESULT ScreenFrameFeed::SendFrame(const QImage& image, const std::vector<std::uint32_t>& tiles)
{
    if (image.size() != QSize(int(m_frame.Width()), int(m_frame.Height())))
        return E_INVALIDARG;
    Load(image);
    std::vector<std::uint32_t> order = tiles;
    if (order.empty())
        for (std::uint32_t n = 0; n < m_frame.TileCount(); ++n)
            order.push_back(n);
    for (std::size_t i = 0; i < order.size(); ++i) {
        const std::uint32_t n = order[i];
        if (!LoadTile(m_frame, n % kColumns, n / kColumns, m_tile))
            return E_INVALIDARG;
        HRESULT hr = m_encoder->Zlib().EncodeFrom(&m_tile);
        if (Failed(hr))
            return hr;
        hr = m_writer.WriteTile(n, TileEncoder::kZlib, m_encoder->Zlib().GetBuffer(), m_encoder->Zlib().GetLength(),
                                i + 1 == order.size());
        if (Failed(hr))
            return hr;
    }
    return S_OK;
}

QImage ChangeTiles(const QImage& image, const ScreenFrameFeed& grid, const std::vector<std::uint32_t>& tiles)
{
    QImage changed = image.copy();
    QPainter painter(&changed);
    for (std::uint32_t n : tiles) {
        painter.fillRect(grid.TileRect(n), QColor::fromHsv(int(n * 37 % 360), 200, 220));
        painter.setPen(Qt::black);
        painter.drawText(grid.TileRect(n), Qt::AlignCenter, QString::number(n));
    }
    return changed;
}

} // namespace KX::Test
