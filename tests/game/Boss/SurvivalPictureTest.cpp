// Pictures of each survival boss in action, and of the cloud field. RLR_SURVIVAL_SCREENSHOTS=DIR
// keeps them there as survival-stage-N.png and cloud-field.png.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Assets/GameEngine/Missile.h"
#include "Assets/Scripts/AView/Boss/BomberScript.h"
#include "Assets/Scripts/AView/Boss/BoostCarScript.h"
#include "Assets/Scripts/AView/Boss/HelicopterScript.h"
#include "Assets/Scripts/AView/Boss/SkyLaserScript.h"
#include "Assets/Scripts/AView/Bullet/FallBombScript.h"
#include "engine/math/Quaternion.h"
#include "engine/sdl/Screenshot.h"
#include "tests/game/Boss/SurvivalFixture.h"

namespace {

using namespace Assets::Scripts::AView::Boss;

class SurvivalPictureTest : public SurvivalFixture {
protected:
    std::filesystem::path folder() const {
        const char* kept = std::getenv("RLR_SURVIVAL_SCREENSHOTS");
        return kept != nullptr ? std::filesystem::path(kept) : data.path();
    }
    void picture(const std::string& name) {
        const std::filesystem::path file = folder() / name;
        ASSERT_TRUE(engine::renderSceneToPng(file, 540, 960));
        EXPECT_GT(std::filesystem::file_size(file), 50'000u);
    }
    // The boss to pOffset from the car, turned toward it.
    void besideCar(engine::SceneNode& pBoss, const engine::Vector3& pOffset) {
        pBoss.transform().setPosition(car()->transform().position() + pOffset);
        pBoss.transform().setRotation(engine::Quaternion::lookRotation(-pOffset));
    }
};

TEST_F(SurvivalPictureTest, EachSurvivalBossIsDrawnInAction) {
    {
        SCOPED_TRACE("boost car");
        ASSERT_TRUE(startSurvivalFight(1));
        auto* boost = survivalBoss<BoostCarScript>();
        ASSERT_NE(boost, nullptr);
        quietField();
        // Behind and beside the car as its third dash begins; drawn as it closes in, its trail behind.
        until(14.9);
        besideCar(boost->node(), engine::Vector3(-2.6f, 0.0f, -6.5f));
        until(15.0);
        ASSERT_TRUE(boost->mIsBoostUp);
        until(15.55);
        car()->eatShield();
        picture("survival-stage-1.png");
    }
    {
        SCOPED_TRACE("helicopter");
        ASSERT_TRUE(startSurvivalFight(3));
        quietField();
        until(11.5);
        picture("survival-stage-3.png");
    }
    {
        SCOPED_TRACE("sky laser");
        ASSERT_TRUE(startSurvivalFight(5));
        auto* laser = survivalBoss<SkyLaserScript>();
        ASSERT_NE(laser, nullptr);
        quietField();
        until(11.5);
        besideCar(laser->node(), engine::Vector3(1.5f, 0.0f, 4.0f));
        until(11.6);
        picture("survival-stage-5.png");
    }
    {
        SCOPED_TRACE("bomber");
        ASSERT_TRUE(startSurvivalFight(7));
        auto* bomber = survivalBoss<BomberScript>();
        ASSERT_NE(bomber, nullptr);
        quietField();
        // The second pass, as the bomber comes over the car.
        until(10.0);
        ASSERT_TRUE(bomber->mIsForwardToTarget);
        // Drawn as it crosses the road ahead of the car.
        auto apart = [&] {
            const engine::Vector3 ahead = car()->transform().position() + car()->transform().forward() * 3.0f;
            return engine::Vector3::distance(bomber->transform().position(), ahead);
        };
        for (float last = apart() + 1.0f; bomber->mIsForwardToTarget && apart() < last;) {
            last = apart();
            runtime->step();
        }
        ASSERT_TRUE(bomber->mIsForwardToTarget);
        ASSERT_LT(apart(), 8.0f);
        picture("survival-stage-7.png");
    }
}

}  // namespace
