/*
 * Checks bytes for well-formed UTF-8 and repairs ill-formed ones. One scanner finds how far the
 * text is well-formed, skipping ASCII in blocks and measuring each multi-byte sequence; validation
 * compares that length with the whole. Repair alternates between copying such a run and replacing
 * the ill-formed part after it.
 */
#include "Assets/Scripts/CUtility/Math/CUtf8Util.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace Assets::Scripts::CUtility::Math {

namespace {

constexpr std::string_view Replacement = "\xEF\xBF\xBD";

// The length of the well-formed sequence at pText[i], or, when it is ill-formed, 0 with the length
// of its maximal subpart (at least 1) in pSubpart.
std::size_t sequenceLength(const unsigned char* pText, std::size_t pSize, std::size_t i,
                           std::size_t& pSubpart) {
    const unsigned char b0 = pText[i];
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // C0 and C1 could only start overlong forms, F5 and above would pass U+10FFFF, and 80 to BF
    // are continuation bytes, so none of them can lead.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        // The second byte has a narrower range here: after E0 it starts at A0 to bar overlong
        // forms, after ED it ends at 9F to bar surrogates.
        low = b0 == 0xE0 ? 0xA0 : 0x80;
        high = b0 == 0xED ? 0x9F : 0xBF;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        low = b0 == 0xF0 ? 0x90 : 0x80;
        high = b0 == 0xF4 ? 0x8F : 0xBF;
    } else {
        pSubpart = 1;
        return 0;
    }
    std::size_t k = 1;
    for (; k < length && i + k < pSize; ++k) {
        const unsigned char b = pText[i + k];
        if (b < low || b > high) {
            break;
        }
        low = 0x80;
        high = 0xBF;
    }
    if (k == length) {
        return length;
    }
    // E2 82 41 stops at k = 2: the first two bytes form one ill-formed part, and 41 is read afresh
    // as the next character.
    pSubpart = k;
    return 0;
}

// The length of the leading well-formed part of the text.
std::size_t validPrefix(const unsigned char* pText, std::size_t pSize) {
    std::size_t i = 0;
    while (i < pSize) {
        // Eight ASCII bytes at a time.
        if (i + 8 <= pSize) {
            std::uint64_t block;
            std::memcpy(&block, pText + i, sizeof block);
            // The mask tests the top bit of each byte, so byte order does not matter.
            if ((block & 0x8080808080808080ULL) == 0) {
                i += 8;
                continue;
            }
        }
        if (pText[i] < 0x80) {
            ++i;
            continue;
        }
        std::size_t subpart = 0;
        const std::size_t length = sequenceLength(pText, pSize, i, subpart);
        if (length == 0) {
            return i;
        }
        i += length;
    }
    return pSize;
}

}  // namespace

bool CUtf8Util::isValidUtf8(std::string_view pBytes) {
    const auto* text = reinterpret_cast<const unsigned char*>(pBytes.data());
    return validPrefix(text, pBytes.size()) == pBytes.size();
}

std::string CUtf8Util::toValidUtf8(std::string_view pBytes) {
    const auto* text = reinterpret_cast<const unsigned char*>(pBytes.data());
    const std::size_t size = pBytes.size();
    std::size_t i = validPrefix(text, size);
    if (i == size) {
        return std::string(pBytes);
    }
    std::string out;
    out.reserve(size + 16);
    out.append(pBytes.substr(0, i));
    while (i < size) {
        const std::size_t good = validPrefix(text + i, size - i);
        out.append(pBytes.substr(i, good));
        i += good;
        if (i == size) {
            break;
        }
        std::size_t subpart = 0;
        // validPrefix stopped at i, so this call returns 0 and sets subpart to at least 1, which
        // keeps the loop advancing.
        sequenceLength(text, size, i, subpart);
        out.append(Replacement);
        i += subpart;
    }
    return out;
}

}  // namespace Assets::Scripts::CUtility::Math
