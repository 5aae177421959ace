// A tank fight from the menu's boss fight button to the menu again.
#include "Assets/GameEngine/FollowIcons.h"
#include "Assets/Scripts/AView/Boss/TankScript.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "tests/game/Boss/BossFixture.h"

namespace {

using Assets::Scripts::AView::Boss::TankScript;

// Gives -1 when the overlay node is missing, so a lost overlay fails both the check for exactly 0
// and the check for more than 0.
float overlayAlpha() {
    const engine::SceneNode* black = engine::SceneNode::find("Canvas/InGameGUI/BlackClear");
    return black != nullptr ? black->getComponent<engine::Image>()->color().a : -1.0f;
}

TEST_F(BossFixture, ATankFightEndsInTheDarkAndBackAtTheMenuAfterFiveRams) {
    relaunchWith(3, 2);
    startBossFight();
    runtime->step();
    ASSERT_EQ(level(), "2-4");
    auto* tank = boss() != nullptr ? boss()->getComponent<TankScript>() : nullptr;
    ASSERT_NE(tank, nullptr);
    EXPECT_EQ(tank->mDieCoinsAmount, 20);
    FollowIcons* icons = FollowIcons::instance.get();
    ASSERT_NE(icons, nullptr);
    // Two looks, at 1.4 s and 1.6 s, bracket the moment the marker takes the tank as its target.
    seconds(1.4);
    EXPECT_EQ(icons->mSpriteBoss.get(), nullptr);
    seconds(0.2);
    EXPECT_EQ(icons->mSpriteBoss.get(), tank->mChild_SpriteBody.get()) << "the marker points at the tank";
    EXPECT_EQ(tank->mGameTarget.get(), &car()->node());

    // The reference turns false once the tank's node is destroyed, so the loop and the checks
    // after it ask this and not the raw tank pointer.
    engine::Ref<engine::SceneNode> node(&tank->node());
    for (int i = 0; i < 5 && node; ++i) {
        ram(*node);
        if (node) {
            seconds(2.2);
        }
    }
    ASSERT_FALSE(node) << "alive after five rams";
    EXPECT_EQ(icons->mSpriteBoss.get(), nullptr);
    EXPECT_EQ(VeltraGameManager::instance->gameState, GameState::bossmode);
    // One game second at a quarter speed takes 4 s and the other 8.5 s run at full speed, 12.5 s
    // in all. This look comes just before that, the next one just after.
    seconds(12.4);  // real time: 9.5 s of game time, the first second at a quarter speed
    EXPECT_FLOAT_EQ(overlayAlpha(), 0.0f);
    seconds(0.3);
    EXPECT_GT(overlayAlpha(), 0.0f) << "the screen darkens as the fight ends";
    seconds(8.0);
    ASSERT_NE(menu(), nullptr);
    EXPECT_TRUE(menu()->node().activeInHierarchy()) << "back at the menu";
    const Progress progress = storedProgress();
    // The same two numbers the game was relaunched with: winning this fight leaves the stored
    // progress as it was.
    EXPECT_EQ(progress.continueBigLevel, 3);
    EXPECT_EQ(progress.clearBigLevel, 2);
}

}  // namespace
