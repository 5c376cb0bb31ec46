#pragma once

#include <QByteArray>

#include <cstdint>
#include <map>

// The presenter's screen as the data server last passed it on: the display format, the shared
// area and the latest record of every tile, read from the screen frame packets as they go by. A
// participant who comes in while the share runs is given this picture alone, as a frame of its
// own, where the presenter would otherwise send a whole picture to everybody.
class SharePicture
{
public:
    // Control records and tiles as the screen frame stream carries them.
    struct Tile
    {
        std::uint8_t coder = 0;
        QByteArray data;
    };

    // One screen frame packet of the presenter's, whole, as it arrived.
    void Take(const std::uint8_t* packet, std::uint32_t length);
    void Clear();
    // A newcomer can be given the picture: the format and a tile came, and no end of the share
    // followed them.
    bool Ready() const { return !m_format.isEmpty() && !m_tiles.empty() && !m_ended; }
    // Changes with every record kept, so a picture packed once serves every newcomer until then.
    std::uint64_t Version() const { return m_version; }

    const QByteArray& Format() const { return m_format; }
    // Empty until the presenter named its shared area.
    const QByteArray& Region() const { return m_region; }
    // By tile number.
    const std::map<std::uint16_t, Tile>& Tiles() const { return m_tiles; }
    // Bytes of tile data held.
    qint64 Bytes() const { return m_bytes; }
    // Frames that carried every tile of the grid, as a presenter sends a whole picture.
    int WholeFrames() const { return m_wholeFrames; }

private:
    void TakeRecords(const std::uint8_t* at, std::uint32_t left);
    void TakeControl(const std::uint8_t* record, std::uint32_t length);
    // Appends what belongs to the tile in progress; the bytes it took.
    std::uint32_t TakeTileData(const std::uint8_t* at, std::uint32_t left);
    void DropTile() { m_inTile = false; m_tileData.clear(); }

    QByteArray m_format;
    QByteArray m_region;
    std::map<std::uint16_t, Tile> m_tiles;
    qint64 m_bytes = 0;
    bool m_ended = false;
    std::uint64_t m_version = 0;
    int m_wholeFrames = 0;
    int m_frameTiles = 0;

    bool m_inTile = false;
    std::uint16_t m_tileNumber = 0;
    bool m_tileLast = false;
    std::uint8_t m_tileCoder = 0;
    std::uint32_t m_tileLength = 0;
    QByteArray m_tileData;
};
