#include "engine/capture/jpeghuffmanrecoder.h"

#include "engine/capture/huffmanmerge.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace KX {

namespace {

constexpr std::uint8_t kSoi = 0xD8;
constexpr std::uint8_t kEoi = 0xD9;
constexpr std::uint8_t kSof0 = 0xC0;
constexpr std::uint8_t kDht = 0xC4;
constexpr std::uint8_t kDqt = 0xDB;
constexpr std::uint8_t kDri = 0xDD;
constexpr std::uint8_t kSos = 0xDA;
constexpr int kDc = 0;
constexpr int kAc = 1;
constexpr int kMaxCodeLength = 32;  // before the limit to 16 bits

int Be16(const std::uint8_t* p)
{
    return p[0] << 8 | p[1];
}

// Bytes into a bounded buffer; running past its end is remembered and answered once, at the end.
class ByteWriter
{
public:
    ByteWriter(std::uint8_t* out, std::uint32_t capacity) : m_out(out), m_capacity(capacity) {}

    void Put(std::uint8_t byte)
    {
        if (m_length < m_capacity)
            m_out[m_length] = byte;
        ++m_length;
    }
    void Put(const std::uint8_t* bytes, std::uint32_t count)
    {
        if (std::uint64_t(m_length) + count <= m_capacity)
            std::memcpy(m_out + m_length, bytes, count);
        m_length += count;
    }
    void Marker(std::uint8_t marker, int payload)
    {
        Put(0xFF);
        Put(marker);
        Put(std::uint8_t((payload + 2) >> 8));
        Put(std::uint8_t(payload + 2));
    }
    // Entropy-coded bits, most significant first, with a zero byte after every 0xFF.
    void Bits(std::uint32_t code, int size)
    {
        m_bits = m_bits << size | code;
        m_count += size;
        while (m_count >= 8) {
            m_count -= 8;
            const auto byte = std::uint8_t(m_bits >> m_count);
            Put(byte);
            if (byte == 0xFF)
                Put(0);
        }
    }
    // 32 coded bits at once, most significant byte first; bits kept by Bits go before them.
    void Word(std::uint32_t word)
    {
        // A byte of all ones needs its stuffing: the bytes one at a time.
        const std::uint32_t inverted = ~word;
        const bool allOnes = ((inverted - 0x01010101u) & ~inverted & 0x80808080u) != 0;
        if (m_count != 0 || allOnes || std::uint64_t(m_length) + 4 > m_capacity) {
            Bits(word >> 16, 16);
            Bits(word & 0xFFFF, 16);
            return;
        }
        const std::uint32_t bigEndian = qToBigEndian(word);
        std::memcpy(m_out + m_length, &bigEndian, sizeof bigEndian);
        m_length += 4;
    }
    // The last byte is padded with ones.
    void FlushBits()
    {
        if (m_count > 0)
            Bits((1u << (8 - m_count)) - 1, 8 - m_count);
    }
    bool Fits() const { return m_length <= m_capacity; }
    std::uint32_t Length() const { return m_length; }

private:
    std::uint8_t* m_out;
    std::uint32_t m_capacity;
    std::uint32_t m_length = 0;
    std::uint64_t m_bits = 0;
    int m_count = 0;
};

// Reads an unstuffed bit string followed by at least 16 bytes of padding, so a symbol that runs
// past the end is read from the padding and found out just after.
class BitReader
{
public:
    BitReader(const std::uint8_t* data, std::uint64_t bits) : m_data(data), m_limit(bits) {}

    std::uint32_t Peek(int count) const
    {
        const std::uint64_t word = qFromBigEndian<quint64>(m_data + (m_position >> 3));
        return std::uint32_t((word << (m_position & 7)) >> (64 - count));
    }
    void Skip(int count) { m_position += std::uint64_t(count); }
    std::uint32_t Take(int count)
    {
        if (count == 0)
            return 0;
        const std::uint32_t value = Peek(count);
        Skip(count);
        return value;
    }
    bool Overrun() const { return m_position > m_limit; }

private:
    const std::uint8_t* m_data;
    std::uint64_t m_limit;
    std::uint64_t m_position = 0;
};

} // namespace

