#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Assets/Scripts/VeltraBaseProject/GUIScripts/PlayerLifeScript.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/ShopGUI/ShopHandler.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/ShopGUI/ShopItem.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/ShopGUI/ShopItemContainer.h"
#include "ManagersFixture.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace managers_test {
namespace {

// Records the game state its object sees when it becomes active.
class StateProbe : public engine::Behaviour {
public:
    std::optional<GameState> seen;

protected:
    void onEnable() override { seen = VeltraGameManager::instance->gameState; }
};

TEST_F(ManagersTest, TheMainMenuSeesStateMenuWhenItComesOn) {
    buildScene();
    auto* probe = mMainMenu->addComponent<StateProbe>();
    mManager->gameState = GameState::shop;
    mGui->ShowMainMenuGUI();
    EXPECT_TRUE(mMainMenu->activeSelf());
    EXPECT_EQ(probe->seen, GameState::menu);
}

TEST_F(ManagersTest, TheShopSetsStateShopAndLeavesTheCallerShowing) {
    buildScene();
    mGameOver->setActive(true);
    mGui->ShowShopGUI();  // no shop handler: only the state changes
    EXPECT_EQ(mManager->gameState, GameState::shop);
    EXPECT_FALSE(mShop->activeSelf());

    engine::SceneNode::create("Shop")->addComponent<ShopHandler>();
    mGui->ShowShopGUI();
    EXPECT_TRUE(mShop->activeSelf());
    EXPECT_TRUE(mGameOver->activeSelf());
    ShopHandler::instance->Deactivate();
    EXPECT_FALSE(mShop->activeSelf());
}

TEST_F(ManagersTest, TheLivesDisplayWarnsOnTheLastLife) {
    engine::SceneNode* parent = engine::SceneNode::create("GroupLife");
    engine::SceneNode* lives = engine::SceneNode::create("PlayerLife", parent);
    engine::SceneNode::create("ImageLife1", lives)->addComponent<engine::Image>();
    auto* text = engine::SceneNode::create("TextLife", lives)->addComponent<engine::Text>();
    auto* blood = engine::SceneNode::create("ImageBlood", parent)->addComponent<engine::Image>();
    auto* script = lives->addComponent<PlayerLifeScript>();
    ASSERT_TRUE(script->mGameImageLife1);

    struct Case {
        int lives;
        const char* text;
        bool blood;
    };
    for (const Case c :
         {Case{1, "x1", true}, Case{2, "x2", false}, Case{0, "x0", false}, Case{4, "x4", false}}) {
        SCOPED_TRACE(c.lives);
        script->reflashImageLife(c.lives);
        EXPECT_EQ(text->text(), c.text);
        EXPECT_EQ(blood->enabled(), c.blood);
    }
}

TEST_F(ManagersTest, TheLivesDisplayWithoutItsPartsDoesNothing) {
    auto* script = engine::SceneNode::create("PlayerLife")->addComponent<PlayerLifeScript>();
    script->reflashImageLife(1);
    EXPECT_FALSE(script->mTextLife);
    EXPECT_EQ(PlayerLifeScript::instance.get(), script);
}

// A shop with the container's items "Red" (the default look), "Taxi" and "Viper", under names that
// decide what counts as bought.
class ShopTest : public ManagersTest {
protected:
    void buildShop() {
        buildScene();
        engine::SceneNode* container = engine::SceneNode::create("ShopItemContainer");
        container->setActive(false);
        container->addComponent<ShopItemContainer>();
        for (const char* name : {"Red", "Taxi", "Viper"}) {
            engine::SceneNode* item = engine::SceneNode::create(name, container);
            item->addComponent<engine::SpriteRenderer>()->setColor(engine::Color(0.2f, 0.2f, 0.2f, 0.5f));
            item->addComponent<ShopItem>()->price = 10;
        }
        container->child(2)->getComponent<ShopItem>()->unlockedByDefault = true;
        container->setActive(true);
        mHandler = engine::SceneNode::create("ShopHandler")->addComponent<ShopHandler>();
        runtime().step(1);
    }

