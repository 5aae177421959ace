/*
 * Checks the screen-edge markers that point at things outside the camera's view. The fixture
 * builds a top-down camera, a game manager in normal play and a FollowIcons filled with the
 * markers of the scene's templates. A test hands targets to the Assign calls, steps the runtime,
 * and then reads whether a marker is enabled and where its pivot stands. Markers are brought up to
 * date by frames, so a step has to come between a change and a check of the markers, while the
 * target lists themselves can be read at once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Assets/GameEngine/FollowIcons.h"
#include "Assets/Scenes/Prefabs/ScenePrefabs.h"
#include "ManagersFixture.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace managers_test {
namespace {

std::shared_ptr<engine::Sprite> square() {
    return engine::Sprite::create("", engine::Rect(0.0f, 0.0f, 100.0f, 100.0f), engine::Vector2(0.5f, 0.5f),
                                  100.0f);
}

// A single marker as the scene makes it: from the scene's own template.
engine::SpriteRenderer* marker(const char* path) {
    // The template's root serves as the pivot that gets moved, and the sprite sits below it. The
    // renderer is returned because FollowIcons is given renderers; the tests get back to the pivot
    // through the sprite's parent.
    engine::SceneNode* pivot = engine::Object::instantiate(engine::Resources::loadPrefab(path));
    return pivot->getComponentInChildren<engine::SpriteRenderer>();
}

// A thing on the ground with a sprite in a child.
engine::SceneNode* thing(const engine::Vector3& position) {
    engine::SceneNode* root = engine::SceneNode::create("Thing");
    root->transform().setPosition(position);
    engine::SceneNode* child = engine::SceneNode::create("Sprite", root);
    // A quarter turn about x lays the sprite flat on the ground, so the camera looking straight
    // down sees its face and not its edge.
    child->transform().setLocalRotation(engine::Quaternion::euler(90.0f, 0.0f, 0.0f));
    child->addComponent<engine::SpriteRenderer>()->setSprite(square());
    return root;
}

// The top-down camera over the origin, the markers and the game manager in state `game`.
class FollowIconsTest : public ManagersTest {
protected:
    FollowIconsTest() {
        // Has to run before the loadPrefab calls below, which look the templates up by path.
        ScenePrefabs::registerPrefabs();
        engine::SceneNode* cameraNode = engine::SceneNode::create("Camera");
        cameraNode->setTag(engine::Camera::kMainCameraTag);
        cameraNode->transform().setPosition(engine::Vector3(0.0f, 20.0f, 0.0f));
        // Pitched by 90 degrees from 20 units up, the camera looks straight down on the ground
        // plane.
        cameraNode->transform().setRotation(engine::Quaternion::euler(90.0f, 0.0f, 0.0f));
        mCamera = cameraNode->addComponent<engine::Camera>();
        // The view is small beside the distances used below: a target at (1, 1) lies inside it,
        // targets 100 units or more away lie outside.
        mCamera->setOrthographicSize(8.0f);

        // The state is set before the first frame, so FollowIcons never runs a frame in another
        // state than normal play.
        engine::SceneNode::create("Managers")->addComponent<VeltraGameManager>()->gameState = GameState::game;
        mIcons = engine::SceneNode::create("FollowIcons")->addComponent<FollowIcons>();
        mIcons->pointIcon = marker(ScenePrefabs::kPointIcon);
        mIcons->missileIcon = marker(ScenePrefabs::kMissileIcon);
        mIcons->bonusIcon = marker(ScenePrefabs::kBonusIcon);
        mIcons->P_BossIcon = marker(ScenePrefabs::kBossIcon);
        // Police get a template and not a finished marker, since their number is open: one marker
        // is made for each car.
        mIcons->P_PoliceIconPrefab = engine::Resources::loadPrefab(ScenePrefabs::kPoliceIcon);
        // One frame with every field filled and no target yet, so each test starts from the same
        // settled state.
        runtime().step(1);
    }

    // Measures the pivot and not the sprite, because the pivot is what is placed at the edge. The
    // marker must have a parent; callers check that first.
    engine::Vector3 screenPointOfPivot(const engine::SpriteRenderer& icon) const {
        return mCamera->worldToScreenPoint(icon.node().parent()->transform().position());
    }

    engine::Camera* mCamera = nullptr;
    FollowIcons* mIcons = nullptr;
};

TEST_F(FollowIconsTest, EachMarkerSitsAtTheScreenEdgeAndPointsAtItsTarget) {
    // Read from the running screen, so the expected points hold at whatever resolution the
    // headless runtime uses.
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // All at once, each toward its own corner or edge: every marker moves a pivot of its own.
    engine::SceneNode* point = thing({300.0f, 0.0f, 300.0f});
    engine::SceneNode* missile = thing({-300.0f, 0.0f, -300.0f});
    engine::SceneNode* bonus = thing({300.0f, 0.0f, -300.0f});
    engine::SceneNode* boss = thing({-300.0f, 0.0f, 300.0f});
    // Straight below the view's centre: x stays in the middle at w / 2 and only y is held at the
    // edge.
    engine::SceneNode* police = thing({0.0f, 0.0f, -300.0f});
    mIcons->AssignLastPoint(point);
    mIcons->AssignLastMissile(missile);
    mIcons->AssignLastBonus(bonus);
    // The boss is followed through its sprite renderer, the other kinds through their node.
    mIcons->assignBossBody(boss->getComponentInChildren<engine::SpriteRenderer>());
    mIcons->AssignLastPolice(police);
    runtime().step(2);
    // Stops the test here if no marker was made, as the table below reads element 0.
    ASSERT_EQ(mIcons->mListPoliceIcon.size(), 1u);

    struct Case {
        const char* name;
        engine::SpriteRenderer* icon;
        engine::SceneNode* target;
        float x;  // expected screen point of the pivot
        float y;
    };
    // World x runs to the right of the screen and z up it, so a target at (300, 300) belongs to
    // the top right corner. The pivot stops 10 pixels short of the edge, the boss's 15. On a
    // screen 800 by 600 that would be (790, 590) for the point and (15, 585) for the boss.
    const Case cases[] = {
        {"point", mIcons->pointIcon.get(), point, w - 10.0f, h - 10.0f},
        {"missile", mIcons->missileIcon.get(), missile, 10.0f, 10.0f},
        {"bonus", mIcons->bonusIcon.get(), bonus, w - 10.0f, 10.0f},
        {"boss", mIcons->P_BossIcon.get(), boss, 15.0f, h - 15.0f},
        {"police", mIcons->mListPoliceIcon[0].get(), police, w * 0.5f, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.icon, nullptr);
        EXPECT_TRUE(c.icon->enabled());
        ASSERT_NE(c.icon->node().parent(), nullptr) << "a marker sprite needs a pivot to move";
        const engine::Vector3 at = screenPointOfPivot(*c.icon);
        EXPECT_NEAR(at.x, c.x, 0.05f);
        EXPECT_NEAR(at.y, c.y, 0.05f);
        // Both vectors have length 1, so the dot product is the cosine of the angle between them;
        // above 0.999 means less than about 2.6 degrees off.
        const engine::Vector3 toTarget =
            (c.target->transform().position() - c.icon->node().parent()->transform().position()).normalized();
        EXPECT_GT(engine::Vector3::dot(c.icon->node().parent()->transform().forward(), toTarget), 0.999f);
        // The arrow, drawn up its picture, lies flat and points the pivot's way.
        EXPECT_GT(engine::Vector3::dot(c.icon->transform().up(), toTarget), 0.999f);
    }

    // The boss has a removal call of its own, the other kinds share RemoveElement. The missile
    // stays assigned and shows that removing one kind leaves the others alone.
    mIcons->removeBossBody();
    mIcons->RemoveElement(ObjectTypeSpawn::points, point);
    runtime().step(1);
    EXPECT_FALSE(mIcons->P_BossIcon->enabled());
    EXPECT_FALSE(mIcons->pointIcon->enabled());
    EXPECT_TRUE(mIcons->missileIcon->enabled());
}

// The target at (1, 1) is within the camera's view, so there is nothing to point at and the marker
// must be off although a target is assigned.
TEST_F(FollowIconsTest, AVisibleTargetHidesItsMarker) {
    mIcons->AssignLastBonus(thing(engine::Vector3(1.0f, 0.0f, 1.0f)));
    runtime().step(2);
    EXPECT_FALSE(mIcons->bonusIcon->enabled());
}

TEST_F(FollowIconsTest, PoliceMarkersAreMadeAsNeeded) {
    std::vector<engine::SceneNode*> police;
    for (int i = 0; i < 3; ++i) {
        police.push_back(thing(engine::Vector3(100.0f + i, 0.0f, 0.0f)));
        mIcons->AssignLastPolice(police.back());
    }
    runtime().step(1);
    ASSERT_EQ(mIcons->mListPoliceIcon.size(), 3u);
    // Two more cars after three markers exist: the list has to grow from 3 to 5, one marker for
    // each car.
    for (int i = 0; i < 2; ++i) {
        police.push_back(thing(engine::Vector3(0.0f, 0.0f, -100.0f - i)));
        mIcons->AssignLastPolice(police.back());
    }
    runtime().step(1);
    ASSERT_EQ(mIcons->mListPoliceIcon.size(), 5u);
    for (const auto& icon : mIcons->mListPoliceIcon) {
        EXPECT_TRUE(icon->enabled());
    }

    // A car that went away leaves its marker hidden; markers are kept.
    mIcons->RemoveElement(ObjectTypeSpawn::police, police[0]);
    // Unlike police[0], this car is destroyed without telling FollowIcons, which has to notice by
    // itself that the target is gone.
    engine::Object::destroy(police[1]);
    runtime().step(2);  // gone at the end of the first frame
    // Only the car removed by call leaves the list, 5 - 1 = 4. The destroyed one keeps its entry,
    // so code that walks SpawnedPolice must expect dead targets.
    EXPECT_EQ(mIcons->SpawnedPolice.size(), 4u);
    EXPECT_EQ(mIcons->mListPoliceIcon.size(), 5u);
    int shown = 0;
    for (const auto& icon : mIcons->mListPoliceIcon) {
        shown += icon->enabled() ? 1 : 0;
    }
    // Five markers less the removed car's and the destroyed car's leave three showing.
    EXPECT_EQ(shown, 3);
}

// One far target serves all kinds, so being in view can't be what hides a marker; only the game
// state differs from the tests above.
TEST_F(FollowIconsTest, OutsideNormalPlayOnlyPoliceAndBossMarkersShow) {
    engine::SceneNode* far = thing(engine::Vector3(0.0f, 0.0f, 200.0f));
    mIcons->AssignLastPoint(far);
    mIcons->AssignLastMissile(far);
    mIcons->AssignLastPolice(far);
    mIcons->assignBossBody(far->getComponentInChildren<engine::SpriteRenderer>());
    VeltraGameManager::instance->gameState = GameState::bossmode;
    runtime().step(2);
    EXPECT_FALSE(mIcons->pointIcon->enabled());
    EXPECT_FALSE(mIcons->missileIcon->enabled());
    EXPECT_TRUE(mIcons->P_BossIcon->enabled());
    ASSERT_EQ(mIcons->mListPoliceIcon.size(), 1u);
    EXPECT_TRUE(mIcons->mListPoliceIcon[0]->enabled());
}

TEST_F(FollowIconsTest, RemovingAnUnknownKindChangesNothing) {
    engine::SceneNode* far = thing(engine::Vector3(0.0f, 0.0f, 200.0f));
    mIcons->AssignLastPoint(far);
    // RemoveElement picks the list by the kind passed in, not by searching for the node. `far` is
    // listed under points only, so neither Generic nor bonus may touch it. No frame is needed, as
    // the lists change within the call.
    mIcons->RemoveElement(ObjectTypeSpawn::Generic, far);
    mIcons->RemoveElement(ObjectTypeSpawn::bonus, far);
    EXPECT_EQ(mIcons->SpawnedPoint.size(), 1u);
    mIcons->RemoveElement(ObjectTypeSpawn::points, far);
    EXPECT_TRUE(mIcons->SpawnedPoint.empty());
}

}  // namespace
}  // namespace managers_test
