#pragma once

#include <cstdint>
#include <vector>

namespace KX {

// The literals and matches of one deflate block (RFC 1951) with their symbol counts, and the
// block written from them in whichever of its three forms is shortest: Huffman codes made for
// its own symbols, the fixed codes, or stored bytes. The size of each form is known before a bit
// is written, so a block that does not fit its room is refused without writing.
class DeflateBlock
{
public:
    static constexpr int kLiteralLengthSymbols = 286;
    static constexpr int kDistanceSymbols = 30;
    static constexpr int kCodeLengthSymbols = 19;
    static constexpr std::uint32_t kMinMatch = 3;
    static constexpr std::uint32_t kMaxMatch = 258;
    static constexpr std::uint32_t kMaxDistance = 32768;

    // Room for `maxTokens` literals and matches: one per byte they stand for covers any block.
    void Clear(std::uint32_t maxTokens);
    void Literal(std::uint8_t byte)
    {
        m_tokens[m_tokenCount++] = byte;
        ++m_literalLength[byte];
    }
    // length in [kMinMatch, kMaxMatch], distance in [1, kMaxDistance].
    void Match(std::uint32_t length, std::uint32_t distance);

    // Bytes of the final block that `raw` (the bytes the tokens stand for, for the stored form)
    // would take, and that block written as the last of its stream at out[0..size).
    std::uint32_t FinalSize(const std::uint8_t* raw, std::uint32_t rawLength);
    // Bits the block takes in its shortest form when it starts `startBit` (0-7) bits into a byte,
    // where a stored block pads to the next byte; the form is kept for the write. Without
    // `ownCodes` only the fixed codes and stored bytes are weighed.
    std::uint64_t PlanBits(const std::uint8_t* raw, std::uint32_t rawLength, int startBit, bool ownCodes = true);
    // Whether the block planned last goes as stored bytes.
    bool Stored() const { return m_plan.form == Form::kStored; }
    // The first `tokens` tokens move to `head`, a block of their own, and come back with Rejoin.
    void SplitOff(DeflateBlock& head, std::uint32_t tokens);
    void Rejoin(const DeflateBlock& head);
    // `room` bytes from `out` on may be written; a few past the block are used when there. With
    // `next`, this block goes first and `next`, planned to start where this one ends, is the final one.
    void WriteFinal(std::uint8_t* out, std::uint32_t room, const DeflateBlock* next = nullptr);

private:
    enum class Form { kDynamic, kFixed, kStored };

public:
    // What PlanBits worked out for WriteFinal; a copy keeps a plan aside while another is tried.
    struct Plan
    {
        Form form = Form::kStored;
        std::uint64_t bits = 0;
        const std::uint8_t* raw = nullptr;
        std::uint32_t rawLength = 0;
        std::uint8_t literalLengthBits[kLiteralLengthSymbols] = {};
        std::uint8_t distanceBits[kDistanceSymbols] = {};
        std::uint8_t codeLengthBits[kCodeLengthSymbols] = {};
        // Code length symbol << 8 | its extra bits' value; at most one per code length.
        std::uint16_t headerSymbols[kLiteralLengthSymbols + kDistanceSymbols] = {};
        int headerSymbolCount = 0;
        int literalLengthCount = 0; // HLIT + 257
        int distanceCount = 0;      // HDIST + 1
        int codeLengthCount = 0;    // HCLEN + 4
        // The symbols with a code, in ascending order.
        std::uint16_t literalLengthUsed[kLiteralLengthSymbols] = {};
        std::uint16_t distanceUsed[kDistanceSymbols] = {};
        int literalLengthUsedCount = 0;
        int distanceUsedCount = 0;
    };
    const Plan& PlanMade() const { return m_plan; }
    void TakePlan(const Plan& plan) { m_plan = plan; }

private:
    // A match token holds its codes and extra bits: flag, length code << 23, length extra << 18,
    // distance code << 13, distance extra.
    static constexpr std::uint32_t kMatchFlag = 0x80000000u;
    static constexpr int kFirstLengthSymbol = 257;
    static constexpr int kEndOfBlock = 256;

    // The code lengths run-length coded with symbols 16-18 as a dynamic block's header carries them.
    void PlanHeader();
    // The symbols' bits under the fixed codes, with their extra bits.
    std::uint64_t FixedDataBits() const;
    static std::uint64_t StoredBits(std::uint32_t rawLength, int startBit);
    // The coded symbols' bits under the block's own codes and under the fixed ones, in one pass;
    // the extra bits, the same under both, are counted in each.
    // Only the symbols listed are counted: those of non-zero frequency, as LimitedCodeLengths lists them.
    void DataBits(const std::uint8_t* literalLengthBits, const std::uint8_t* distanceBits,
                  const std::uint16_t* literalLengthUsed, int literalLengthUsedCount, const std::uint16_t* distanceUsed,
                  int distanceUsedCount, std::uint64_t& own, std::uint64_t& fixed) const;
    class Writer;
    void Write(Writer& writer, bool last) const;
    void Count(std::uint32_t token, int sign);

    std::vector<std::uint32_t> m_tokens;
    std::uint32_t m_tokenCount = 0;
    std::uint32_t m_firstToken = 0; // tokens before it went to a head block
    std::uint32_t m_literalLength[kLiteralLengthSymbols] = {};
    std::uint32_t m_distance[kDistanceSymbols] = {};

    Plan m_plan;
    std::vector<std::uint8_t> m_spill;         // the block when the caller's room has no slack
};

// Code lengths of an optimal prefix code no longer than `limit` bits for `count` symbols of the
// given frequencies (0: unused, length 0); a single used symbol gets length 1.
// `used`, when given, receives the symbols of non-zero frequency in ascending order (at most
// `count`), and the answer is how many there are.
int LimitedCodeLengths(const std::uint32_t* frequency, int count, int limit, std::uint8_t* lengths,
                       std::uint16_t* used = nullptr);

} // namespace KX
