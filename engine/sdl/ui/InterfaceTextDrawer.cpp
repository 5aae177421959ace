/*
 * Turns a text into positioned pieces and adds one textured quad for each visible piece. draw
 * derives the pixel scale from the frame, asks layout for a cached or new arrangement in upright
 * pixels, then maps that onto the possibly rotated frame. Runs, fonts and ascents are parallel
 * lists, and a piece's run number indexes all three. Measuring and drawing both go through mRuns
 * under the style set in layout, so draw must call layout before it fetches textures.
 */
#include "engine/sdl/ui/InterfaceTextDrawer.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/math/Color32.h"
#include "engine/sdl/GeometryBatch.h"
#include "engine/sdl/ui/RectFrame.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// RunTextures::open clamps to the same 512, so a run's size here is the size its font is opened
// at.
constexpr int kMaxPixels = 512;
// Slack for rounding when a layout is checked against its box.
constexpr float kFitSlack = 0.5f;

}  // namespace

void InterfaceTextDrawer::beginFrame() {
    mRuns.beginFrame();
    // Emptied between frames, since draw holds a reference into the map while it works. Within a
    // frame the map may grow past the capacity.
    if (mLayouts.size() > kLayoutCapacity) {
        mLayouts.clear();
    }
}

void InterfaceTextDrawer::layOut(Laid& laid, int size, int ownSize, float pixelsPerUnit, float wrapWidth) {
    laid.size = size;
    laid.fonts.clear();
    laid.ascents.clear();
    std::vector<std::string_view> texts;
    const float base = static_cast<float>(size);
    // A tag of size 30 in a text of size 20 that best fit set to 10 gives 30 * 10 / 20 = 15 units,
    // or 30 pixels at 2 pixels per unit.
    for (const RichTextRun& run : laid.runs) {
        // A tag's size scales with the size best fit chose.
        const float units =
            run.size > 0.0f ? run.size * base / static_cast<float>(std::max(1, ownSize)) : base;
        RunFont f;
        f.size = std::clamp(static_cast<int>(std::lround(units * pixelsPerUnit)), 1, kMaxPixels);
        f.bold = run.bold;
        f.italic = run.italic;
        laid.fonts.push_back(f);
        laid.ascents.push_back(mRuns.ascent(f));
        texts.emplace_back(run.text);
    }
    laid.layout = layoutText(texts, laid.fonts, wrapWidth, mRuns);
}