    ShopItem* item(int index) const {
        return ShopItemContainer::instance->node()
            .child(static_cast<std::size_t>(index))
            ->getComponent<ShopItem>();
    }

    ShopHandler* mHandler = nullptr;
};

TEST_F(ShopTest, TheLookInUseComesFromStoredSettings) {
    struct Case {
        std::optional<std::string> stored;
        const char* expected;
    };
    for (const Case& c : {Case{std::nullopt, "Red"}, Case{"Taxi", "Taxi"}, Case{"Nowhere", "Red"},
                          Case{"Managers", "Red"}, Case{"", "Red"}}) {
        SCOPED_TRACE(c.stored.value_or("(absent)"));
        startRuntime();
        if (c.stored) {
            engine::StoredSettings::setString("SHOPITEMTOUSE", *c.stored);
        }
        buildShop();
        ASSERT_TRUE(mHandler->shopItemToUse);
        EXPECT_EQ(mHandler->shopItemToUse->name(), c.expected);
        EXPECT_EQ(mHandler->selectedItem.get(), item(0));
        ASSERT_EQ(mHandler->shopItems.size(), 3u);
        EXPECT_EQ(mHandler->shopItems[2].get(), item(2));
    }
}

TEST_F(ShopTest, ChoosingALookStoresItsName) {
    buildShop();
    mHandler->SetShopItemToUse(*item(2));
    EXPECT_EQ(engine::StoredSettings::getString("SHOPITEMTOUSE"), "Viper");
    EXPECT_EQ(mHandler->shopItemToUse.get(), item(2));
}

TEST_F(ShopTest, ItemsUnlockFromTheFixedListOrTheirFreeFlag) {
    buildShop();
    EXPECT_EQ(mHandler->GetBoughtItemsNames(), (std::vector<std::string>{"Black Viper", "Taxi", "Orange"}));
    EXPECT_FALSE(item(0)->unlocked);
    EXPECT_TRUE(item(1)->unlocked);  // "Taxi" is on the list
    EXPECT_TRUE(item(2)->unlocked);  // free by default
}

TEST_F(ShopTest, BuyingRecordsTheNameOnceAndAlwaysPays) {
    buildShop();
    mScore->increaseSpecialPoints(25);
    item(0)->Buy();
    EXPECT_TRUE(item(0)->unlocked);
    EXPECT_EQ(item(0)->sprite->color(), engine::Color::white());
    EXPECT_EQ(engine::StoredSettings::getString("BOUGHTITEMS"), "Red,");
    EXPECT_EQ(mScore->specialPoints, 15);
    EXPECT_EQ(engine::StoredSettings::getInt("SPECIALPOINTS"), 15);

    engine::StoredSettings::setString("BOUGHTITEMS", "Taxicab,");
    mHandler->UnlockShopItem(*item(1));  // "Taxi" is inside "Taxicab": counts as stored
    EXPECT_EQ(engine::StoredSettings::getString("BOUGHTITEMS"), "Taxicab,");
    EXPECT_EQ(mScore->specialPoints, 5);
}

TEST_F(ManagersTest, OneLeaderboardSignsInAndSurvivesTheCopies) {
    buildScene();
    EXPECT_EQ(Leaderboard::instance.get(), mBoard);
    EXPECT_TRUE(mBoard->isLogged);
    EXPECT_EQ(mBoard->leaderboardIdToUse, "test_board");

    engine::Ref<engine::SceneNode> copy = engine::SceneNode::create("Leaderboard");
    copy->addComponent<Leaderboard>();
    runtime().step(1);
    EXPECT_EQ(Leaderboard::instance.get(), mBoard);
    int boards = 0;
    for (const engine::SceneNode* node : engine::SceneNode::allNodes()) {
        boards += node->name() == "Leaderboard" ? 1 : 0;
    }
    EXPECT_EQ(boards, 1);
    EXPECT_TRUE(copy == nullptr);  // the copy's node is gone, the first one stays
}

}  // namespace
}  // namespace managers_test
