// The survival bosses in boss fights started from the menu, on a field where nothing else meets
// the car.
#include <cmath>
#include <set>
#include <vector>

#include "Assets/GameEngine/FollowIcons.h"
#include "Assets/GameEngine/Missile.h"
#include "Assets/Scenes/Prefabs/FieldPrefabs.h"
#include "Assets/Scripts/AView/Boss/BomberScript.h"
#include "Assets/Scripts/AView/Boss/BoostCarScript.h"
#include "Assets/Scripts/AView/Boss/HelicopterScript.h"
#include "Assets/Scripts/AView/Boss/SkyLaserScript.h"
#include "Assets/Scripts/AView/Bullet/FallBombScript.h"
#include "Assets/Scripts/UUtility/UI/USpriteChangeScript.h"
#include "Assets/Scripts/UUtility/UI/USpriteCustomAnimateScript.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/game/Boss/SurvivalFixture.h"

namespace {

using namespace Assets::Scripts::AView::Boss;
using Assets::Scripts::AView::Bullet::FallBombScript;
using engine::Vector3;

// One and a half frames at 60 frames a second, or 0.025 s. An event is noticed only at the end of
// the frame it happens in, so a recorded time can be about a frame late; the half frame absorbs
// rounding.
constexpr double kFrameSlack = 1.5 / 60.0;

// Gives null when the boss has no child named "Sprite", so callers compare or test the result
// instead of reading through it directly.
engine::SpriteRenderer* childSprite(const engine::Component& pBoss) {
    engine::SceneNode* sprite = pBoss.node().findChild("Sprite");
    return sprite != nullptr ? sprite->getComponent<engine::SpriteRenderer>() : nullptr;
}

float groundDistance(const Vector3& a, const Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

TEST_F(SurvivalFixture, TheBoostCarFollowsAtFiveAndAHalfAndDashesStraightEveryFiveSeconds) {
    // With this flag frame() renews the car's shield before each step, so contact with the boss
    // cannot end the run during the 16 s that are watched.
    mIsShielded = true;
    ASSERT_TRUE(startSurvivalFight(1));
    auto* boost = survivalBoss<BoostCarScript>();
    ASSERT_NE(boost, nullptr);
    const Vector3 placed = boost->transform().position();
    until(1.2);
    EXPECT_FALSE(boost->mGameTarget);
    EXPECT_EQ(boost->transform().position(), placed) << "no chase before it takes the car";
    until(1.3);
    ASSERT_EQ(boost->mGameTarget.get(), &car()->node());
    EXPECT_EQ(FollowIcons::instance->mSpriteBoss.get(), childSprite(*boost));

    std::vector<double> dashes;
    Vector3 dashHeading;
    float fastest = 0.0f;
    int followFrames = 0;
    bool wasDashing = false;
    while (bossSeconds() < 16.0) {
        // The position and the gap are read before the step, since the step moves both the boss
        // and the car. The distance moved divided by that frame's time is then the speed of that
        // one frame.
        const Vector3 before = boost->transform().position();
        const float gap = Vector3::distance(before, car()->transform().position());
        frame();
        const float moved = Vector3::distance(boost->transform().position(), before);
        const float dt = engine::Time::deltaTime();
        // The first frame of a dash only records its time and heading. Later frames compare
        // against that heading and feed the top speed, so a turn made as the dash begins is not
        // taken for steering.
        if (boost->mIsBoostUp && !wasDashing) {
            dashes.push_back(bossSeconds());
            dashHeading = boost->transform().forward();
            EXPECT_EQ(*boost->mChild_USpriteCustomAnimateScript->getAnimateType(), "Fast");
        } else if (boost->mIsBoostUp) {
            EXPECT_GT(Vector3::dot(boost->transform().forward(), dashHeading), 0.99999f)
                << "a dash does not steer";
            fastest = std::max(fastest, moved / dt);
        } else if (!wasDashing && gap > 0.2f) {
            // Following speed is checked only with more than 0.2 units to go. A frame at 5.5 units
            // a second covers about 0.09 units, so closer in the boss could arrive and move less
            // than a full step. The frame in which a dash ends is left out too.
            EXPECT_NEAR(moved / dt, BoostCarScript::kFollowSpeed, 1e-2f) << bossSeconds();
            ++followFrames;
        }
        // This stands apart from the chain above because the end of a dash shows only by comparing
        // with the previous frame. dashes.back() is valid here: wasDashing can be true only after
        // a dash was recorded.
        if (!boost->mIsBoostUp && wasDashing) {
            EXPECT_NEAR(bossSeconds() - dashes.back(), BoostCarScript::kDashSeconds, kFrameSlack);
            EXPECT_EQ(*boost->mChild_USpriteCustomAnimateScript->getAnimateType(), "Normal");
        }
        wasDashing = boost->mIsBoostUp;
    }
    ASSERT_EQ(dashes.size(), 3u);
    for (std::size_t i = 0; i < dashes.size(); ++i) {
        EXPECT_NEAR(dashes[i], 5.0 * static_cast<double>(i + 1), kFrameSlack);
    }
    // Asks for more than a second's worth of following frames, so the speed check in the loop
    // cannot pass merely by having been skipped.
    EXPECT_GT(followFrames, 60);
    EXPECT_GT(fastest, BoostCarScript::kDashTopSpeed);
    // The speed may pass the top by what one frame of acceleration adds, and by no more than that
    // plus a small rounding margin.
    EXPECT_LT(fastest, BoostCarScript::kDashTopSpeed + BoostCarScript::kDashAcceleration / 60.0f + 1e-3f);
}

TEST_F(SurvivalFixture, TheBoostCarsDashLeavesATrailOfCopiesThatFadeAfterIt) {
    mIsShielded = true;
    ASSERT_TRUE(startSurvivalFight(1));
    auto* boost = survivalBoss<BoostCarScript>();
    ASSERT_NE(boost, nullptr);
    engine::SceneNode* lines = engine::SceneNode::find("SketchLines");
    ASSERT_NE(lines, nullptr);
    until(4.9);
    EXPECT_EQ(lines->childCount(), 0u) << "no trail while following";
    until(6.0);
    // One second into the dash no copy has reached its 1.15 s of life yet, so the child count
    // equals the number made so far: 9 to 12, or roughly one every tenth of a second.
    const std::size_t copies = lines->childCount();
    EXPECT_GE(copies, 9u);
    EXPECT_LE(copies, 12u);
    until(9.05);
    EXPECT_FALSE(boost->mIsBoostUp);
    until(10.0);
    // Copies live 1.15 s: those of the dash's end remain a moment, then all are gone.
    EXPECT_LE(lines->childCount(), 1u);
}

TEST_F(SurvivalFixture, TheHelicopterHoversOffTheCarAndLaunchesAMissileEveryFiveSeconds) {
    mIsShielded = true;
    ASSERT_TRUE(startSurvivalFight(3));
    auto* helicopter = survivalBoss<HelicopterScript>();
    ASSERT_NE(helicopter, nullptr);
    until(0.95);
    EXPECT_FALSE(helicopter->mGameTarget);
    EXPECT_FALSE(helicopter->mChild_SpriteRenderer->enabled());
    until(1.45);
    ASSERT_EQ(helicopter->mGameTarget.get(), &car()->node());
    EXPECT_FALSE(helicopter->mChild_SpriteRenderer->enabled());
    until(1.55);
    EXPECT_TRUE(helicopter->mChild_SpriteRenderer->enabled());

    // Turns the heading from degrees into a unit vector on the ground: sine gives x and cosine
    // gives z, so 0 would be +z and 90 would be +x.
    const Vector3 heading(std::sin(HelicopterScript::kMissileHeading * 3.14159265f / 180.0f), 0.0f,
                          std::cos(HelicopterScript::kMissileHeading * 3.14159265f / 180.0f));
    std::vector<double> launches;
    // The starting extremes lie far outside the wobble, so the first frame replaces them on x and
    // z. The y values are not checked.
    Vector3 lowest(1e9f, 0.0f, 1e9f);
    Vector3 highest(-1e9f, 0.0f, -1e9f);
    while (bossSeconds() < 16.0) {
        const int before = helicopter->mCListMissile.size();
        // The wobble moves on after the helicopter has taken its place.
        const Vector3 wobble = helicopter->mVectorDiff;
        frame();
        const Vector3 hover = car()->transform().position() + HelicopterScript::kHoverOffset + wobble;
        // The tolerance also fixes the order within a frame. The car drives about 0.08 units per
        // step, so a helicopter placed from the car's previous position would miss the hover point
        // by far more than 0.001.
        ASSERT_LT(Vector3::distance(helicopter->transform().position(), hover), 1e-3f) << bossSeconds();
        lowest = Vector3::min(lowest, helicopter->mVectorDiff);
        highest = Vector3::max(highest, helicopter->mVectorDiff);
        // A longer list means a launch in this frame, and the new missile is the last entry. It is
        // checked at once, before it can fly away from the helicopter.
        if (helicopter->mCListMissile.size() > before) {
            launches.push_back(bossSeconds());
            engine::SceneNode* missile =
                helicopter->mCListMissile[helicopter->mCListMissile.size() - 1].get();
            ASSERT_NE(missile, nullptr);
            ASSERT_NE(missile->getComponent<Missile>(), nullptr);
            EXPECT_LT(Vector3::distance(missile->transform().position(), helicopter->transform().position()),
                      0.2f);
            EXPECT_GT(Vector3::dot(missile->transform().forward(), heading), 0.99f) << "back at the car";
        }
    }
    ASSERT_EQ(launches.size(), 3u);
    for (std::size_t i = 0; i < launches.size(); ++i) {
        EXPECT_NEAR(launches[i], 5.0 * static_cast<double>(i + 1), kFrameSlack);
    }
    // The wobble swings between its start and its end.
    EXPECT_NEAR(lowest.x, -1.0f, 0.05f);
    // Lowest and highest are tracked for each axis on its own, so these checks give the range of
    // x, -1 to 0.5, and of z, -0.5 to 2, without saying which x goes with which z.
    EXPECT_NEAR(highest.x, 0.5f, 0.05f);
    EXPECT_NEAR(lowest.z, -0.5f, 0.05f);
    EXPECT_NEAR(highest.z, 2.0f, 0.05f);
}

TEST_F(SurvivalFixture, TheCountdownsEndExplodesEveryMissileTheHelicopterFired) {
    mIsShielded = true;
    ASSERT_TRUE(startSurvivalFight(3));
    auto* helicopter = survivalBoss<HelicopterScript>();
    ASSERT_NE(helicopter, nullptr);
    // The loop below runs until the boss is destroyed, and this handle then reads false; the plain
    // helicopter pointer must not be used after that.
    engine::Ref<engine::SceneNode> node(&helicopter->node());
    // After the eleventh launch the car is carried far off, so that its missile is still flying
    // when the countdown runs out.
    until(55.2);
    // Launches at 5, 10 and so on up to 55 s make eleven. The size matches the number of launches,
    // so the list keeps its entries for missiles that have already exploded.
    ASSERT_EQ(helicopter->mCListMissile.size(), 11);
    car()->transform().setPosition(car()->transform().position() + Vector3(150.0f, 0.0f, 0.0f));
    // The handles are copied out because the helicopter's own list cannot be read once the
    // helicopter is gone.
    std::vector<engine::Ref<engine::SceneNode>> fired;
    for (int i = 0; i < helicopter->mCListMissile.size(); ++i) {
        fired.push_back(helicopter->mCListMissile[static_cast<std::size_t>(i)]);
    }
    auto flying = [&] {
        return std::count_if(fired.begin(), fired.end(), [](const auto& m) { return bool(m); });
    };
    long before = 0;
    int blasts = 0;
    while (node) {
        // Both counts are overwritten before each step, so when the loop ends they hold the state
        // just before the frame in which the boss died. With one missile still flying then, at
        // least six new explosions are expected.
        before = flying();
        blasts = explosions();
        frame();
    }
    EXPECT_NEAR(bossSeconds(), 60.0, kFrameSlack) << "the countdown of stage 3";
    EXPECT_GE(before, 1) << "the last missile was still flying as the boss died";
    EXPECT_EQ(flying(), 0);
    EXPECT_GE(explosions(), blasts + 5 + before) << "the boss's five blasts and one for each missile";
    EXPECT_TRUE(engine::SceneNode::findObjectsOfType<Missile>().empty());
    EXPECT_EQ(engine::SceneNode::find("SearchlightObject(Clone)"), nullptr) << "its searchlight goes with it";
}

TEST_F(SurvivalFixture, ASkyLaserStartingNearEndsItsRushAtTheFirstCheckGrowsAngryAndAnyContactCalmsIt) {
    ASSERT_TRUE(startSurvivalFight(5));
    auto* laser = survivalBoss<SkyLaserScript>();
    ASSERT_NE(laser, nullptr);
    // Reads the sprite anew on each call, so the checks see the picture shown at that moment.
    // Entry 0 of the list is the calm picture and entry 1 the one for rushing and anger.
    const auto picture = [&] { return laser->mChild_SpriteRenderer->sprite(); };
    const auto& pictures = laser->mChild_USpriteChangeScript->PSprites;
    until(0.95);
    EXPECT_FALSE(laser->mGameTarget);
    until(1.05);
    EXPECT_EQ(laser->mGameTarget.get(), &car()->node());
    EXPECT_EQ(FollowIcons::instance->mSpriteBoss.get(), laser->mChild_SpriteRenderer.get());
    // Set down 8 units behind the car just before it comes out of the sky.
    until(2.9);
    EXPECT_FALSE(laser->mChild_SpriteRenderer->enabled());
    // Eight units is well under the 16-unit limit, so the distance test made between 4.45 and 4.55
    // s has to end the rush.
    laser->transform().setPosition(car()->transform().position() - car()->transform().forward() * 8.0f);
    const Vector3 waiting = laser->transform().position();
    until(2.98);
    EXPECT_EQ(laser->transform().position(), waiting) << "no chase before 3 s";
    until(3.05);
    EXPECT_TRUE(laser->mIsStartTrace);
    EXPECT_TRUE(laser->mChild_SpriteRenderer->enabled());
    until(4.45);
    EXPECT_TRUE(laser->mIsStartBoost);
    until(4.55);
    EXPECT_FALSE(laser->mIsStartBoost) << "within 16 units at the first check";
    EXPECT_LT(laser->mDist, SkyLaserScript::kRushDistance);
    EXPECT_FLOAT_EQ(laser->mSpeed, SkyLaserScript::kCalmSpeed);
    EXPECT_EQ(picture(), pictures[0]);
    until(11.45);
    EXPECT_FLOAT_EQ(laser->mSpeed, SkyLaserScript::kCalmSpeed);
    // The rush ended at about 4.5 s, so seven seconds of calm run out at about 11.5 s. The
    // readings at 11.45 and 11.6 s stand on either side of it.
    until(11.6);
    EXPECT_FLOAT_EQ(laser->mSpeed, SkyLaserScript::kAngrySpeed) << "angry 7 s after the rush";
    EXPECT_EQ(picture(), pictures[1]);

    // Angry, it catches the car: the touch costs a life and calms it.
    const int lives = car()->getLifeCount();
    // The time limit ends the loop if the laser does not reach the car; the calm-speed check after
    // it then fails instead of the test hanging.
    while (laser->mSpeed == SkyLaserScript::kAngrySpeed && bossSeconds() < 15.0) {
        frame();
    }
    EXPECT_FLOAT_EQ(laser->mSpeed, SkyLaserScript::kCalmSpeed);
    EXPECT_EQ(picture(), pictures[0]);
    EXPECT_EQ(car()->getLifeCount(), lives - 1);
    // The touch must also restart the anger timer, otherwise the laser would turn angry again
    // sooner than seven seconds later.
    EXPECT_LT(laser->mAccSeconds_Angry, 0.1f);

    // Angry again 7 s later; a police car driving into it calms it as well.
    const double calmed = bossSeconds();
    until(calmed + 7.05);
    ASSERT_FLOAT_EQ(laser->mSpeed, SkyLaserScript::kAngrySpeed);
    // Quiet frames destroy every police car before they step, so the one placed next would be gone
    // before it could touch the laser.
    mIsQuiet = false;
    // placeAtCar takes an offset from the car, so the difference of the two positions puts the
    // police car right on the laser.
    placeAtCar(FieldPrefabs::kPolice, laser->transform().position() - car()->transform().position());
    frame();
    frame();
    EXPECT_FLOAT_EQ(laser->mSpeed, SkyLaserScript::kCalmSpeed);
    EXPECT_EQ(picture(), pictures[0]);
}

TEST_F(SurvivalFixture, ASkyLaserFarFromTheCarRushesAtFifteen) {
    ASSERT_TRUE(startSurvivalFight(5));
    auto* laser = survivalBoss<SkyLaserScript>();
    ASSERT_NE(laser, nullptr);
    until(2.9);
    // Far enough that a rush cannot bring it within range by the check. Rushing at 15 from 3 s to
    // 4.5 s covers 22.5 units while the car drives on by about 8, which still leaves some 25
    // units, above the limit of 16.
    laser->transform().setPosition(car()->transform().position() - car()->transform().forward() * 40.0f);
    until(4.55);
    EXPECT_TRUE(laser->mIsStartBoost);
    EXPECT_FLOAT_EQ(laser->mSpeed, SkyLaserScript::kRushSpeed);
    EXPECT_EQ(laser->mChild_SpriteRenderer->sprite(), laser->mChild_USpriteChangeScript->PSprites[1]);
    const Vector3 before = laser->transform().position();
    frame();
    EXPECT_NEAR(Vector3::distance(laser->transform().position(), before) / engine::Time::deltaTime(),
                SkyLaserScript::kRushSpeed, 1e-2f);
}

TEST_F(SurvivalFixture, TheBomberFliesAPassEveryFiveSecondsDroppingAboutFifteenPairs) {
    mIsShielded = true;
    ASSERT_TRUE(startSurvivalFight(7));
    auto* bomber = survivalBoss<BomberScript>();
    ASSERT_NE(bomber, nullptr);
    // Bombs told apart by their handles (a new bomb may take a gone one's memory).
    std::set<std::pair<std::uint32_t, std::uint32_t>> seen;
    std::vector<double> drops;
    auto countDrops = [&] {
        for (auto* bomb : engine::SceneNode::findObjectsOfType<FallBombScript>()) {
            // The insertion succeeds only for a handle not met before, so each bomb is counted
            // once, in the first frame it is seen, however long it stays in the scene.
            if (seen.insert({bomb->handle().index, bomb->handle().generation}).second) {
                drops.push_back(bossSeconds());
            }
        }
    };
    until(1.05);
    EXPECT_EQ(bomber->mGameTarget.get(), &car()->node());
    bool wasFlying = false;
    std::vector<double> passes;
    // Stopping at 14.9 s keeps the third pass, due at 15 s, out of the counts, so exactly two
    // passes are expected.
    while (bossSeconds() < 14.9) {
        frame();
        countDrops();
        if (bomber->mIsForwardToTarget && !wasFlying) {
            passes.push_back(bossSeconds());
            // Measured in the first frame of the pass, when the bomber has just been brought near;
            // later in the pass it flies on and the distance no longer stays in this band.
            const Vector3 toCar = car()->transform().position() - bomber->transform().position();
            EXPECT_GE(toCar.magnitude(), BomberScript::kNearest);
            EXPECT_LE(toCar.magnitude(), BomberScript::kFarthest);
            EXPECT_GT(Vector3::dot(bomber->transform().forward(), toCar.normalized()), 0.999f)
                << "facing the car";
            EXPECT_TRUE(bomber->mChild_SpriteRenderer->enabled());
        }
        if (!bomber->mIsForwardToTarget) {
            EXPECT_FALSE(bomber->mChild_SpriteRenderer->enabled());
        }
        wasFlying = bomber->mIsForwardToTarget;
    }
    ASSERT_EQ(passes.size(), 2u);
    for (std::size_t i = 0; i < passes.size(); ++i) {
        EXPECT_NEAR(passes[i], 5.0 * static_cast<double>(i + 1), kFrameSlack);
        const double start = passes[i];
        // A bomb can appear after the pass is over, by up to the longest drop delay, so the window
        // is stretched by that and by the frame slack. The counts are in single bombs: 14 to 16
        // pairs make 28 to 32.
        const double end = start + BomberScript::kPassSeconds + BomberScript::kDropDelayMax + kFrameSlack;
        const auto during =
            std::count_if(drops.begin(), drops.end(), [&](double t) { return t >= start && t <= end; });
        EXPECT_GE(during, 2 * 14);
        EXPECT_LE(during, 2 * 16);
    }
    // Covers the time before the first pass and the gap between the two. Drops after the second
    // window are not judged here.
    const auto outside = std::count_if(drops.begin(), drops.end(), [&](double t) {
        return t < passes[0] ||
               (t > passes[0] + BomberScript::kPassSeconds + BomberScript::kDropDelayMax + kFrameSlack &&
                t < passes[1]);
    });
    EXPECT_EQ(outside, 0) << "no bombs between passes";
}

TEST_F(SurvivalFixture, ABomberBombUnderTheCarHitsItOnlyIfTheCarIsStillThereWhenItArms) {
    ASSERT_TRUE(startSurvivalFight(7));
    auto* bomber = survivalBoss<BomberScript>();
    ASSERT_NE(bomber, nullptr);
    // The car held on a bomb of each pass, to its arming on the first and for 1.5 s on the second.
    auto holdOn = [&](double pFrom, double pHold, double pTo, const Vector3& pAside) {
        // One of the pair dropped first in the pass that begins at pFrom: the bombs already
        // falling when it begins are passed over.
        until(pFrom - 0.05);
        std::set<std::pair<std::uint32_t, std::uint32_t>> older;
        for (auto* bomb : engine::SceneNode::findObjectsOfType<FallBombScript>()) {
            older.insert({bomb->handle().index, bomb->handle().generation});
        }
        engine::Ref<engine::SceneNode> bomb;
        while (!bomb && bossSeconds() < pFrom + 0.5) {
            frame();
            for (auto* candidate : engine::SceneNode::findObjectsOfType<FallBombScript>()) {
                if (older.count({candidate->handle().index, candidate->handle().generation}) == 0) {
                    bomb = &candidate->node();
                    break;
                }
            }
        }
        // This has to be EXPECT: the ASSERT macros return without a value, which a lambda that
        // returns a handle does not allow. The check below then leaves with the empty handle.
        EXPECT_TRUE(bomb);
        if (!bomb) {
            return bomb;
        }
        const double dropped = bossSeconds();
        // The position is copied because the bomb may explode while the loop still needs it.
        const Vector3 at = bomb->transform().position();
        while (bossSeconds() < dropped + pTo) {
            const Vector3 carAt = bossSeconds() < dropped + pHold ? at : at + pAside;
            // Set again before each frame, since the car would otherwise drive off the bomb by
            // itself. Its own height is kept.
            car()->transform().setPosition(Vector3(carAt.x, car()->transform().position().y, carAt.z));
            frame();
        }
        return bomb;
    };
    const int lives = car()->getLifeCount();
    // Held on it until just after it arms, then on a bomb of the next pass for 1.5 s only.
    engine::Ref<engine::SceneNode> armed = holdOn(5.0, 2.75, 2.75, Vector3::zero());
    // Here the hold and the end were both 2.75 s, so the aside offset went unused and the car
    // stayed on the bomb past its arming.
    EXPECT_FALSE(armed) << "armed with the car on it, it explodes";
    EXPECT_EQ(car()->getLifeCount(), lives - 1);
    const Vector3 aside = bomber->transform().right() * 6.0f;
    // The car leaves at 1.5 s, well before the arming, and the bomb is watched to 3.2 s. The
    // further 0.3 s below passes the 3.4 s at which it explodes by itself.
    engine::Ref<engine::SceneNode> left = holdOn(10.0, 1.5, 3.2, aside);
    EXPECT_TRUE(left) << "the car left before it armed";
    EXPECT_EQ(car()->getLifeCount(), lives - 1);
    until(bossSeconds() + 0.3);
    EXPECT_FALSE(left) << "it explodes by itself at 3.4 s";
    EXPECT_EQ(car()->getLifeCount(), lives - 1);
}

// The bomber brought near with steps that would never end, or none at all, still stops 23 to 24
// units from the car in space, or 23.5 along the ground when the car is out of reach in height.
TEST_F(SurvivalFixture, TheBomberIsBroughtNearInBoundedStepsWhateverTheStepOrTheHeight) {
    startQuietRun();
    struct Case {
        const char* name;
        Vector3 from;
        float frameSeconds;
        float expectedGround;  // 0: anywhere in the band in space
    };
    // The near case starts 5 units away (3 and 4 along the axes), so the bomber has to be moved
    // outward. At 23.2 units up it fits the band only within about 6.1 units along the ground, as
    // 24² - 23.2² is 37.76. At 30 units below, no spot is within 24, so the ground distance of
    // 23.5 applies.
    const Case cases[] = {
        {"far, frame steps", Vector3(0.0f, 0.0f, -60.0f), 1.0f / 60.0f, 0.0f},
        {"near, frame steps", Vector3(-3.0f, 0.0f, -4.0f), 1.0f / 60.0f, 0.0f},
        {"no step", Vector3(30.0f, 0.0f, -40.0f), 0.0f, 23.5f},
        {"steps longer than the band", Vector3(0.0f, 0.0f, -60.0f), 0.5f, 23.5f},
        {"high above", Vector3(0.0f, 23.2f, -60.0f), 1.0f / 60.0f, 0.0f},
        {"out of reach in height", Vector3(0.0f, -30.0f, -60.0f), 1.0f / 60.0f, 23.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* bomber = placeBoss<BomberScript>(7, c.from);
        ASSERT_NE(bomber, nullptr);
        // The bomber takes its target at about one second, and bringNear is tried only once it has
        // one. The car has driven on meanwhile, so the starting offset is set again from its
        // present position.
        seconds(1.1);
        ASSERT_TRUE(bomber->mGameTarget);
        bomber->transform().setPosition(car()->transform().position() + c.from);
        const Vector3 target = car()->transform().position();
        // The height difference is left out so that the bomber faces the car levelly and its
        // heading has no climb or dive in it.
        bomber->transform().setRotation(engine::Quaternion::lookRotation(Vector3(
            target.x - bomber->transform().position().x, 0.0f, target.z - bomber->transform().position().z)));
        bomber->bringNear(c.frameSeconds);
        const Vector3 at = bomber->transform().position();
        EXPECT_FLOAT_EQ(at.y, target.y + c.from.y) << "its height stays";
        if (c.expectedGround > 0.0f) {
            EXPECT_NEAR(groundDistance(at, target), c.expectedGround, 1e-3f);
        } else {
            EXPECT_GE(Vector3::distance(at, target), BomberScript::kNearest - 1e-3f);
            EXPECT_LE(Vector3::distance(at, target), BomberScript::kFarthest + 1e-3f);
        }
        const Vector3 toCar = target - at;
        // The direction is flattened before the comparison. In the case 30 units below, the line
        // to the car is steep and a level bomber would fail against it.
        EXPECT_GT(Vector3::dot(bomber->transform().forward(), Vector3(toCar.x, 0.0f, toCar.z).normalized()),
                  0.999f);
        engine::Object::destroy(&bomber->node());
        runtime->step();
    }
}

// Each boss without a target, once the car is gone, skips the steps that need one.
TEST_F(SurvivalFixture, ABossWhoseCarIsGoneStaysWhereItIs) {
    for (int stage : {1, 3, 5, 7}) {
        SCOPED_TRACE(stage);
        ASSERT_TRUE(startSurvivalFight(stage));
        BaseBossScript* fighting = boss();
        ASSERT_NE(fighting, nullptr);
        engine::Ref<engine::SceneNode> node(&fighting->node());
        // Four hits end the run.
        until(3.5);
        // The run may end before the fourth hit, since a boss's own contact can cost a life as
        // well, so the car is tested before each hit.
        for (int hit = 0; hit < 4 && car() != nullptr; ++hit) {
            car()->HitBySomething();
            until(bossSeconds() + 3.1);
        }
        until(bossSeconds() + 1.0);
        ASSERT_EQ(car(), nullptr);
        ASSERT_TRUE(node);
        auto* boost = node->getComponent<BoostCarScript>();
        // A dash or a pass begun while the car was there is allowed to finish first, so the watch
        // starts from a boss that has no move in progress.
        while (boost != nullptr && boost->mIsBoostUp) {
            frame();
        }
        auto* bomber = node->getComponent<BomberScript>();
        while (bomber != nullptr && bomber->mIsForwardToTarget) {
            frame();
        }
        const Vector3 still = node->transform().position();
        const double from = bossSeconds();
        // Six seconds is longer than the five-second rhythm of dashes, launches and passes, so a
        // new one would fall inside the watch.
        while (bossSeconds() < from + 6.0) {
            const Vector3 before = node->transform().position();
            frame();
            if (boost != nullptr) {
                EXPECT_FALSE(boost->mIsBoostUp) << "no dash without a target";
            }
            // A jump to a place near the car would show here as a step much longer than the
            // bomber's speed times the frame time.
            if (bomber != nullptr && bomber->mIsForwardToTarget) {
                // A pass goes on from where the bomber is: it is not brought anywhere.
                EXPECT_NEAR(Vector3::distance(node->transform().position(), before),
                            bomber->mSpeed * engine::Time::deltaTime(), 1e-3f);
            }
        }
        // The bomber is left out because its passes carry on without a target; the other three
        // must end exactly where they stood.
        if (bomber == nullptr) {
            EXPECT_EQ(node->transform().position(), still);
        }
        relaunch();
    }
}

}  // namespace
