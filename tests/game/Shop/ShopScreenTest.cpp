/*
 * Drives the shop in each locale of kShopLanguages and compares the vehicle name on screen with
 * the item's title or its entry in that language's text table. The first test repeats this at four
 * screen sizes, steps through the vehicles with the right arrow and measures the texts of the
 * whole screen at each one. The second buys one vehicle, selects another and renders a picture of
 * each state, but only when an environment variable names a folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "ShopFixture.h"
#include "engine/sdl/Screenshot.h"
#include "engine/sdl/ui/InterfaceTextDrawer.h"
#include "tests/game/Menu/TextFitCheck.h"

namespace {

using Assets::Scripts::AView::S_LanguageScript;

struct ShopLanguage {
    const char* locale;
    const char* name;   // in the pictures' file names
    const char* table;  // none for the authored texts
};
// The row without a table makes the test expect the item's own title, unchanged; the other rows
// use the title as the key into their table.
const ShopLanguage kShopLanguages[] = {{"en_US.UTF-8", "en", S_LanguageScript::kPathEnglish},
                                       {"zh_TW.UTF-8", "tw", nullptr},
                                       {"zh_CN.UTF-8", "cn", S_LanguageScript::kPathChineseSimplified},
                                       {"ja_JP.UTF-8", "jp", S_LanguageScript::kPathJapanese}};

class ShopScreenTest : public ShopFixture {
protected:
    engine::InterfaceTextDrawer mDrawer{nullptr};
};

TEST_F(ShopScreenTest, EveryVehicleIsNamedInEachLanguageAndEveryTextFitsOnPhonesAndMonitors) {
    for (const auto& [width, height] :
         {std::pair{540, 960}, std::pair{1080, 1920}, std::pair{1920, 1080}, std::pair{1366, 768}}) {
        for (const ShopLanguage& language : kShopLanguages) {
            SCOPED_TRACE(std::string(language.locale) + " " + std::to_string(width) + "x" +
                         std::to_string(height));
            screenWidth = width;
            screenHeight = height;
            launch(language.locale);
            // Written before relaunch(), so it is the second launch that starts with these points.
            engine::StoredSettings::setInt("SPECIALPOINTS", 99999999);
            relaunch();
            openShop();
            const std::map<std::string, std::string> entries =
                language.table != nullptr ? table(language.table) : std::map<std::string, std::string>{};
            for (std::size_t i = 0; i < shop()->shopItems.size(); ++i) {
                const ShopItem* item = shop()->shopItems[i].get();
                SCOPED_TRACE(item->name());
                // The selection must start at item 0 and move one item per key press. If index and
                // selection drifted apart, the later checks would compare the wrong vehicle, so
                // this stops the test.
                ASSERT_EQ(shop()->selectedItem.get(), item);
                const std::string shown = textOf(shopChild("TextName"));
                if (language.table != nullptr) {
                    // The key is checked first because at() throws when it is missing.
                    ASSERT_EQ(entries.count(item->title()), 1u) << item->title();
                    EXPECT_EQ(shown, entries.at(item->title()));
                } else {
                    EXPECT_EQ(shown, item->title());
                }
                expectTextsFit(shopScreen(), mDrawer);
                pressKey(engine::KeyCode::RightArrow);
                seconds(0.6);
            }
        }
    }
}

// The shop with a vehicle just bought and with a locked one, in each language, written where
// RLR_SHOP_SCREENSHOTS names (docs/shop-bought-en.png, docs/shop-locked-en.png, ...):
//   RLR_SHOP_SCREENSHOTS=docs build/default/tests/game_shop_tests --gtest_filter='*Screenshots*'
TEST_F(ShopScreenTest, ScreenshotsOfABoughtAndALockedVehicle) {
    const char* folder = std::getenv("RLR_SHOP_SCREENSHOTS");
    if (folder == nullptr) {
        // GTEST_SKIP returns from the test, so the folder is not null below.
        GTEST_SKIP() << "set RLR_SHOP_SCREENSHOTS to a folder to write the pictures";
    }
    const std::filesystem::path dir(folder);
    for (const ShopLanguage& language : kShopLanguages) {
        SCOPED_TRACE(language.locale);
        launch(language.locale);
        openShop();
        givePoints(1240);
        chooseWithArrows("Blue Coupe");
        press(shopButton("ButtonUnlock"));
        seconds(kSettleSeconds);
        EXPECT_TRUE(
            engine::renderSceneToPng(dir / ("shop-bought-" + std::string(language.name) + ".png"), 540, 960));
        // This vehicle is only selected, not bought, before its picture is taken.
        chooseWithArrows("Green Muscle");
        EXPECT_TRUE(
            engine::renderSceneToPng(dir / ("shop-locked-" + std::string(language.name) + ".png"), 540, 960));
    }
}

}  // namespace
