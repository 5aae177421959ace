// Pictures of each tank in action: turret on the car, shots in flight, the blood bar part empty.
// RLR_TANK_SCREENSHOTS=DIR keeps them there as tank-stage-N.png.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Assets/Scripts/AView/Boss/TankScript.h"
#include "Assets/Scripts/AView/Bullet/BulletScript.h"
#include "Assets/Scripts/AView/Bullet/MissileBScript.h"
#include "engine/sdl/Screenshot.h"
#include "tests/game/Boss/BossFixture.h"

namespace {

using Assets::Scripts::AView::Boss::TankScript;

int shotsInFlight() {
    return static_cast<int>(
        engine::SceneNode::findObjectsOfType<Assets::Scripts::AView::Bullet::BulletScript>().size() +
        engine::SceneNode::findObjectsOfType<Assets::Scripts::AView::Bullet::MissileBScript>().size());
}

TEST_F(BossFixture, EachTankIsDrawnInAction) {
    const char* kept = std::getenv("RLR_TANK_SCREENSHOTS");
    const std::filesystem::path folder = kept != nullptr ? std::filesystem::path(kept) : data.path();
    for (int stage : {2, 4, 6, 8}) {
        SCOPED_TRACE(stage);
        // The stage's boss fight from the menu, on a quiet field once its goal has blinked out.
        relaunchWith(stage + 1, stage);
        startBossFight();
        runtime->step();
        auto* tank = boss() != nullptr ? boss()->getComponent<TankScript>() : nullptr;
        ASSERT_NE(tank, nullptr);
        quietField();
        seconds(5.2);
        // Up the screen and to the left of the car, clear of the display and the controls.
        const engine::Vector3 offset(-2.6f, 0.0f, 3.7f);
        engine::Ref<engine::SceneNode> node(&tank->node());
        ram(*node);
        ram(*node);  // the second ram is ignored: one blood lost
        // The tank keeps its place beside the driving car while it aims and fires its next shot.
        int shotFrame = -1;
        float sinceShot = tank->mAccSeconds_Shoot;
        for (int i = 0; i < frames(12.0); ++i) {
            node->transform().setPosition(car()->transform().position() + offset);
            car()->eatShield();
            runtime->step();
            if (shotFrame < 0 && i > frames(1.2) && tank->mAccSeconds_Shoot < sinceShot &&
                shotsInFlight() > 0) {
                shotFrame = i;
            }
            sinceShot = tank->mAccSeconds_Shoot;
            if (shotFrame >= 0 && i - shotFrame == frames(0.18)) {
                break;
            }
        }
        ASSERT_GE(shotFrame, 0) << "the tank never fired";
        ASSERT_LT(tank->mBloodCurrent, tank->mBloodFull);
        const std::filesystem::path file = folder / ("tank-stage-" + std::to_string(stage) + ".png");
        ASSERT_TRUE(engine::renderSceneToPng(file, 540, 960));
        EXPECT_GT(std::filesystem::file_size(file), 50'000u);
    }
}

}  // namespace
