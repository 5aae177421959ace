/*
 * Buys vehicles in the real shop and follows the result through the points, the stored settings,
 * the shop's buttons and the car that is driven. The tests share one path: launch, open the shop,
 * give points measured from the vehicle's price, choose it, then press unlock or leave. Buying and
 * choosing are separate steps: unlocking writes BOUGHTITEMS and takes the points, while the play
 * button writes SHOPITEMTOUSE and returns to the menu. Leaving by the back button or Escape writes
 * no choice.
 */
#include <gtest/gtest.h>

#include "Assets/Art/ArtNames.h"
#include "ShopFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Sprite.h"

namespace {

class ShopPurchaseTest : public ShopFixture {
protected:
    // Looked up through the car on each call, because the sprite is compared before and during a
    // run; null when the car has no PlaneProperties.
    static const engine::SpriteRenderer* carBody() {
        const auto* look = Plane::instance->getComponent<PlaneProperties>();
        return look != nullptr ? look->planeSprite.get() : nullptr;
    }
    static const engine::AudioSource* purchaseSound() { return ShopGUI::instance->P_PurchaseSound.get(); }
    // Wants the flag and both visible signs together, the white tint and the hidden lock, so a
    // vehicle that is unlocked only in data or only in looks does not pass.
    static bool looksBought(const ShopItem* pItem) {
        return pItem->unlocked && pItem->sprite->color() == engine::Color::white() &&
               !pItem->mChild_Lock->activeSelf();
    }
};

TEST_F(ShopPurchaseTest, EnoughPointsBuyTheVehicleAndTheNextRunDrivesIt) {
    launch("en_US.UTF-8");
    openShop();
    EXPECT_EQ(VeltraGameManager::instance->gameState, GameState::shop);
    EXPECT_TRUE(shopScreen()->activeSelf());
    EXPECT_FALSE(menu()->node().activeSelf());
    EXPECT_TRUE(shopCameraOn());
    EXPECT_TRUE(ScrollHandler::instance->enabled());
    EXPECT_FALSE(carBody()->enabled()) << "the showroom shows the vehicles, not the car";
    EXPECT_EQ(textOf(shopChild("TextName")), "Red Racer");
    EXPECT_TRUE(isShown("TagInUse"));

    ShopItem* blue = vehicle("Blue Coupe");
    ASSERT_NE(blue, nullptr);
    EXPECT_FALSE(blue->unlocked);
    EXPECT_NE(blue->sprite->color(), engine::Color::white());
    // The 7 extra points show that exactly the price is taken: with a price of 200 the player has
    // 207 and must keep 7.
    givePoints(blue->price + 7);
    chooseWithKeys("Blue Coupe");
    EXPECT_EQ(textOf(shopChild("TextName")), "Blue Coupe");
    EXPECT_EQ(textOf(shopChild("TextPrice")), "200");
    EXPECT_TRUE(isShown("ImagePricePoint"));
    EXPECT_TRUE(isShown("ButtonUnlock"));
    EXPECT_FALSE(isShown("ButtonPlay"));
    EXPECT_FALSE(isShown("TagInUse"));

    // Checked as silent first, so the sound found playing after Enter can only come from the
    // purchase.
    EXPECT_FALSE(purchaseSound()->isPlaying());
    pressKey(engine::KeyCode::Return);  // Enter presses the unlock button
    EXPECT_TRUE(purchaseSound()->isPlaying());
    EXPECT_TRUE(looksBought(blue));
    EXPECT_EQ(points(), 7);
    EXPECT_EQ(engine::StoredSettings::getInt("SPECIALPOINTS"), 7);
    // Each name in the stored list is followed by a comma, the last one too.
    EXPECT_EQ(engine::StoredSettings::getString("BOUGHTITEMS"), "Blue Coupe,");
    EXPECT_TRUE(isShown("ButtonPlay"));
    EXPECT_FALSE(isShown("ButtonUnlock"));
    EXPECT_FALSE(isShown("TextPrice"));

    press(shopButton("ButtonPlay"));
    EXPECT_EQ(VeltraGameManager::instance->gameState, GameState::menu);
    EXPECT_TRUE(menu()->node().activeSelf());
    EXPECT_FALSE(shopScreen()->activeSelf());
    EXPECT_FALSE(shopCameraOn());
    EXPECT_FALSE(ScrollHandler::instance->enabled());
    EXPECT_EQ(engine::StoredSettings::getString("SHOPITEMTOUSE"), "Blue Coupe");
    seconds(kMenuEntrySeconds);
    EXPECT_TRUE(carBody()->enabled());
    EXPECT_EQ(carBody()->sprite()->textureName(), ArtNames::kCarBlue) << "the menu's car shows the new look";

    startRun();
    seconds(0.5);
    const auto* movement = car()->getComponent<CarMovementManager>();
    EXPECT_FLOAT_EQ(movement->speed, 1.1f);
    EXPECT_FLOAT_EQ(movement->sensivityModifier, 1.15f);
    EXPECT_EQ(carBody()->sprite()->textureName(), ArtNames::kCarBlue);
}

TEST_F(ShopPurchaseTest, APurchaseSurvivesARestartAndIsNeverChargedTwice) {
    // With this locale the shown name is translated, while the lookup and the stored list keep the
    // English one, so a purchase does not depend on the language.
    launch("zh_TW.UTF-8");
    openShop();
    ShopItem* green = vehicle("Green Muscle");
    givePoints(green->price + 50);
    chooseWithArrows("Green Muscle");
    press(shopButton("ButtonUnlock"));
    press(shopButton("ButtonPlay"));
    ASSERT_EQ(points(), 50);

    relaunch();
    // Looked up again because the pointer from before the relaunch belongs to the former scene.
    green = vehicle("Green Muscle");
    EXPECT_TRUE(looksBought(green)) << "bought before the shop is opened";
    EXPECT_FALSE(looksBought(vehicle("Purple Racer")));
    EXPECT_EQ(shop()->shopItemToUse.get(), green);
    EXPECT_EQ(points(), 50);
    openShop();
    chooseWithArrows("Green Muscle");
    EXPECT_EQ(textOf(shopChild("TextName")), "綠色肌肉車");
    EXPECT_TRUE(isShown("ButtonPlay"));
    EXPECT_FALSE(isShown("ButtonUnlock"));
    EXPECT_TRUE(isShown("TagInUse"));
    // Unlocking a vehicle that is already owned reports success but takes no points and adds no
    // second entry to the list; the two checks below hold it to that.
    EXPECT_TRUE(shop()->UnlockShopItem(*green));
    EXPECT_EQ(points(), 50);
    EXPECT_EQ(engine::StoredSettings::getString("BOUGHTITEMS"), "Green Muscle,");

    pressKey(engine::KeyCode::Escape);
    seconds(kMenuEntrySeconds);
    startRun();
    seconds(0.5);
    EXPECT_FLOAT_EQ(car()->getComponent<CarMovementManager>()->speed, 1.3f);
}

TEST_F(ShopPurchaseTest, TheUnlockButtonBuysOnlyWhenThePointsReachThePrice) {
    struct Case {
        std::int32_t short_;
        bool bought;
    };
    // The number is how many points are missing. One short leaves the vehicle locked and the
    // points untouched at price - 1; none short buys it and leaves 0, so having exactly the price
    // is enough.
    for (const Case c : {Case{1, false}, Case{0, true}}) {
        SCOPED_TRACE(c.short_);
        // Launched for each case because the sums start from zero points: with price - 1 left over
        // from the first case, the second would end with that many instead of 0.
        launch("en_US.UTF-8");
        openShop();
        ShopItem* purple = vehicle("Purple Racer");
        givePoints(purple->price - c.short_);
        chooseWithArrows("Purple Racer");
        press(shopButton("ButtonUnlock"));
        runtime->step();
        EXPECT_EQ(purple->unlocked, c.bought);
        EXPECT_EQ(purchaseSound()->isPlaying(), c.bought);
        EXPECT_EQ(points(), c.bought ? 0 : purple->price - c.short_);
        EXPECT_EQ(engine::StoredSettings::getString("BOUGHTITEMS"), c.bought ? "Purple Racer," : "");
        EXPECT_EQ(isShown("ButtonPlay"), c.bought);
        EXPECT_EQ(isShown("ButtonUnlock"), !c.bought) << "the button stays, never greyed out";
    }
}

TEST_F(ShopPurchaseTest, BackAndEscapeLeaveTheShopWithoutChoosing) {
    // Launched once for both ways out, so the second pass also shows that the first left no choice
    // behind.
    launch("en_US.UTF-8");
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "back button");
        openShop();
        chooseWithArrows("Taxi");
        EXPECT_TRUE(isShown("ButtonPlay")) << "the taxi counts as bought";
        if (escape) {
            pressKey(engine::KeyCode::Escape);
        } else {
            press(shopButton("BackButton"));
        }
        EXPECT_EQ(VeltraGameManager::instance->gameState, GameState::menu);
        EXPECT_TRUE(menu()->node().activeSelf());
        EXPECT_FALSE(shopScreen()->activeSelf());
        EXPECT_FALSE(shopCameraOn());
        // The same key press must not reach the menu that has just become active, or its quit
        // panel would open at once.
        EXPECT_FALSE(menuChild("PanelQuit/GroupBack")->activeSelf()) << "the menu does not take the Escape";
        EXPECT_EQ(shop()->shopItemToUse->name(), "Red Racer");
        // The default tells a key that was never written from one stored as an empty string.
        EXPECT_EQ(engine::StoredSettings::getString("SHOPITEMTOUSE", "(absent)"), "(absent)");
        // The menu finishes its entry before the next pass presses its shop button.
        seconds(kMenuEntrySeconds);
    }
}

}  // namespace
