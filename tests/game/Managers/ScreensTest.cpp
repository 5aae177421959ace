/*
 * Checks the menu, shop and lives screens, the buying and scrolling of shop items, and that a
 * single leaderboard remains. ShopTest adds a small shop on top of the managers' scene and
 * collects error lines, so tests can also demand silence. Stored settings are the shop's input and
 * output: a test writes them before buildShop, whose first frame reads them, and reads them back
 * after a choice or a purchase. Cases that need a clean start call startRuntime, which keeps the
 * data folder.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "Assets/Scripts/VeltraBaseProject/GUIScripts/PlayerLifeScript.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/ShopGUI/ScrollHandler.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/ShopGUI/ShopHandler.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/ShopGUI/ShopItem.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/ShopGUI/ShopItemContainer.h"
#include "ManagersFixture.h"
#include "engine/core/LogType.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace managers_test {
namespace {

// Records the game state its object sees when it becomes active.
class StateProbe : public engine::Behaviour {
public:
    // Empty until the object first comes on, so a screen that was never shown can't pass for one
    // that saw the right state.
    std::optional<GameState> seen;

protected:
    void onEnable() override { seen = VeltraGameManager::instance->gameState; }
};

TEST_F(ManagersTest, TheMainMenuSeesStateMenuWhenItComesOn) {
    buildScene();
    // The menu screen is still inactive here, so the probe records nothing until ShowMainMenuGUI
    // turns it on.
    auto* probe = mMainMenu->addComponent<StateProbe>();
    mManager->gameState = GameState::shop;
    mGui->ShowMainMenuGUI();
    EXPECT_TRUE(mMainMenu->activeSelf());
    // Holds only if the state is set before the screen is activated; the other way round the probe
    // would have seen `shop`.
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
    // The shop lies over the screen that opened it, so closing it brings the caller back without
    // anyone having to remember which one it was.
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
    // Added last: the test hands over no references and runs no frame, so the script has to find
    // its parts by itself as it is added. ImageBlood is not below the script's node but beside it,
    // under the common parent.
    auto* script = lives->addComponent<PlayerLifeScript>();
    ASSERT_TRUE(script->mGameImageLife1);

    struct Case {
        int lives;
        const char* text;
        bool blood;
    };
    // The blood image is for exactly one life; it is off at 0 as well as at 2 and 4. Starting with
    // 1 and going on to 2 also shows that it is turned off again.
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
    // The script registers itself as the instance even when it found none of its parts.
    EXPECT_EQ(PlayerLifeScript::instance.get(), script);
}

// A shop with the container's items "Red" (the default look), "Taxi", "Green" (free) and "Viper",
// under names that decide what counts as bought, each 1 unit wide; no shop camera, so the strip
// centres on the world's origin.
class ShopTest : public ManagersTest {
protected:
    // The order of the names gives the index used by item(). It may be called again after
    // startRuntime, or with a shorter or empty list.
    void buildShop(std::initializer_list<const char*> pNames = {"Red", "Taxi", "Green", "Viper"}) {
        buildScene();
        // Lines from an earlier build in the same test must not count for this one.
        mLog.clear();
        engine::SceneNode* container = engine::SceneNode::create("ShopItemContainer");
        // Inactive while it is being filled, so that the container and its items come on with all
        // children and prices in place.
        container->setActive(false);
        container->addComponent<ShopItemContainer>();
        for (const char* name : pNames) {
            engine::SceneNode* item = engine::SceneNode::create(name, container);
            item->addComponent<engine::SpriteRenderer>()->setSprite(
                engine::Sprite::create("", engine::Rect(0.0f, 0.0f, 100.0f, 100.0f)));
            // A dim, half transparent colour that differs from the white of a bought item, so the
            // tests can tell whether the look was changed.
            item->getComponent<engine::SpriteRenderer>()->setColor(engine::Color(0.2f, 0.2f, 0.2f, 0.5f));
            engine::SceneNode::create("Lock", item);
            item->addComponent<ShopItem>()->price = 10;
        }
        // The third item is the free one; shorter lists have none, and the check keeps child(2)
        // within range.
        if (container->childCount() > 2) {
            container->child(2)->getComponent<ShopItem>()->unlockedByDefault = true;
        }
        container->setActive(true);
        engine::SceneNode* logic = engine::SceneNode::create("ShopHandler");
        mScroll = logic->addComponent<ScrollHandler>();
        mHandler = logic->addComponent<ShopHandler>();
        // Attached before the shop's first frame, so errors raised during its start are caught
        // too. Only errors and exceptions are kept; warnings and plain messages don't matter here.
        runtime().logNotifier().logMessageReceived().add(
            [this](const std::string& message, const std::string&, engine::LogType type) {
                if (type == engine::LogType::Error || type == engine::LogType::Exception) {
                    mLog.push_back(message);
                }
            });
        runtime().step(1);
    }

    // Follows the container's child order. The shop must be built and the index must be one of its
    // items.
    ShopItem* item(int index) const {
        return ShopItemContainer::instance->node()
            .child(static_cast<std::size_t>(index))
            ->getComponent<ShopItem>();
    }

    ShopHandler* mHandler = nullptr;
    ScrollHandler* mScroll = nullptr;
    std::vector<std::string> mLog;
};

TEST_F(ShopTest, TheLookInUseComesFromStoredSettings) {
    struct Case {
        std::optional<std::string> stored;
        const char* expected;
    };
    // The absent case has to come first: the data folder survives each restart, so a name stored
    // by an earlier case would still be there. "Managers" is a node that does exist in the scene
    // but is no shop item, so a search by name alone would go wrong.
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
        // The selection starts at the first item, whichever look is in use.
        EXPECT_EQ(mHandler->selectedItem.get(), item(0));
        ASSERT_EQ(mHandler->shopItems.size(), 4u);
        EXPECT_EQ(mHandler->shopItems[3].get(), item(3));
    }
}

TEST_F(ShopTest, ChoosingALookStoresItsName) {
    buildShop();
    mHandler->SetShopItemToUse(*item(3));
    EXPECT_EQ(engine::StoredSettings::getString("SHOPITEMTOUSE"), "Viper");
    EXPECT_EQ(mHandler->shopItemToUse.get(), item(3));
}

TEST_F(ShopTest, BoughtItemsAreTheFixedListAndTheStoredNamesComparedWhole) {
    struct Case {
        const char* stored;
        bool viper;
    };
    // Stored names are separated by commas and compared whole, with case and blanks counting.
    // "Black Viper," contains the text "Viper" but doesn't unlock that item, while surplus commas
    // or a missing last one do no harm.
    for (const Case& c :
         {Case{"Black Viper,", false}, Case{"Viper,", true}, Case{",,Viper,,", true}, Case{"Viper", true},
          Case{"viper,", false}, Case{" Viper,", false}, Case{"Vipers,Black Viper,", false}}) {
        SCOPED_TRACE(c.stored);
        startRuntime();
        engine::StoredSettings::setString("BOUGHTITEMS", c.stored);
        buildShop();
        const std::vector<std::string> names = mHandler->GetBoughtItemsNames();
        ASSERT_GE(names.size(), 3u);
        // The fixed names lead the list whatever is stored, and the stored ones follow.
        EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 3),
                  (std::vector<std::string>{"Black Viper", "Taxi", "Orange"}));
        EXPECT_EQ(item(3)->unlocked, c.viper);
        // Bought items show their bought look from their first frame.
        EXPECT_EQ(item(3)->sprite->color() == engine::Color::white(), c.viper);
        EXPECT_EQ(item(3)->mChild_Lock->activeSelf(), !c.viper);
        // Being the default look doesn't make an item bought.
        EXPECT_FALSE(item(0)->unlocked);
        EXPECT_TRUE(item(1)->unlocked);  // "Taxi" is on the fixed list
        EXPECT_TRUE(item(2)->unlocked);  // free by default
    }
}

TEST_F(ShopTest, BuyingStoresTheNameOnceAndPaysOnce) {
    // Something is already stored, so the purchase has to append to the text and not replace it.
    engine::StoredSettings::setString("BOUGHTITEMS", "Black Viper,");
    buildShop();
    mScore->increaseSpecialPoints(25);
    item(3)->Buy();
    EXPECT_TRUE(item(3)->unlocked);
    EXPECT_EQ(item(3)->sprite->color(), engine::Color::white());
    EXPECT_FALSE(item(3)->mChild_Lock->activeSelf());
    EXPECT_EQ(engine::StoredSettings::getString("BOUGHTITEMS"), "Black Viper,Viper,");
    // 25 less the price of 10, in memory and in the stored settings alike.
    EXPECT_EQ(mScore->specialPoints, 15);
    EXPECT_EQ(engine::StoredSettings::getInt("SPECIALPOINTS"), 15);

    for (ShopItem* bought : {item(3), item(1)}) {  // bought, and on the fixed list
        SCOPED_TRACE(bought->name());
        // Unlocking an owned item reports success but neither pays nor stores again. For "Taxi"
        // that means a name on the fixed list never gets into the stored text.
        EXPECT_TRUE(mHandler->UnlockShopItem(*bought));
        EXPECT_EQ(engine::StoredSettings::getString("BOUGHTITEMS"), "Black Viper,Viper,");
        EXPECT_EQ(mScore->specialPoints, 15);
    }
    EXPECT_TRUE(mLog.empty());
}

TEST_F(ShopTest, ANameWithACommaIsRefusedWithOneErrorLine) {
    // Stored as it is, "Red,Blue" would be read back as the two names "Red" and "Blue", so the
    // purchase is refused before anything is paid or written.
    buildShop({"Red", "Red,Blue"});
    mScore->increaseSpecialPoints(25);
    item(1)->Buy();
    EXPECT_FALSE(item(1)->unlocked);
    EXPECT_NE(item(1)->sprite->color(), engine::Color::white());
    // The fallback text shows that the key was not written at all.
    EXPECT_EQ(engine::StoredSettings::getString("BOUGHTITEMS", "(absent)"), "(absent)");
    EXPECT_EQ(mScore->specialPoints, 25);
    ASSERT_EQ(mLog.size(), 1u);
    EXPECT_NE(mLog[0].find("\"Red,Blue\""), std::string::npos) << mLog[0];
}

TEST_F(ShopTest, AShopWithoutItemsDoesNothing) {
    buildShop({});
    // No test opens the shop screen here, so scrolling is switched on by hand.
    mScroll->setEnabled(true);
    engine::InputState* input = engine::Input::script();
    // A drag of 40 pixels to the left, with a frame after each step so that press, move and
    // release are seen one by one. The frames after the release leave time for any scrolling that
    // would follow.
    input->pointerDown(100.0f, 100.0f);
    runtime().step(1);
    input->pointerMove(60.0f, 100.0f);
    runtime().step(1);
    input->pointerUp(60.0f, 100.0f);
    runtime().step(5);
    EXPECT_EQ(mHandler->getNearestItem(), nullptr);
    EXPECT_FALSE(mHandler->selectedItem);
    EXPECT_TRUE(mLog.empty());
}

TEST_F(ShopTest, OneItemIsFirstAndLastSoItStopsCentredAndEnlargedOnce) {
    buildShop({"Red"});
    mScroll->setEnabled(true);
    // A leftover push of 30. With one item both ends of the strip are reached at once, so the push
    // must be dropped within a frame and the container must not move.
    mScroll->scrollPower = 30.0f;
    const engine::Vector3 container = ShopItemContainer::instance->transform().position();
    runtime().step(1);
    EXPECT_EQ(mScroll->scrollPower, 0.0f);
    EXPECT_EQ(ShopItemContainer::instance->transform().position(), container);
    item(0)->transform().setPosition({0.5f, 0.0f, 0.0f});
    // Halved 20 times, the gap of 0.5 shrinks to about 0.0000005, well within the tolerance.
    runtime().step(20);  // 0.05 s frames: half the gap a frame
    EXPECT_NEAR(item(0)->transform().position().x, 0.0f, 1e-4f);
    // The size is worked out from originalScale and not from the current scale; multiplying by 3
    // in every frame would let the item grow without end.
    EXPECT_EQ(item(0)->transform().localScale(), item(0)->originalScale * 3.0f);
}

TEST_F(ShopTest, OfTwoItemsEquallyNearTheEarlierIsNearest) {
    buildShop();
    // The midpoint between items 1 and 2 has the same distance to both; the lower index wins, so
    // the choice doesn't flicker between them.
    mHandler->centerScreen = (item(1)->transform().position() + item(2)->transform().position()) * 0.5f;
    EXPECT_EQ(mHandler->getNearestItem(), item(1));
}

TEST_F(ManagersTest, OneLeaderboardSignsInAndSurvivesTheCopies) {
    buildScene();
    EXPECT_EQ(Leaderboard::instance.get(), mBoard);
    EXPECT_TRUE(mBoard->isLogged);
    EXPECT_EQ(mBoard->leaderboardIdToUse, "test_board");

    // Held as a Ref, which compares equal to null once its node is destroyed; a plain pointer
    // would be left dangling and couldn't be checked below.
    engine::Ref<engine::SceneNode> copy = engine::SceneNode::create("Leaderboard");
    copy->addComponent<Leaderboard>();
    // The copy removes its whole node, and that is complete only when the frame has ended.
    runtime().step(1);
    EXPECT_EQ(Leaderboard::instance.get(), mBoard);
    int boards = 0;
    // Counts nodes by name, as the instance alone wouldn't show a second board left in the scene.
    for (const engine::SceneNode* node : engine::SceneNode::allNodes()) {
        boards += node->name() == "Leaderboard" ? 1 : 0;
    }
    EXPECT_EQ(boards, 1);
    EXPECT_TRUE(copy == nullptr);  // the copy's node is gone, the first one stays
}

}  // namespace
}  // namespace managers_test