bool JpegHuffmanRecoder::Decoder::Load(const Table& table)
{
    std::memset(fast, 0, sizeof fast);
    std::memcpy(values, table.values, sizeof values);
    std::int32_t code = 0;
    int index = 0;
    for (int length = 1; length <= 16; ++length) {
        offset[length] = index - code;
        for (int i = 0; i < table.bits[length]; ++i, ++code, ++index) {
            if (length <= kFastBits) {
                const int shift = kFastBits - length;
                for (int fill = 0; fill < (1 << shift); ++fill)
                    fast[(code << shift) | fill] = std::uint16_t(length << 8 | table.values[index]);
            }
        }
        maxCode[length] = table.bits[length] ? code - 1 : -1;
        if (code > (1 << length))
            return false;
        code <<= 1;
    }
    return true;
}

bool JpegHuffmanRecoder::Encoder::Load(const Table& table)
{
    std::memset(size, 0, sizeof size);
    std::uint32_t next = 0;
    int index = 0;
    for (int length = 1; length <= 16; ++length) {
        for (int i = 0; i < table.bits[length]; ++i, ++next, ++index) {
            code[table.values[index]] = std::uint16_t(next);
            size[table.values[index]] = std::uint8_t(length);
        }
        if (next > (1u << length))
            return false;
        next <<= 1;
    }
    return true;
}

bool JpegHuffmanRecoder::BuildOptimal(const std::uint32_t (&frequency)[257], Table& table)
{
    // Huffman's merging over the symbols in use, with two queues: the leaves sorted by weight and
    // the merged nodes, which come out sorted by themselves. Symbol 256 is a reserved code of
    // frequency 1 and ends up with the longest code (Annex K.2), so no real symbol gets the code
    // of all ones. On equal weights the larger symbol merges first, as in the Annex.
    const auto weightOf = [&frequency](int symbol) { return symbol == 256 ? 1u : frequency[symbol]; };
    // Sorted by a count into buckets, one a weight up to kBuckets - 1, the larger symbol first on
    // equal weights; only the heavier ones, in the last bucket, by comparison.
    constexpr std::uint32_t kBuckets = 256;
    // The symbols in use, larger first, listed without a branch: which of them a tile uses is a
    // coin toss, and the loops below go over the list alone.
    int used[257];
    int leafCount = 0;
    for (int i = 256; i >= 0; --i) {
        used[leafCount] = i;
        leafCount += weightOf(i) != 0;
    }
    int perBucket[kBuckets] = {};
    for (int k = 0; k < leafCount; ++k)
        ++perBucket[std::min(weightOf(used[k]), kBuckets - 1)];
    for (std::uint32_t b = 0, start = 0; b < kBuckets; ++b) {
        const int n = perBucket[b];
        perBucket[b] = int(start);
        start += std::uint32_t(n);
    }
    const int heavy = perBucket[kBuckets - 1];
    int leaves[257];
    for (int k = 0; k < leafCount; ++k)
        leaves[perBucket[std::min(weightOf(used[k]), kBuckets - 1)]++] = used[k];
    std::sort(leaves + heavy, leaves + leafCount, [&weightOf](int a, int b) {
        return weightOf(a) < weightOf(b) || (weightOf(a) == weightOf(b) && a > b);
    });
    // Nodes 0..leafCount-1 are the sorted leaves, the merged ones follow in the order made.
    std::uint64_t leafWeight[257 + 1];
    int parent[2 * 257];
    for (int k = 0; k < leafCount; ++k)
        leafWeight[k] = weightOf(leaves[k]);
    const int made = MergeHuffmanNodes<257>(leafWeight, leafCount, parent);
    int depth[2 * 257];
    depth[made - 1] = 0;
    for (int k = made - 2; k >= 0; --k)
        depth[k] = depth[parent[k]] + 1;
    int codeSize[257] = {};
    for (int k = 0; k < leafCount; ++k)
        codeSize[leaves[k]] = depth[k];
    int deepest = 256;
    for (int k = 0; k < leafCount; ++k) {
        if (codeSize[leaves[k]] > codeSize[deepest])
            deepest = leaves[k];
    }
    // The reserved code must be the last of the longest ones; trading lengths with a real symbol
    // only shortens that symbol's code.
    std::swap(codeSize[256], codeSize[deepest]);
    int bits[kMaxCodeLength + 1] = {};
    for (int k = 0; k < leafCount; ++k) {
        const int size = codeSize[used[k]];
        if (size > kMaxCodeLength)
            return false;
        if (size)
            ++bits[size];
    }
    // No code longer than 16 bits (Annex K.3).
    for (int i = kMaxCodeLength; i > 16; --i) {
        while (bits[i] > 0) {
            int j = i - 2;
            while (bits[j] == 0)
                --j;
            bits[i] -= 2;
            ++bits[i - 1];
            bits[j + 1] += 2;
            --bits[j];
        }
    }
    int longest = 16;
    while (bits[longest] == 0)
        --longest;
    --bits[longest];  // the reserved code
    table = Table();
    for (int i = 1; i <= 16; ++i)
        table.bits[i] = std::uint8_t(bits[i]);
    // Symbols in the order of their codes: shorter first, then by value, counted into place.
    int position[kMaxCodeLength + 1] = {};
    for (int k = 0; k < leafCount; ++k) {
        if (leaves[k] != 256)
            ++position[codeSize[leaves[k]]];
    }
    for (int size = 0, start = 0; size <= kMaxCodeLength; ++size) {
        const int n = position[size];
        position[size] = start;
        start += n;
    }
    // The list holds 256 first, then the rest larger first.
    for (int k = leafCount - 1; k > 0; --k)
        table.values[position[codeSize[used[k]]]++] = std::uint8_t(used[k]);
    table.count = leafCount - 1;
    return true;
}

