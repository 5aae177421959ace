#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Assets/Scenes/RunStarter.h"
#include "ScreensFixture.h"

namespace {

// What the command line's --screen and --boss ask of the next scene built: the screen opens, or the
// fight starts, as the menu's buttons would do it.
class StartRequestTest : public ScreensFixture {
protected:
    // The scene built again after pRequest, and its first frames.
    void relaunchAfter(const std::function<void()>& pRequest) {
        close();
        pRequest();
        open();
    }
};

TEST_F(StartRequestTest, EachScreenOpensOnTheFirstFrames) {
    struct Case {
        std::string name;
        std::function<const engine::SceneNode*()> screen;
    };
    const std::vector<Case> cases = {
        {"shop", [] { return screens().shopGUI.get(); }},
        {"bosses", [] { return menuChild("PanelSelectBoss/GroupBack"); }},
        {"language", [] { return screens().LanguageGUI.get(); }},
        {"ranking", [] { return menuChild("PanelRank"); }},
        {"ending", [] { return endingScreen(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        relaunchAfter([&] { RunStarter::requestScreen(c.name); });
        EXPECT_TRUE(isShown(c.screen()));
        EXPECT_EQ(VeltraGameManager::instance->gameState,
                  c.name == "shop" ? GameState::shop : GameState::menu);
    }
    // Asked once: the scene built after that is the plain menu.
    relaunchAfter([] {});
    EXPECT_FALSE(isShown(endingScreen()));
    EXPECT_TRUE(menu()->node().activeSelf());
}

TEST_F(StartRequestTest, ABossFightStartsAtItsStage) {
    relaunchAfter([] { RunStarter::requestBossFight(3); });
    EXPECT_EQ(VeltraGameManager::instance->gameState, GameState::bossmode);
    EXPECT_EQ(level(), "3-4");
    EXPECT_FALSE(menu()->node().activeSelf());
}

}  // namespace