const InterfaceTextDrawer::Laid& InterfaceTextDrawer::layout(const Text& text, const TextStyle& style,
                                                             float rectWidth, float rectHeight,
                                                             float pixelsPerUnit) {
    // Comes first because the key below needs the resolved face, and measuring needs the font.
    mRuns.setStyle(style);
    const float width = std::max(0.0f, rectWidth * pixelsPerUnit);
    const float height = std::max(0.0f, rectHeight * pixelsPerUnit);
    const bool fit = text.resizeTextForBestFit();
    const int low = std::min(text.resizeTextMinSize(), text.resizeTextMaxSize());
    const int high = std::max(text.resizeTextMinSize(), text.resizeTextMaxSize());
    // Lengths enter the key in sixteenths of a pixel, so float noise does not force a new layout:
    // widths 100.01 and 100.02 both give 1600. The member string keeps its memory from call to
    // call.
    mKey = text.text();
    mKey += '\0';
    mKey += std::to_string(fit ? -low : text.fontSize()) + ' ' + std::to_string(fit ? high : 0) + ' ' +
            std::to_string(std::lround(width * 16.0f)) + ' ' + std::to_string(std::lround(height * 16.0f)) +
            ' ' + std::to_string(std::lround(pixelsPerUnit * 4096.0f)) + ' ' + std::to_string(mRuns.face()) +
            '\0' + style.font;
    auto it = mLayouts.find(mKey);
    if (it != mLayouts.end()) {
        return it->second;
    }
    Laid laid;
    laid.runs = parseRichText(text.text());
    laid.width = width;
    laid.height = height;
    const auto sized = [&](int size) { layOut(laid, size, text.fontSize(), pixelsPerUnit, width); };
    if (!fit) {
        sized(text.fontSize());
    } else {
        const auto fits = [&](int size) {
            sized(size);
            return laid.layout.height <= height + kFitSlack && laid.layout.width <= width + kFitSlack;
        };
        // Binary search, which assumes that a size above one that fails fails too. From 10 to 40
        // it tries 25; if that fits, 33 comes next, otherwise 17. Starting best at low makes low
        // the answer when nothing fits.
        int best = low;
        int lo = low;
        int hi = high;
        while (lo <= hi) {
            const int mid = lo + (hi - lo) / 2;
            if (fits(mid)) {
                best = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        // laid holds the last size tried, which may be one that failed, so the winner is laid out
        // again.
        sized(best);
    }
    // References to unordered_map elements survive later insertions, so the result stays valid
    // until the map is cleared.
    return mLayouts.emplace(mKey, std::move(laid)).first->second;
}

bool InterfaceTextDrawer::draw(const Text& text, const TextStyle& style, const RectFrame& frame,
                               float rectWidth, float rectHeight, const Color& drawColor,
                               GeometryBatch& batch) {
    if (text.text().empty()) {
        return false;
    }
    const float fw = frame.width();
    const float fh = frame.height();
    // Height decides the scale: 50 units shown over 100 pixels give 2. Width stands in for a
    // rectangle without height.
    const float ppu = rectHeight > 0.0f ? fh / rectHeight : (rectWidth > 0.0f ? fw / rectWidth : 0.0f);
    if (!std::isfinite(ppu) || ppu <= 0.0f) {
        return false;
    }
    const Laid& laid = layout(text, style, rectWidth, rectHeight, ppu);
    const float w = laid.width;
    const float h = laid.height;
    if (w <= 0.0f && h <= 0.0f) {
        return false;
    }
    const int anchor = static_cast<int>(text.alignment());
    // Alignment values count left to right, then top to bottom: 5 gives column 1.0 and row 0.5,
    // the middle of the right edge.
    const float column = static_cast<float>(anchor % 3) * 0.5f;
    const float row = static_cast<float>(anchor / 3) * 0.5f;
    // Local pixels from the rectangle's upper left (x right, y down) to the viewport; a rectangle
    // flat along one side keeps the other's direction.
    Vector2 ux = fw > 0.0f ? frame.right / fw : Vector2(1.0f, 0.0f);
    Vector2 uy = fh > 0.0f ? frame.up / fh : Vector2(0.0f, -1.0f);
    // The missing direction is the perpendicular of the known one: uy (0, -1), up on the screen,
    // gives ux (1, 0).
    if (fw <= 0.0f && fh > 0.0f) {
        ux = Vector2(-uy.y, uy.x);
    } else if (fh <= 0.0f && fw > 0.0f) {
        uy = Vector2(ux.y, -ux.x);
    }
    // The layout was scaled by height alone, so uneven scaling is made up here: 100 x 50 units
    // shown as 300 x 100 pixels are laid out 200 wide and stretched by 1.5. ay is negated because
    // uy points up while local y runs down.
    const Vector2 ax = ux * (w > 0.0f ? fw / w : 1.0f);
    const Vector2 ay = uy * -(h > 0.0f ? fh / h : 1.0f);
    const Vector2 upperLeft = frame.origin + frame.up;
    const Color tint = text.tint();
    bool drawn = false;
    // A block taller than the box gives a negative start: height 40, block 60 and row 0.5 start at
    // -10, so it spills evenly above and below.
    float top = (h - laid.layout.height) * row;
    for (const TextLine& line : laid.layout.lines) {
        const float left = (w - line.width) * column;
        for (const TextPiece& piece : line.pieces) {
            const auto index = static_cast<std::size_t>(piece.run);
            const RunFont& font = laid.fonts[index];
            const RunTextures::Entry& entry = mRuns.texture(piece.text, font);
            if (entry.texture == nullptr) {
                continue;
            }
            const RichTextRun& run = laid.runs[index];
            Color c = drawColor;
            if (run.hasColor) {
                // A tag's colour stands for the text's own; the tint and the fading still apply.
                c = Color(run.color.r * tint.r, run.color.g * tint.g, run.color.b * tint.b,
                          run.color.a * drawColor.a);
            }
            if (c.a <= 0.0f) {
                continue;
            }
            const float x0 = left + piece.x;
            // Puts mixed sizes on one baseline: with a line ascent of 30, a run of ascent 20
            // starts 10 pixels lower.
            const float y0 = top + line.ascent - laid.ascents[index];
            const float x1 = x0 + static_cast<float>(entry.width);
            const float y1 = y0 + static_cast<float>(entry.height);
            const Color32 c32(c);
            const auto vertex = [&](float x, float y, float u, float v) {
                const Vector2 p = upperLeft + ax * x + ay * y;
                QuadVertex q;
                q.x = p.x;
                q.y = p.y;
                q.r = c32.r;
                q.g = c32.g;
                q.b = c32.b;
                q.a = c32.a;
                q.u = u;
                q.v = v;
                return q;
            };
            const QuadVertex q[4] = {vertex(x0, y0, 0.0f, 0.0f), vertex(x1, y0, 1.0f, 0.0f),
                                     vertex(x1, y1, 1.0f, 1.0f), vertex(x0, y1, 0.0f, 1.0f)};
            batch.addQuad(entry.texture, q);
            drawn = true;
        }
        top += line.height;
    }
    return drawn;
}

}  // namespace engine
