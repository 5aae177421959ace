/*
 * Encodes bytes to Base64 and decodes them back through tables built at compile time. Both
 * directions run a wide loop first, then a narrower one, then treat the end of the data separately
 * because of the padding. Neither allocates: the caller provides a buffer sized with encodedSize
 * or maxDecodedSize. Decoding collects errors in a flag bit that no valid character sets, so the
 * loops need no branch per character.
 */
#include "Assets/Scripts/CUtility/Math/CBase64Codec.h"

#include <array>
#include <bit>
#include <cstring>

namespace Assets::Scripts::CUtility::Math {

namespace {

constexpr std::string_view StandardAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view WebSafeAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// The two characters of every 12-bit value.
using PairTable = std::array<char, 2 * 4096>;

constexpr PairTable makePairs(std::string_view pAlphabet) {
    PairTable pairs{};
    for (std::size_t v = 0; v < 4096; ++v) {
        // The upper 6 bits choose the first character and the lower 6 the second: 65 is 1 * 64 + 1
        // and gives "BB".
        pairs[2 * v] = pAlphabet[v >> 6];
        pairs[2 * v + 1] = pAlphabet[v & 63];
    }
    return pairs;
}

constexpr PairTable StandardPairs = makePairs(StandardAlphabet);
constexpr PairTable WebSafePairs = makePairs(WebSafeAlphabet);

// A character's 6 bits already shifted to its place in a 24-bit block; Invalid for any other byte.
constexpr std::uint32_t Invalid = 0x01000000;
struct DecodeTables {
    std::array<std::uint32_t, 256> shifted[4];
};

constexpr DecodeTables makeDecodeTables(bool pIsAlsoWebSafe) {
    DecodeTables tables{};
    for (auto& table : tables.shifted) {
        table.fill(Invalid);
    }
    const auto set = [&tables](char pChar, std::uint32_t pValue) {
        const auto index = static_cast<unsigned char>(pChar);
        for (int k = 0; k < 4; ++k) {
            // The shifts are 18, 12, 6 and 0, so OR-ing one entry from each table builds the
            // 24-bit block. The largest entry, 63 << 18, stays below bit 24, which leaves that bit
            // free for Invalid.
            tables.shifted[k][index] = pValue << (18 - 6 * k);
        }
    };
    for (std::uint32_t v = 0; v < 64; ++v) {
        set(StandardAlphabet[v], v);
    }
    if (pIsAlsoWebSafe) {
        set('-', 62);
        set('_', 63);
    }
    return tables;
}

constexpr DecodeTables StandardTables = makeDecodeTables(false);
constexpr DecodeTables MixedTables = makeDecodeTables(true);

// Eight bytes as one big-endian number (the first byte highest).
std::uint64_t loadBigEndian(const std::uint8_t* pBytes) {
    std::uint64_t v;
    // Copied with memcpy because pBytes may have any alignment.
    std::memcpy(&v, pBytes, sizeof v);
    if constexpr (std::endian::native == std::endian::little) {
        v = __builtin_bswap64(v);
    }
    return v;
}

// Writes the number's bytes with its highest first.
void storeBigEndian(std::uint8_t* pOut, std::uint64_t pValue) {
    if constexpr (std::endian::native == std::endian::little) {
        pValue = __builtin_bswap64(pValue);
    }
    std::memcpy(pOut, &pValue, sizeof pValue);
}

// The two characters of a 12-bit value as they lie in memory.
std::uint64_t pairAt(const char* pPairs, std::uint64_t pValue) {
    std::uint16_t pair;
    // Kept in native byte order, so that storing the number again puts the two characters back in
    // their order. The encoder's way of joining four pairs depends on this.
    std::memcpy(&pair, pPairs + 2 * pValue, sizeof pair);
    return pair;
}

}  // namespace

std::size_t CBase64Codec::encodedSize(std::size_t pSize, bool pIsWebSafe) {
    const std::size_t full = pSize / 3 * 4;
    const std::size_t rest = pSize % 3;
    if (rest == 0) {
        return full;
    }
    // Four bytes give 4 + 4 = 8 characters with padding and 4 + 2 = 6 without.
    return full + (pIsWebSafe ? rest + 1 : 4);
}

void CBase64Codec::encode(const std::uint8_t* pBytes, std::size_t pSize, char* pOut, bool pIsWebSafe) {
    const char* pairs = pIsWebSafe ? WebSafePairs.data() : StandardPairs.data();
    std::size_t i = 0;
    char* out = pOut;
    // Six bytes at a time, read as one word (eight readable) and written as eight characters.
    for (; i + 8 <= pSize; i += 6) {
        const std::uint64_t v = loadBigEndian(pBytes + i);
        // The top 48 bits hold the six bytes of this round as four 12-bit groups; the low 16 bits
        // belong to the next round and are ignored.
        const std::uint64_t a = pairAt(pairs, v >> 52);
        const std::uint64_t b = pairAt(pairs, (v >> 40) & 0xFFF);
        const std::uint64_t c = pairAt(pairs, (v >> 28) & 0xFFF);
        const std::uint64_t d = pairAt(pairs, (v >> 16) & 0xFFF);
        std::uint64_t chars;
        if constexpr (std::endian::native == std::endian::little) {
            // The first pair has to end up at the lowest address, which is the low end of the word
            // here and the high end in the other branch.
            chars = a | (b << 16) | (c << 32) | (d << 48);
        } else {
            chars = (a << 48) | (b << 32) | (c << 16) | d;
        }
        std::memcpy(out, &chars, sizeof chars);
        out += 8;
    }
    // Takes the whole triples among the at most seven bytes left. "Man" is 0x4D616E, whose halves
    // 0x4D6 and 0x16E give "TW" and "Fu".
    for (; i + 3 <= pSize; i += 3) {
        const std::uint32_t v =
            (std::uint32_t{pBytes[i]} << 16) | (std::uint32_t{pBytes[i + 1]} << 8) | pBytes[i + 2];
        std::memcpy(out, pairs + 2 * (v >> 12), 2);
        std::memcpy(out + 2, pairs + 2 * (v & 0xFFF), 2);
        out += 4;
    }
    const std::string_view alphabet = pIsWebSafe ? WebSafeAlphabet : StandardAlphabet;
    const std::size_t rest = pSize - i;
    if (rest == 1) {
        // One byte fills two characters, with four zero bits below it: 0x4D gives 19 and 16, so
        // "TQ", then "==" in the standard form.
        const std::uint32_t v = std::uint32_t{pBytes[i]} << 16;
        *out++ = alphabet[v >> 18];
        *out++ = alphabet[(v >> 12) & 63];
        if (!pIsWebSafe) {
            *out++ = '=';
            *out++ = '=';
        }
    } else if (rest == 2) {
        // Two bytes fill three characters, with two zero bits below them: "Ma" gives "TWE", then
        // "=" in the standard form.
        const std::uint32_t v = (std::uint32_t{pBytes[i]} << 16) | (std::uint32_t{pBytes[i + 1]} << 8);
        *out++ = alphabet[v >> 18];
        *out++ = alphabet[(v >> 12) & 63];
        *out++ = alphabet[(v >> 6) & 63];
        if (!pIsWebSafe) {
            *out++ = '=';
        }
    }
}

std::size_t CBase64Codec::maxDecodedSize(std::size_t pTextSize, std::size_t pPadding) {
    // An upper bound that does not subtract the padding: "TQ" with 2 added gives 3, though decode
    // writes 1 byte. The caller cuts its buffer to pWritten.
    return (pTextSize + pPadding) / 4 * 3;
}

bool CBase64Codec::decode(std::string_view pText, std::size_t pPadding, bool pIsAlsoWebSafe,
                          std::uint8_t* pOut, std::size_t& pWritten) {
    pWritten = 0;
    const std::size_t total = pText.size() + pPadding;
    // With at most 3 added characters the last block holds at least one character of the text, so
    // the earlier blocks can be read from the text directly. A padding of 3 passes here but fails
    // below, as "=" is invalid in second place.
    if (total % 4 != 0 || pPadding > 3) {
        return false;
    }
    if (total == 0) {
        return true;
    }
    const DecodeTables& tables = pIsAlsoWebSafe ? MixedTables : StandardTables;
    const std::uint32_t* d0 = tables.shifted[0].data();
    const std::uint32_t* d1 = tables.shifted[1].data();
    const std::uint32_t* d2 = tables.shifted[2].data();
    const std::uint32_t* d3 = tables.shifted[3].data();
    const auto* text = reinterpret_cast<const unsigned char*>(pText.data());

    // Every block but the last lies wholly in the text and holds no "=".
    const std::size_t blocks = total / 4 - 1;
    std::uint8_t* out = pOut;
    // Gathers the flag bits of all full blocks for one test after the loops. A failing call may
    // therefore have written to pOut already, while pWritten stays 0.
    std::uint32_t seen = 0;
    std::size_t b = 0;
    // Two blocks at a time, written as one word: its last two bytes land where the next block (or
    // the last one) goes, inside the output, and are written over.
    for (; b + 2 <= blocks; b += 2) {
        const unsigned char* s = text + 4 * b;
        const std::uint32_t x = d0[s[0]] | d1[s[1]] | d2[s[2]] | d3[s[3]];
        const std::uint32_t y = d0[s[4]] | d1[s[5]] | d2[s[6]] | d3[s[7]];
        seen |= x | y;
        // x fills the top three bytes of the word and y the next three. If y carries the flag it
        // spoils x's lowest bit, but seen then makes the call fail.
        storeBigEndian(out, (std::uint64_t{x} << 40) | (std::uint64_t{y} << 16));
        out += 6;
    }
    for (; b < blocks; ++b) {
        const unsigned char* s = text + 4 * b;
        const std::uint32_t x = d0[s[0]] | d1[s[1]] | d2[s[2]] | d3[s[3]];
        seen |= x;
        out[0] = static_cast<std::uint8_t>(x >> 16);
        out[1] = static_cast<std::uint8_t>(x >> 8);
        out[2] = static_cast<std::uint8_t>(x);
        out += 3;
    }
    if (seen & Invalid) {
        return false;
    }

    // The last block, with the padding added.
    unsigned char last[4] = {'=', '=', '=', '='};
    const std::size_t from = 4 * blocks;
    // Copies 4 - pPadding characters; the places after them keep their "=".
    std::memcpy(last, text + from, pText.size() - from);
    std::size_t count = 3;
    std::uint32_t x = d0[last[0]] | d1[last[1]];
    // Ending in something other than "=" demands four valid characters, so "TQ=x" fails on its
    // third. "TQ==" reaches the last branch and yields one byte.
    if (last[3] != '=') {
        x |= d2[last[2]] | d3[last[3]];
    } else if (last[2] != '=') {
        x |= d2[last[2]];
        count = 2;
    } else {
        count = 1;
    }
    if (x & Invalid) {
        return false;
    }
    out[0] = static_cast<std::uint8_t>(x >> 16);
    if (count > 1) {
        out[1] = static_cast<std::uint8_t>(x >> 8);
    }
    if (count > 2) {
        out[2] = static_cast<std::uint8_t>(x);
    }
    // out still points at the start of the last block, whose bytes are added through count.
    pWritten = static_cast<std::size_t>(out - pOut) + count;
    return true;
}

}  // namespace Assets::Scripts::CUtility::Math