bool JpegHuffmanRecoder::ReadTables(const std::uint8_t* segment, std::uint32_t length, bool decodeScan)
{
    std::uint32_t at = 0;
    while (at < length) {
        const int kind = segment[at] >> 4;
        const int id = segment[at] & 15;
        if (kind > 1 || id != 0 || at + 17 > length)
            return false;
        Table table;
        int count = 0;
        for (int i = 1; i <= 16; ++i)
            count += table.bits[i] = segment[at + std::uint32_t(i)];
        at += 17;
        if (count > 256 || at + std::uint32_t(count) > length)
            return false;
        std::memcpy(table.values, segment + at, std::size_t(count));
        table.count = count;
        at += std::uint32_t(count);
        if (decodeScan && !m_decoder[kind].Load(table))
            return false;
        m_haveTable[kind] = true;
    }
    return true;
}

bool JpegHuffmanRecoder::DecodeScan(const Frame& frame, int scanComponents, const int* scanIndex)
{
    int hMax = 1;
    int vMax = 1;
    for (int c = 0; c < frame.components; ++c) {
        hMax = std::max(hMax, frame.h[c]);
        vMax = std::max(vMax, frame.v[c]);
    }
    // Blocks in coding order: whole MCUs of every component when interleaved, the component's own
    // blocks when it is alone in the scan.
    std::uint64_t units = 0;
    int blocksPerUnit[4] = {};
    if (scanComponents == 1) {
        const int c = scanIndex[0];
        const int w = (frame.width * frame.h[c] + hMax - 1) / hMax;
        const int h = (frame.height * frame.v[c] + vMax - 1) / vMax;
        units = std::uint64_t((w + 7) / 8) * std::uint64_t((h + 7) / 8);
        blocksPerUnit[0] = 1;
    } else {
        units = std::uint64_t((frame.width + 8 * hMax - 1) / (8 * hMax))
            * std::uint64_t((frame.height + 8 * vMax - 1) / (8 * vMax));
        for (int s = 0; s < scanComponents; ++s)
            blocksPerUnit[s] = frame.h[scanIndex[s]] * frame.v[scanIndex[s]];
    }
    const std::uint64_t bits = std::uint64_t(m_data.size()) * 8;
    m_data.insert(m_data.end(), 16, 0);
    BitReader reader(m_data.data(), bits);
    const auto decode = [&reader](const Decoder& table) {
        const std::uint16_t hit = table.fast[reader.Peek(Decoder::kFastBits)];
        if (hit != 0) {
            reader.Skip(hit >> 8);
            return hit & 0xFF;
        }
        for (int length = Decoder::kFastBits + 1; length <= 16; ++length) {
            const auto code = std::int32_t(reader.Peek(length));
            if (code <= table.maxCode[length]) {
                reader.Skip(length);
                return int(table.values[code + table.offset[length]]);
            }
        }
        return -1;
    };
    for (std::uint64_t unit = 0; unit < units; ++unit) {
        for (int s = 0; s < scanComponents; ++s) {
            for (int block = 0; block < blocksPerUnit[s]; ++block) {
                const int category = decode(m_decoder[kDc]);
                if (category < 0 || category > 11)
                    return false;
                if (m_symbols.count + 64 > m_symbols.tokens.size())
                    m_symbols.tokens.resize(m_symbols.tokens.size() * 2 + 4096);
                m_symbols.Dc(std::uint32_t(category), reader.Take(category));
                if (reader.Overrun())
                    return false;
                for (int k = 1; k < 64;) {
                    const int symbol = decode(m_decoder[kAc]);
                    const int run = symbol >> 4;
                    const int size = symbol & 15;
                    if (symbol < 0 || size > 10 || (size == 0 && run != 0 && run != 15))
                        return false;
                    m_symbols.Ac(std::uint32_t(symbol), reader.Take(size));
                    if (reader.Overrun())
                        return false;
                    if (symbol == 0)
                        break;  // end of block
                    k += run + 1;
                    if (k > 64)
                        return false;
                }
            }
        }
    }
    return true;
}

