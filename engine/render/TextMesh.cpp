/*
 * Works out how large a text is in its node's space and where the anchor puts that box. size()
 * asks the one process-wide measurer when it holds a function, and otherwise walks the UTF-8 text
 * and adds up widths in em. localBounds() then shifts that size by the anchor. A measurer must not
 * call size() or localBounds() on the text it is given, as both lead back to it.
 */
#include "engine/render/TextMesh.h"

#include <cstdint>

namespace engine {

namespace {

TextMesh::Measurer& measurer() {
    static TextMesh::Measurer sMeasurer;
    return sMeasurer;
}

// Code points drawn a full em wide: Hangul Jamo and the CJK, Hangul and full-width blocks.
bool isWide(std::uint32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// Reads one UTF-8 code point at i and moves past it; a broken sequence counts as one byte.
std::uint32_t nextCodePoint(const std::string& s, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    int length = 1;
    std::uint32_t c = lead;
    if (lead >= 0xF0 && lead < 0xF8) {
        length = 4;
        c = lead & 0x07u;
    } else if (lead >= 0xE0) {
        length = 3;
        c = lead & 0x0Fu;
    } else if (lead >= 0xC0) {
        length = 2;
        c = lead & 0x1Fu;
    }
    // The length is checked before the following bytes are read, so a sequence cut off by the end
    // of the text never reads past it.
    if (length == 1 || i + static_cast<std::size_t>(length) > s.size()) {
        ++i;
        return lead;
    }
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        if ((next & 0xC0u) != 0x80u) {
            ++i;
            return lead;
        }
        // Each continuation byte adds six bits: E4 B8 AD starts as 4, becomes 0x138 and ends as
        // 0x4E2D.
        c = (c << 6) | (next & 0x3Fu);
    }
    i += static_cast<std::size_t>(length);
    return c;
}

}  // namespace

void TextMesh::setMeasurer(Measurer pMeasurer) {
    measurer() = std::move(pMeasurer);
}

float TextMesh::em() const {
    const int size = mFontSize > 0 ? mFontSize : kDefaultFontSize;
    return mCharacterSize * static_cast<float>(size) * kWorldUnitsPerPoint;
}

Vector2 TextMesh::size() const {
    if (const Measurer& m = measurer()) {
        return m(*this);
    }
    if (mText.empty()) {
        return Vector2::zero();
    }
    // Widths add up in em and are scaled once at the end: with the defaults (em 1.6) "ab\nc" is
    // 1.2 em wide and 2 lines tall, so 1.92 x 3.2. A trailing newline adds a line.
    float widest = 0.0f;
    float line = 0.0f;
    int lines = 1;
    std::size_t i = 0;
    while (i < mText.size()) {
        const std::uint32_t c = nextCodePoint(mText, i);
        if (c == '\n') {
            widest = Mathf::max(widest, line);
            line = 0.0f;
            ++lines;
        } else if (c == '\t') {
            line += 0.6f * mTabSize;
        } else if (c != '\r') {
            line += isWide(c) ? 1.0f : 0.6f;
        }
    }
    widest = Mathf::max(widest, line);
    const float e = Mathf::abs(em());
    return {widest * e, static_cast<float>(lines) * Mathf::abs(mLineSpacing) * e};
}

Bounds TextMesh::localBounds() const {
    const Vector2 s = size();
    // Relies on the declaration order of TextAnchor. LowerRight is 8, so column 2 and row 2: left
    // is the full width below zero and bottom is 0.
    const auto column = static_cast<int>(mAnchor) % 3;  // 0 left, 1 centre, 2 right
    const auto row = static_cast<int>(mAnchor) / 3;     // 0 upper, 1 middle, 2 lower
    const float left = -0.5f * s.x * static_cast<float>(column);
    const float bottom = -0.5f * s.y * static_cast<float>(2 - row);
    return Bounds::minMax(Vector3(left, bottom, 0.0f), Vector3(left + s.x, bottom + s.y, 0.0f));
}

}  // namespace engine
