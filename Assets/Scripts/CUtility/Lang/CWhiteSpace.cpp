/*
 * Trims white space from the two ends of a text and returns a view into the caller's characters,
 * so that text must outlive the result. Number texts are checked byte by byte, while trim decodes
 * UTF-8, going forward with whiteAt and then backward with whiteBefore. The backward step hands
 * its candidate to whiteAt, so both ends follow one definition of white space.
 */
#include "Assets/Scripts/CUtility/Lang/CWhiteSpace.h"

namespace Assets::Scripts::CUtility::Lang {

namespace {

bool isWhiteCodePoint(char32_t pCode) {
    return (pCode >= 0x09 && pCode <= 0x0D) || pCode == 0x20 || pCode == 0x85 || pCode == 0xA0 ||
           pCode == 0x1680 || (pCode >= 0x2000 && pCode <= 0x200A) || pCode == 0x2028 || pCode == 0x2029 ||
           pCode == 0x202F || pCode == 0x205F || pCode == 0x3000;
}

// Plain char may be signed; without the cast a byte such as 0xE3 could turn negative and pass the
// lead < 0x80 test.
unsigned char byteAt(std::string_view pText, std::size_t pIndex) {
    return static_cast<unsigned char>(pText[pIndex]);
}

// Length of the white-space sequence starting at pIndex; 0 when there is none.
std::size_t whiteAt(std::string_view pText, std::size_t pIndex) {
    const unsigned char lead = byteAt(pText, pIndex);
    if (lead < 0x80) {
        return isWhiteCodePoint(lead) ? 1 : 0;
    }
    std::size_t length = 0;
    char32_t code = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0F;
    } else {
        return 0;  // no white space needs four bytes
    }
    // A sequence cut off by the end of the text is not white space, and the loop below may not
    // read past that end.
    if (pIndex + length > pText.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = byteAt(pText, pIndex + i);
        if ((next & 0xC0) != 0x80) {
            return 0;
        }
        // Each continuation byte adds six bits: E3 80 80 starts as 0x3, becomes 0xC0, then 0x3000,
        // the ideographic space.
        code = (code << 6) | (next & 0x3F);
    }
    return isWhiteCodePoint(code) ? length : 0;
}

// Length of the white-space sequence ending just before pEnd; 0 when there is none.
std::size_t whiteBefore(std::string_view pText, std::size_t pEnd) {
    // Steps back at most three bytes, the longest white-space sequence, to find the lead byte.
    for (std::size_t length = 1; length <= 3 && length <= pEnd; ++length) {
        const std::size_t start = pEnd - length;
        if (length < 3 && (byteAt(pText, start) & 0xC0) == 0x80) {
            continue;  // a continuation byte: the sequence starts further back
        }
        // The sequence must end exactly at pEnd. For C2 85 80, whiteAt finds two bytes at the
        // start but three were stepped over, so the stray last byte is kept.
        return whiteAt(pText, start) == length ? length : 0;
    }
    return 0;
}

}  // namespace

std::string_view CWhiteSpace::trimNumberWhite(std::string_view pText) {
    while (!pText.empty() && isNumberWhite(pText.front())) {
        pText.remove_prefix(1);
    }
    while (!pText.empty() && isNumberWhite(pText.back())) {
        pText.remove_suffix(1);
    }
    return pText;
}

std::string_view CWhiteSpace::trim(std::string_view pText) {
    std::size_t begin = 0;
    while (begin < pText.size()) {
        const std::size_t length = whiteAt(pText, begin);
        if (length == 0) {
            break;
        }
        begin += length;
    }
    std::size_t end = pText.size();
    // When the whole text is white, begin already equals the size, so this loop is skipped and the
    // result is empty.
    while (end > begin) {
        const std::size_t length = whiteBefore(pText, end);
        if (length == 0 || end - length < begin) {
            break;
        }
        end -= length;
    }
    return pText.substr(begin, end - begin);
}

}  // namespace Assets::Scripts::CUtility::Lang
