#pragma once

#include "core/debugobject.h"
#include "engine/capture/displaycontext.h"
#include "engine/capture/idecoder.h"
#include "engine/capture/idecodererror.h"
#include "engine/capture/jpegdecoder.h"
#include "engine/capture/pevdecoder.h"

#include <QObject>

#include <zlib.h>

#include <array>
#include <memory>
#include <vector>

namespace KX {

class IPacket;
class IRemoteDrawEvent;

// Turns the received screen frame stream back into tiles for the viewer. Runs on the render
// thread only. Everything sized by the peer is bounded before it is used.
class FullFrameZipDecoder : public QObject, public DebugObject, public IDecoder, public IDecoderError
{
public:
    static constexpr std::uint32_t kTileDataBytes = 65664;
    // Frames wider or taller than this are refused: no screen is, and it bounds every buffer.
    static constexpr std::uint32_t kMaxFrameSide = 16384;

    FullFrameZipDecoder(IRemoteDrawEvent* draw, IDecoderError* errors, const QString& name);
    ~FullFrameZipDecoder() override;

    HRESULT Initialize() override;
    HRESULT Shutdown() override;
    HRESULT Decode(const std::uint8_t* data, std::uint32_t length, std::uint8_t flags) override;
    HRESULT OnDecoderError() override;
    HRESULT OnDecoderErrorText(const QString& text) override;

    // What the render thread does with a queued packet: a frame packet's bytes behind the tag and
    // its flags go to Decode; anything else is refused.
    HRESULT DecodePacket(IPacket* packet);

    bool FormatKnown() const { return m_formatKnown; }

private:
    enum class State { Idle, FullFrame, TileData };
    struct Cursor
    {
        const std::uint8_t* data;
        std::uint32_t left;
    };

    HRESULT RecordLoop(Cursor& in);
    HRESULT TakeTileHeader(Cursor& in);
    HRESULT TakeTileData(Cursor& in);
    HRESULT TakeFullFrameHeader(Cursor& in);
    HRESULT InflateFullFrame(Cursor& in);
    HRESULT DecodeTile();
    HRESULT InflateTile();
    HRESULT DeliverTile();
    HRESULT TakeDisplayFormat(const std::uint8_t* data, std::uint32_t length);
    HRESULT TakeRegionOfInterest(const std::uint8_t* data, std::uint32_t length);
    void ResetTile();
    bool GrowPixels(std::uint64_t bytes);

    IRemoteDrawEvent* m_draw;
    IDecoderError* m_errors;
    bool m_errorReported = false;
    bool m_errorTextReported = false;

    DisplayContext m_grid;
    bool m_formatKnown = false;
    State m_state = State::Idle;

    std::uint8_t m_coder = 2;
    bool m_last = false;
    std::uint32_t m_number = 0;
    std::uint32_t m_column = 0;
    std::uint32_t m_row = 0;
    std::uint32_t m_width = 0;
    std::uint32_t m_height = 0;
    std::uint32_t m_rowBytes = 0;

    std::array<std::uint8_t, DisplayContext::kBitmapBytes> m_fullFrameMap{};
    std::vector<std::uint8_t> m_tileData;
    std::uint32_t m_expected = 0;
    std::uint32_t m_received = 0;
    CoderBuffer m_pixels;

    z_stream m_inflater{};
    bool m_inflaterReady = false;
    std::unique_ptr<PevDecoder> m_pev;
    JpegDecoder m_jpeg;
};

} // namespace KX
