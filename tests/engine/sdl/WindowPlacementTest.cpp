/*
 * Checks where a window is put on the desktop, how large it is at first, and how its place is kept
 * between runs. The first two tests call functions that work only from the rectangles and numbers
 * passed in, so they need no runtime. The last needs one, because save() and load() go through the
 * stored settings in the runtime's data folder; it starts two runtimes in turn on one folder to
 * show that the values last.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/sdl/WindowPlacement.h"
#include "engine/storage/StoredSettings.h"
#include "support/TempFolder.h"

namespace engine::test {
namespace {

// A laptop's panel with a 32-pixel bar at its top, and a monitor to its right.
const PixelRect kLaptop{0, 32, 1366, 736};
// Both rectangles lie in one desktop coordinate space: the monitor starts at x 1366, where the
// panel ends, and 32 pixels higher than the panel's usable area.
const PixelRect kMonitor{1366, 0, 1920, 1080};

TEST(WindowPlacementTest, PlacesTheWindowWithinAUsableArea) {
    struct Case {
        const char* what;
        WindowState wanted;
        std::vector<PixelRect> displays;
        int titleBar;
        PixelRect placed;
    };
    // Centring uses the usable area: x = (1366 - 540) / 2 = 413, y = 32 + (736 - 600) / 2 = 100.
    // Shrinking keeps the shape: 960 high becomes 736, so 540 wide becomes 414. A title bar of 30
    // comes off the area first, leaving 706 rows from y 62 and a width of 397. Moving in keeps the
    // size: x = 1366 - 300 = 1066, y = 768 - 400 = 368.
    const std::vector<Case> cases = {
        {"kept, on the monitor",
         {{1500, 100, 540, 960}, true},
         {kLaptop, kMonitor},
         0,
         {1500, 100, 540, 960}},
        {"no position: centred on the first",
         {{0, 0, 540, 600}, false},
         {kLaptop, kMonitor},
         0,
         {413, 100, 540, 600}},
        {"taller than the panel: shrunk in shape",
         {{0, 0, 540, 960}, false},
         {kLaptop},
         0,
         {476, 32, 414, 736}},
        {"the title bar stays on the panel", {{0, 0, 540, 960}, false}, {kLaptop}, 30, {484, 62, 397, 706}},
        {"its display is gone", {{2000, 100, 540, 960}, true}, {kLaptop}, 0, {476, 32, 414, 736}},
        {"half off the edge: moved in", {{1200, 500, 300, 400}, true}, {kLaptop}, 0, {1066, 368, 300, 400}},
        {"no display known: as it was", {{7, 8, 9, 10}, true}, {}, 0, {7, 8, 9, 10}},
    };
    for (const Case& c : cases) {
        const WindowState placed = WindowPlacement::place(c.wanted, c.displays, c.titleBar);
        EXPECT_EQ((std::vector<int>{placed.rect.x, placed.rect.y, placed.rect.w, placed.rect.h}),
                  (std::vector<int>{c.placed.x, c.placed.y, c.placed.w, c.placed.h}))
            << c.what;
        // Once placed on a display the window has a position, even where none was wanted; with no
        // displays there is nothing to place it on.
        EXPECT_TRUE(placed.hasPosition || c.displays.empty()) << c.what;
    }
}

TEST(WindowPlacementTest, DefaultSizeTakesTheDisplaysShapeWithinTheGamesRange) {
    const PixelRect hd{0, 0, 1920, 1080};
    // The phone's shape alone: a tall window.
    const PixelRect phone = WindowPlacement::defaultSize(hd, 9.0 / 16.0, 0.0, 0.0);
    // 918 is 85 % of 1080, and 918 * 9 / 16 = 516.4 gives the width.
    EXPECT_EQ(phone.h, 918);
    EXPECT_EQ(phone.w, 516);
    // A game that takes wide shapes fills the display's shape.
    const PixelRect wide = WindowPlacement::defaultSize(hd, 9.0 / 16.0, 9.0 / 21.0, 12.0 / 5.0);
    // 16:9 lies between the limits 9:21 and 12:5, so both sides are 85 % of the display's: 1920
    // gives 1632.
    EXPECT_EQ(wide.w, 1632);
    EXPECT_EQ(wide.h, 918);
    // A screen held upright, narrower than the game goes: the narrowest shape.
    const PixelRect tall =
        WindowPlacement::defaultSize({0, 0, 600, 2000}, 9.0 / 16.0, 9.0 / 21.0, 12.0 / 5.0);
    // 600 x 2000 is a shape of 0.3, below the limit 9 / 21 = 0.43. The width is 85 % of 600, and
    // the height follows from the limit: 510 * 21 / 9 = 1190.
    EXPECT_EQ(tall.w, 510);
    EXPECT_EQ(tall.h, 1190);
}

TEST(WindowPlacementTest, KeptInTheStoredSettingsAndOutOfRangeValuesPassedOver) {
    TempFolder folder;
    RuntimeOptions options;
    options.dataDir = folder.path();
    options.logToConsole = false;
    {
        // Each runtime has its own block, so the first is gone before the second opens the same
        // folder.
        Runtime runtime(options);
        EXPECT_FALSE(WindowPlacement::load().has_value()) << "nothing kept at first";
        // A negative x is a valid place, as on a display left of the main one, and must come back
        // unchanged.
        WindowPlacement::save({{-1200, 40, 800, 600}, true, true});
    }
    {
        Runtime runtime(options);
        const std::optional<WindowState> kept = WindowPlacement::load();
        ASSERT_TRUE(kept.has_value());
        EXPECT_EQ(kept->rect.x, -1200);
        EXPECT_EQ(kept->rect.w, 800);
        EXPECT_TRUE(kept->hasPosition);
        EXPECT_TRUE(kept->fullscreen);

        std::vector<std::string> warnings;
        // Takes in messages of every log type, and is added after the first load() so that only
        // the altered values below can add to the count.
        runtime.logNotifier().logMessageReceived().add(
            [&](const std::string& pMessage, const std::string&, LogType) { warnings.push_back(pMessage); });
        StoredSettings::setInt(WindowPlacement::kKeyWidth, 3);
        EXPECT_FALSE(WindowPlacement::load().has_value()) << "a window 3 pixels wide is not kept";
        StoredSettings::setInt(WindowPlacement::kKeyWidth, 800);
        StoredSettings::setInt(WindowPlacement::kKeyX, 2000000000);
        const std::optional<WindowState> unplaced = WindowPlacement::load();
        ASSERT_TRUE(unplaced.has_value());
        EXPECT_FALSE(unplaced->hasPosition) << "a place far off any desktop is dropped, the size kept";
        // The two altered values leave two messages between them: a bad width refuses the whole
        // state, a bad x costs only the position.
        ASSERT_EQ(warnings.size(), 2u);
        EXPECT_NE(warnings[0].find("window-width holds 3"), std::string::npos) << warnings[0];
    }
}

}  // namespace
}  // namespace engine::test