bool JpegHuffmanRecoder::ReadHeaders(const std::uint8_t* in, std::uint32_t length, Layout& layout, bool decodeScan)
{
    if (!in || length < 4 || in[0] != 0xFF || in[1] != kSoi)
        return false;
    m_haveTable[kDc] = m_haveTable[kAc] = false;
    m_quantisation.clear();
    Frame& frame = layout.frame;
    std::uint32_t at = 2;
    for (;;) {
        if (at + 4 > length || in[at] != 0xFF)
            return false;
        const std::uint8_t marker = in[at + 1];
        const auto size = std::uint32_t(Be16(in + at + 2));
        if (size < 2 || at + 2 + size > length)
            return false;
        const std::uint8_t* payload = in + at + 4;
        const std::uint32_t payloadLength = size - 2;
        if (marker == kSos) {
            layout.scan = {at, size + 2};
            layout.dataAt = at + 2 + size;
            break;
        }
        if (marker == kDri || marker == kEoi || (marker > kSof0 && marker <= 0xCF && marker != kDht))
            return false;  // restart intervals, another coding process, or no scan at all
        if (marker == kDht) {
            if (!ReadTables(payload, payloadLength, decodeScan))
                return false;
        } else if (marker == kDqt) {
            m_quantisation.insert(m_quantisation.end(), payload, payload + payloadLength);
        } else {
            if (marker == kSof0) {
                if (frame.components != 0 || payloadLength < 6 || payload[0] != 8)
                    return false;
                frame.height = Be16(payload + 1);
                frame.width = Be16(payload + 3);
                frame.components = payload[5];
                if (frame.components < 1 || frame.components > 4 || frame.width == 0 || frame.height == 0
                    || payloadLength != 6u + 3u * std::uint32_t(frame.components))
                    return false;
                for (int c = 0; c < frame.components; ++c) {
                    frame.id[c] = payload[6 + 3 * c];
                    frame.h[c] = payload[7 + 3 * c] >> 4;
                    frame.v[c] = payload[7 + 3 * c] & 15;
                    if (frame.h[c] < 1 || frame.h[c] > 4 || frame.v[c] < 1 || frame.v[c] > 4)
                        return false;
                }
            }
            if (layout.keptCount == Layout::kMaxKept)
                return false;
            layout.kept[layout.keptCount++] = {at, size + 2};
        }
        at += 2 + size;
    }
    if (frame.components == 0
        || (decodeScan && (!m_haveTable[kDc] || !m_haveTable[kAc] || m_quantisation.empty())))
        return false;
    // The scan: components of the frame, all with pair 0, the whole of every baseline block.
    const std::uint8_t* sos = in + layout.scan.at + 4;
    layout.scanComponents = layout.scan.length > 4 ? sos[0] : 0;
    if (layout.scanComponents < 1 || layout.scanComponents > frame.components
        || layout.scan.length != 8u + 2u * std::uint32_t(layout.scanComponents))
        return false;
    for (int s = 0; s < layout.scanComponents; ++s) {
        const int* found = std::find(frame.id, frame.id + frame.components, sos[1 + 2 * s]);
        if (found == frame.id + frame.components || sos[2 + 2 * s] != 0)
            return false;
        layout.scanIndex[s] = int(found - frame.id);
    }
    const std::uint8_t* spectrum = sos + 1 + 2 * layout.scanComponents;
    return spectrum[0] == 0 && spectrum[1] == 63 && spectrum[2] == 0;
}

