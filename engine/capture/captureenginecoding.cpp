// Change detection and coder choice of the capture engine.
#include "engine/capture/captureengine.h"

#include "engine/capture/captureconfig.h"
#include "engine/capture/displaycontext.h"
#include "engine/capture/icaptureevent.h"
#include "engine/capture/tileallocator.h"
#include "engine/capture/tileencoder.h"

namespace KX {

HRESULT CaptureEngine::CompressAndSend(DisplayContext* frame, std::uint32_t* tilesCoded)
{
    m_tilesCoded = 0;
    if (tilesCoded)
        *tilesCoded = 0;
    if (!m_sink || !m_tiles || !frame || !m_config)
        return E_UNEXPECTED;

    std::uint32_t dirty = frame->CountDirtyTiles();
    bool forceAll = false;
    const std::int32_t period = m_config->GetRefreshPeriod();
    ++m_refreshCounter;
    if (period >= 1 && m_refreshCounter >= period) {
        m_refreshCounter = 0;
        dirty = frame->TileCount();
        forceAll = true;
    }
    bool examineAll = false;
    if (m_forceFull || m_resendAll.exchange(false)) {
        m_forceFull = false;
        ForgetSentTiles();
        dirty = frame->TileCount();
        examineAll = true;
    }
    if (dirty == 0)
        return S_FALSE;

    const std::uint32_t largest = frame->LargestTileBytes();
    const std::uint32_t budget = TileEncoder::SizeBudget(largest);
    if (Failed(m_encoder->PrepareFrame(largest)) || Failed(m_raw.Reserve(largest)))
        return E_OUTOFMEMORY;

    if (!m_detector.Scan(*frame))
        return E_OUTOFMEMORY;

    // The first failure is the frame's answer: a later success must not hide it.
    HRESULT result = E_UNEXPECTED;
    bool failed = false;
    auto fail = [&](HRESULT hr) {
        if (!failed)
            result = hr;
        failed = true;
    };
    std::uint32_t coded = 0;
    ITile* pending = nullptr;
    const std::uint32_t across = frame->TilesAcross();
    const std::uint32_t down = frame->TilesDown();
    const std::uint32_t count = std::min<std::uint32_t>(across * down, DisplayContext::kMaxTiles);
    for (std::uint32_t n = 0; n < count; ++n) {
        if (!examineAll && !frame->IsTileDirty(n))
            continue;
        const std::uint32_t column = n % across;
        const std::uint32_t row = n / across;
        const bool unchanged = !m_detector.Changed(n);
        if (!failed)
            result = S_OK;
        if (unchanged && !forceAll)
            continue;

        if (pending) {
            m_sink->OnTile(pending);
            pending->Release();
            pending = nullptr;
        }
        ITile* tile = nullptr;
        HRESULT hr = m_tiles->GetTile(&tile);
        if (Failed(hr) || !tile) {
            // What was last sent of the tile stays the reference, so it goes out with a later frame.
            fail(Failed(hr) ? hr : E_OUTOFMEMORY);
            continue;
        }
        std::uint32_t width = 0, height = 0;
        frame->GetTileSize(column, row, width, height);
        const std::uint32_t rawBytes = frame->CopyTileOut(m_raw.GetBuffer(), column, row);
        m_raw.SetLength(rawBytes);
        m_raw.SetFormat(std::int32_t(frame->BitsPerPixel()), std::int32_t(width), std::int32_t(height));
        std::int32_t coder = 0;
        const std::uint8_t* bytes = nullptr;
        std::uint32_t length = 0;
        hr = rawBytes ? tile->Prepare(budget) : E_OUTOFMEMORY;
        if (Succeeded(hr))
            hr = m_encoder->EncodeTile(m_raw, budget, *m_config, coder, bytes, length);
        if (Succeeded(hr))
            hr = tile->SetData(std::int32_t(n), coder, bytes, length, coded == 0, 0);
        if (Failed(hr)) {
            tile->Release();
            fail(hr);
            continue;
        }
        m_detector.Store(*frame, n);
        m_codedSizes[n] = length;
        ++coded;
        pending = tile;
    }
    if (pending) {
        pending->SetLast(1);
        m_sink->OnTile(pending);
        pending->Release();
    }
    m_tilesCoded = coded;
    if (tilesCoded)
        *tilesCoded = coded;
    return result;
}

} // namespace KX
