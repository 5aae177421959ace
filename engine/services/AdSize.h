#pragma once

namespace engine {

// A banner size in density-independent pixels (dp, 160 per inch). An anchored adaptive size has the
// width it was asked for (kFullWidth: the screen's) and a height that depends on that width: the
// width / 6.4, at least 50 dp and at most 90 dp, and never above 15 % of the screen's height.
struct AdSize {
    static constexpr int kFullWidth = -1;
    static constexpr int kMinAdaptiveHeightDp = 50;
    static constexpr int kMaxAdaptiveHeightDp = 90;

    int widthDp = 320;
    int heightDp = 50;
    bool isAdaptive = false;

    // The standard 320 x 50 banner.
    static AdSize banner() { return AdSize{}; }
    // The anchored adaptive size for portrait orientation at the given width in dp.
    static AdSize anchoredAdaptivePortrait(int pWidthDp) { return AdSize{pWidthDp, 0, true}; }

    bool operator==(const AdSize&) const = default;
};

}  // namespace engine
