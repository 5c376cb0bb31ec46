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
    if (!m_pool)
        m_pool = std::make_unique<TileCodingPool>(m_codingWorkers);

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

    // The tiles to code, in tile order, each copied out of the frame into a buffer of its own while
    // the band it lies in is still in the cache.
    const std::uint32_t largest = frame->LargestTileBytes();
    const std::uint32_t budget = TileEncoder::SizeBudget(largest);
    const std::uint32_t across = frame->TilesAcross();
    bool examined = false;
    bool outOfMemory = false;
    m_jobTiles.clear();
    m_jobNumbers.clear();
    const bool scanned = m_detector.Scan(*frame, [&](std::uint32_t n, bool changed) {
        if (outOfMemory || (!examineAll && !frame->IsTileDirty(n)))
            return;
        examined = true;
        if (!changed && !forceAll)
            return;
        const std::size_t slot = m_jobTiles.size();
        if (m_rawTiles.size() <= slot)
            m_rawTiles.push_back(std::make_unique<TileBuffer>());
        TileBuffer& raw = *m_rawTiles[slot];
        if (Failed(raw.Reserve(largest))) {
            outOfMemory = true;
            return;
        }
        std::uint32_t width = 0, height = 0;
        frame->GetTileSize(n % across, n / across, width, height);
        raw.SetLength(frame->CopyTileOut(raw.GetBuffer(), n % across, n / across));
        raw.SetFormat(std::int32_t(frame->BitsPerPixel()), std::int32_t(width), std::int32_t(height));
        // An empty copy fails the tile below, where its turn comes.
        m_jobTiles.push_back(raw.GetLength() ? &raw : nullptr);
        m_jobNumbers.push_back(n);
    });
    if (!scanned || outOfMemory)
        return E_OUTOFMEMORY;
    if (!examined)
        return E_UNEXPECTED;
    m_pool->EncodeTiles(m_jobTiles.data(), m_jobTiles.size(), largest, budget, *m_config, m_coded, &m_abortCoding);

    // Handed on in tile order; the first failure is the frame's answer, a later success must
    // not hide it.
    HRESULT result = S_OK;
    bool failed = false;
    auto fail = [&](HRESULT hr) {
        if (!failed)
            result = hr;
        failed = true;
    };
    std::uint32_t coded = 0;
    ITile* pending = nullptr;
    for (std::size_t i = 0; i < m_jobNumbers.size(); ++i) {
        const std::uint32_t n = m_jobNumbers[i];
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
        const TileCodingPool::Coded& out = m_coded[i];
        hr = m_jobTiles[i] ? tile->Prepare(budget) : E_OUTOFMEMORY;
        if (Succeeded(hr))
            hr = out.result;
        if (Succeeded(hr))
            hr = tile->SetData(std::int32_t(n), out.coder, out.bytes.data(), std::uint32_t(out.bytes.size()),
                               coded == 0, 0);
        if (Failed(hr)) {
            tile->Release();
            fail(hr);
            continue;
        }
        m_detector.Store(*frame, n);
        m_codedSizes[n] = std::uint32_t(out.bytes.size());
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