void JpegHuffmanRecoder::Symbols::Clear(std::size_t room)
{
    if (tokens.size() < room)
        tokens.resize(room);
    count = 0;
    std::memset(frequency, 0, sizeof frequency);
}

HRESULT JpegHuffmanRecoder::Recode(const std::uint8_t* in, std::uint32_t length, std::uint8_t* out,
                                   std::uint32_t capacity, std::uint32_t& written)
{
    written = 0;
    Layout layout;
    if (!out || !ReadHeaders(in, length, layout, true))
        return E_FAIL;
    // The entropy-coded bytes up to the end marker, without their stuffing.
    m_data.clear();
    std::uint32_t at = layout.dataAt;
    while (at < length) {
        const std::uint8_t byte = in[at];
        if (byte == 0xFF) {
            if (at + 1 < length && in[at + 1] == 0) {
                m_data.push_back(0xFF);
                at += 2;
                continue;
            }
            break;
        }
        m_data.push_back(byte);
        ++at;
    }
    if (at + 2 > length || in[at + 1] != kEoi)
        return E_FAIL;
    m_symbols.Clear(0);
    if (!DecodeScan(layout.frame, layout.scanComponents, layout.scanIndex))
        return E_FAIL;
    return Write(in, layout, out, capacity, written);
}

HRESULT JpegHuffmanRecoder::RecodeGathered(const std::uint8_t* in, std::uint32_t length,
                                           const std::vector<std::uint8_t>& quantisation, std::uint8_t* out,
                                           std::uint32_t capacity, std::uint32_t& written)
{
    written = 0;
    Layout layout;
    // The stream's own tables are not needed: nothing is decoded.
    if (!out || !ReadHeaders(in, length, layout, false) || layout.dataAt + 2 != length || in[layout.dataAt] != 0xFF
        || in[layout.dataAt + 1] != kEoi)
        return E_FAIL;
    m_quantisation.insert(m_quantisation.end(), quantisation.begin(), quantisation.end());
    if (m_quantisation.empty())
        return E_FAIL;
    return Write(in, layout, out, capacity, written);
}

