/*
 * Works out the window's rectangle with plain arithmetic and keeps it in the stored settings.
 * load() and save() share the same limits, so what one writes the other accepts. defaultSize()
 * proposes a size when there is nothing better, and place() fits any wanted state to the displays:
 * it picks one, shrinks the window, then centres or shifts it.
 */
#include "engine/sdl/WindowPlacement.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/storage/StoredSettings.h"

namespace engine {

namespace {

constexpr int kLeast = 64;
constexpr int kMost = 16384;
constexpr int kFarthest = 1000000;

// The right and bottom edges are excluded, so a point on the border of two adjoining displays
// belongs to one of them only.
bool contains(const PixelRect& pArea, int pX, int pY) {
    return pX >= pArea.x && pX < pArea.x + pArea.w && pY >= pArea.y && pY < pArea.y + pArea.h;
}

// The stored int under pKey when it lies in pLeast..pMost; none otherwise (a warning when it is
// there but out of range).
std::optional<int> storedInt(const char* pKey, int pLeast, int pMost) {
    if (!StoredSettings::hasKey(pKey)) {
        return std::nullopt;
    }
    // The fallback lies just below the range, so it is rejected like any bad value instead of
    // passing for a stored one.
    const int value = StoredSettings::getInt(pKey, pLeast - 1);
    if (value < pLeast || value > pMost) {
        Debug::logWarning(std::string("WindowPlacement: ") + pKey + " holds " + std::to_string(value) +
                          ", outside " + std::to_string(pLeast) + " to " + std::to_string(pMost) +
                          "; the default is used");
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<WindowState> WindowPlacement::load() {
    const std::optional<int> width = storedInt(kKeyWidth, kLeast, kMost);
    const std::optional<int> height = storedInt(kKeyHeight, kLeast, kMost);
    // A size needs both sides. The position below is likewise taken only as a pair, but its
    // absence just leaves hasPosition false.
    if (!width || !height) {
        return std::nullopt;
    }
    WindowState state;
    state.rect.w = *width;
    state.rect.h = *height;
    const std::optional<int> x = storedInt(kKeyX, -kFarthest, kFarthest);
    const std::optional<int> y = storedInt(kKeyY, -kFarthest, kFarthest);
    if (x && y) {
        state.rect.x = *x;
        state.rect.y = *y;
        state.hasPosition = true;
    }
    state.fullscreen = storedInt(kKeyFullscreen, 0, 1).value_or(0) == 1;
    return state;
}

void WindowPlacement::save(const WindowState& pState) {
    // A size load() would reject is not written, and nothing else is either: the earlier settings
    // stay whole.
    if (pState.rect.w < kLeast || pState.rect.h < kLeast) {
        return;
    }
    StoredSettings::setInt(kKeyWidth, std::min(pState.rect.w, kMost));
    StoredSettings::setInt(kKeyHeight, std::min(pState.rect.h, kMost));
    // Without a position, the stored one is left as it was.
    if (pState.hasPosition) {
        StoredSettings::setInt(kKeyX, std::clamp(pState.rect.x, -kFarthest, kFarthest));
        StoredSettings::setInt(kKeyY, std::clamp(pState.rect.y, -kFarthest, kFarthest));
    }
    StoredSettings::setInt(kKeyFullscreen, pState.fullscreen ? 1 : 0);
}

PixelRect WindowPlacement::defaultSize(const PixelRect& pUsable, double pAspect, double pNarrowest,
                                       double pWidest) {
    // At least 1, so that the divisions below never meet a zero height.
    const double width = std::max(1, pUsable.w) * kDefaultShare;
    const double height = std::max(1, pUsable.h) * kDefaultShare;
    double aspect = pAspect > 0.0 ? pAspect : 9.0 / 16.0;
    // An unset or reversed range is ignored, since std::clamp needs its lower limit not above the
    // upper. A valid one replaces pAspect altogether.
    if (pNarrowest > 0.0 && pWidest >= pNarrowest) {
        aspect = std::clamp(width / height, pNarrowest, pWidest);
    }
    PixelRect size;
    // The side that limits the shape takes its full share. For 1280 x 720 the share is 1088 x 612;
    // at 9/16 the height limits, giving 344 x 612.
    if (width / height > aspect) {
        size.h = static_cast<int>(std::lround(height));
        size.w = static_cast<int>(std::lround(height * aspect));
    } else {
        size.w = static_cast<int>(std::lround(width));
        size.h = static_cast<int>(std::lround(width / aspect));
    }
    return size;
}

WindowState WindowPlacement::place(WindowState pWanted, const std::vector<PixelRect>& pUsable,
                                   int pTitleBar) {
    // With no display known there is nothing to fit to, so the state comes back unchanged.
    if (pUsable.empty()) {
        return pWanted;
    }
    const PixelRect* display = nullptr;
    if (pWanted.hasPosition) {
        const int cx = pWanted.rect.x + pWanted.rect.w / 2;
        const int cy = pWanted.rect.y + pWanted.rect.h / 2;
        const auto found = std::find_if(pUsable.begin(), pUsable.end(),
                                        [&](const PixelRect& pArea) { return contains(pArea, cx, cy); });
        display = found != pUsable.end() ? &*found : nullptr;
    }
    if (display == nullptr) {
        display = &pUsable.front();
        // The old coordinates belong to no present display; dropping them leads to the centring
        // below.
        pWanted.hasPosition = false;
    }
    PixelRect area = *display;
    // Held to a quarter of the height, so an outsized title bar cannot use up the area.
    const int bar = std::clamp(pTitleBar, 0, area.h / 4);
    area.y += bar;
    area.h -= bar;
    PixelRect& r = pWanted.rect;
    r.w = std::max(r.w, 1);
    r.h = std::max(r.h, 1);
    // Shrunk in shape, by the side that runs out first.
    if (r.w > area.w || r.h > area.h) {
        // Compares the shapes by cross-multiplying, in 64 bits against overflow. A 1000 x 2000
        // window in a 1920 x 1040 area is limited by height and becomes 520 x 1040.
        if (static_cast<long long>(r.w) * area.h >= static_cast<long long>(r.h) * area.w) {
            r.h = std::max(1, static_cast<int>(static_cast<long long>(r.h) * area.w / r.w));
            r.w = area.w;
        } else {
            r.w = std::max(1, static_cast<int>(static_cast<long long>(r.w) * area.h / r.h));
            r.h = area.h;
        }
    }
    if (!pWanted.hasPosition) {
        r.x = area.x + (area.w - r.w) / 2;
        r.y = area.y + (area.h - r.h) / 2;
        pWanted.hasPosition = true;
    } else {
        // The shrinking above must come first: it keeps the upper limit from falling below the
        // lower one.
        r.x = std::clamp(r.x, area.x, area.x + area.w - r.w);
        r.y = std::clamp(r.y, area.y, area.y + area.h - r.h);
    }
    return pWanted;
}

}  // namespace engine
