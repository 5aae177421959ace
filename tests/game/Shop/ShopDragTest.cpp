#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ShopFixture.h"

namespace {

// The finger on the showroom, away from the screen's buttons.
constexpr float kFingerY = 560.0f;
// A few steps of a float near the showroom's x of 2000.
constexpr float kNear = 1e-3f;

class ShopDragTest : public ShopFixture {
protected:
    // Touches down at pFrom, moves by each step in one frame each, and lifts: the container's x
    // before the release.
    float drag(float pFrom, const std::vector<float>& pSteps) {
        float x = pFrom;
        input->pointerDown(x, kFingerY);
        runtime->step();
        for (const float step : pSteps) {
            x += step;
            input->pointerMove(x, kFingerY);
            runtime->step();
        }
        const float before = containerX();
        input->pointerUp(x, kFingerY);
        return before;
    }
    static bool allAtOriginalScale() {
        for (const engine::Ref<ShopItem>& item : shop()->shopItems) {
            if (!(item->transform().localScale() == item->originalScale)) {
                return false;
            }
        }
        return true;
    }
    static float offCentre(const ShopItem* pItem) {
        return pItem->transform().position().x - shop()->centerScreen.x;
    }
};

TEST_F(ShopDragTest, TheFingerDragsTheStripAndAReleaseCarriesItOnThenItSnapsToTheNearest) {
    launch("en_US.UTF-8");
    openShop();
    chooseWithKeys("Black Viper");  // the middle of the strip, away from its ends
    ShopItem* viper = vehicle("Black Viper");
    EXPECT_NEAR(offCentre(viper), 0.0f, kNear);
    EXPECT_EQ(viper->transform().localScale(), viper->originalScale * 3.0f);

    const float start = containerX();
    // 10 pixels, then 30 in the last frame: the strip follows by 1/50 unit a pixel.
    const float released = drag(300.0f, {-10.0f, -30.0f});
    EXPECT_NEAR(released - start, -0.8f, kNear);
    // The release carries on at 27, 24, ... 6 pixels a frame, then the power is gone.
    float previous = released;
    for (float power = 27.0f; power >= 6.0f; power -= 3.0f) {
        SCOPED_TRACE(power);
        runtime->step();
        EXPECT_NEAR(containerX() - previous, -power / 50.0f, kNear);
        previous = containerX();
    }
    EXPECT_EQ(ScrollHandler::instance->scrollPower, -6.0f);
    ShopItem* nearest = shop()->getNearestItem();
    ASSERT_NE(nearest, nullptr);
    // The strip has moved 0.8 + 2.64 units: two vehicles on.
    EXPECT_EQ(indexOf(nearest), indexOf(viper) + 2);
    const float gap = offCentre(nearest);
    runtime->step();
    EXPECT_EQ(ScrollHandler::instance->scrollPower, 0.0f);
    EXPECT_FLOAT_EQ(containerX(), previous) << "the snap moves the vehicles, not the strip";
    EXPECT_NEAR(offCentre(nearest), gap * (1.0f - 10.0f / 60.0f), kNear);
    EXPECT_EQ(shop()->selectedItem.get(), nearest);
    EXPECT_EQ(nearest->transform().localScale(), nearest->originalScale * 3.0f);
    seconds(kSettleSeconds);
    EXPECT_NEAR(offCentre(nearest), 0.0f, kNear);
    EXPECT_EQ(nearest->transform().localScale(), nearest->originalScale * 3.0f) << "enlarged once";
    EXPECT_EQ(textOf(shopChild("TextName")), "Green Muscle");

    // A new touch: the selected vehicle shrinks back; the last drag's movement does not carry into it.
    const float resting = containerX();
    input->pointerDown(300.0f, kFingerY);
    runtime->step();
    EXPECT_TRUE(allAtOriginalScale());
    EXPECT_FLOAT_EQ(containerX(), resting);
}

TEST_F(ShopDragTest, ASlowReleaseSnapsAtOnceAndTheStripStopsAtItsEnds) {
    launch("en_US.UTF-8");
    openShop();
    ShopItem* first = shop()->shopItems.front().get();
    struct Case {
        const char* what;
        float step;
    };
    // 7 pixels: the first decay gives 4, below 5. 30 pixels past the first vehicle: the strip's
    // end keeps no power.
    for (const Case c : {Case{"slow", -7.0f}, Case{"past the end", 30.0f}}) {
        SCOPED_TRACE(c.what);
        const float released = drag(300.0f, {c.step});
        runtime->step();
        EXPECT_EQ(ScrollHandler::instance->scrollPower, 0.0f);
        EXPECT_FLOAT_EQ(containerX(), released);
        EXPECT_EQ(shop()->selectedItem.get(), first);
        seconds(kSettleSeconds);
        EXPECT_NEAR(offCentre(first), 0.0f, kNear);
    }
}

TEST_F(ShopDragTest, AClosedShopKeepsItsStripWhileTheFingerSteersARun) {
    launch("en_US.UTF-8");
    openShop();
    chooseWithArrows("Orange");
    drag(300.0f, {-4.0f});  // the last movement before the shop closes
    seconds(kSettleSeconds);
    press(shopButton("BackButton"));
    const float closed = containerX();
    seconds(kMenuEntrySeconds);
    startRun();
    for (int i = 0; i < 30; ++i) {  // the finger on the wheel, turning
        drag(270.0f, {-5.0f, -5.0f});
        runtime->step();
    }
    EXPECT_FLOAT_EQ(containerX(), closed);
    EXPECT_EQ(shop()->selectedItem.get(), vehicle("Orange"));
}

}  // namespace