HRESULT JpegHuffmanRecoder::Write(const std::uint8_t* in, const Layout& layout, std::uint8_t* out,
                                  std::uint32_t capacity, std::uint32_t& written)
{
    const auto& frequency = m_symbols.frequency;
    Table made[2];
    Encoder encoder[2];
    for (int kind : {kDc, kAc}) {
        if (!BuildOptimal(frequency[kind], made[kind]) || !encoder[kind].Load(made[kind]))
            return E_FAIL;
    }

    // The stream's bytes before the stuffing of its coded data: one that cannot fit is refused
    // before a bit of it is written, as the coder choice asks for streams smaller than a bound.
    constexpr std::uint32_t kMarkerBytes = 4; // marker and segment length
    std::uint64_t least = 2 * 2 + kMarkerBytes + m_quantisation.size() + layout.scan.length;
    for (int k = 0; k < layout.keptCount; ++k)
        least += layout.kept[k].length;
    std::uint64_t bits = 0;
    for (int kind : {kDc, kAc}) {
        least += kMarkerBytes / 2 + 17 + std::uint64_t(made[kind].count);
        // The symbols in use are those the table lists.
        for (int i = 0; i < made[kind].count; ++i) {
            const int symbol = made[kind].values[i];
            bits += std::uint64_t(frequency[kind][symbol])
                * (encoder[kind].size[symbol] + (kind == kDc ? symbol : symbol & 15));
        }
    }
    if (least + (bits + 7) / 8 > capacity)
        return E_ABORT;

    // Out: the quantisation tables in one segment, the kept segments, the new pair, the scan.
    ByteWriter writer(out, capacity);
    writer.Put(0xFF);
    writer.Put(kSoi);
    writer.Marker(kDqt, int(m_quantisation.size()));
    writer.Put(m_quantisation.data(), std::uint32_t(m_quantisation.size()));
    for (int k = 0; k < layout.keptCount; ++k)
        writer.Put(in + layout.kept[k].at, layout.kept[k].length);
    writer.Marker(kDht, 2 * 17 + made[kDc].count + made[kAc].count);
    for (int kind : {kDc, kAc}) {
        writer.Put(std::uint8_t(kind << 4));
        writer.Put(made[kind].bits + 1, 16);
        writer.Put(made[kind].values, std::uint32_t(made[kind].count));
    }
    writer.Put(in + layout.scan.at, layout.scan.length);
    // Per table and symbol in use: its code with room for its extra bits, and the bits of both.
    // No other symbol comes up in the scan.
    std::uint32_t code[2 * 256];
    std::uint8_t size[2 * 256];
    for (int kind : {kDc, kAc}) {
        for (int i = 0; i < made[kind].count; ++i) {
            const int symbol = made[kind].values[i];
            const int extra = kind == kDc ? symbol : symbol & 15;
            const int at = kind << 8 | symbol;
            code[at] = std::uint32_t(encoder[kind].code[symbol]) << (extra & 15);
            size[at] = std::uint8_t(encoder[kind].size[symbol] + (extra & 15));
        }
    }
    // Up to 27 bits a symbol gather in 64; every 32 make a word. A word is whole after a coin
    // toss of symbols, so the words are put aside without a branch (the one not yet whole is
    // written again until it is) and go out with their stuffing after.
    if (m_words.size() < std::size_t(m_symbols.count) + 1)
        m_words.resize(std::size_t(m_symbols.count) + 1);
    std::uint32_t* words = m_words.data();
    std::uint32_t wordCount = 0;
    std::uint64_t pending = 0;
    int pendingBits = 0;
    for (std::uint32_t i = 0; i < m_symbols.count; ++i) {
        const std::uint32_t token = m_symbols.tokens[i];
        const std::uint32_t at = token >> 16;
        pending = pending << size[at] | code[at] | (token & 0xFFFF);
        pendingBits += size[at];
        const int whole = pendingBits >> 5; // 0 or 1
        pendingBits -= whole << 5;
        words[wordCount] = std::uint32_t(pending >> pendingBits);
        wordCount += std::uint32_t(whole);
    }
    for (std::uint32_t i = 0; i < wordCount; ++i)
        writer.Word(words[i]);
    if (pendingBits)
        writer.Bits(std::uint32_t(pending & ((std::uint64_t(1) << pendingBits) - 1)), pendingBits);
    writer.FlushBits();
    writer.Put(0xFF);
    writer.Put(kEoi);
    if (!writer.Fits())
        return E_ABORT;
    written = writer.Length();
    return S_OK;
}

} // namespace KX
