#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Assets/GameEngine/FollowIcons.h"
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

constexpr const char* kPoliceIcon = "Test/Managers/PoliceIcon";

std::shared_ptr<engine::Sprite> square() {
    return engine::Sprite::create("", engine::Rect(0.0f, 0.0f, 100.0f, 100.0f), engine::Vector2(0.5f, 0.5f),
                                  100.0f);
}

// A marker: a pivot with the sprite as its child.
engine::SpriteRenderer* marker(const char* spriteName) {
    engine::SceneNode* pivot = engine::SceneNode::create(std::string(spriteName) + "Pivot");
    auto* sprite = engine::SceneNode::create(spriteName, pivot)->addComponent<engine::SpriteRenderer>();
    sprite->setSprite(square());
    return sprite;
}

// A thing on the ground with a sprite in a child.
engine::SceneNode* thing(const engine::Vector3& position) {
    engine::SceneNode* root = engine::SceneNode::create("Thing");
    root->transform().setPosition(position);
    engine::SceneNode* child = engine::SceneNode::create("Sprite", root);
    child->transform().setLocalRotation(engine::Quaternion::euler(90.0f, 0.0f, 0.0f));
    child->addComponent<engine::SpriteRenderer>()->setSprite(square());
    return root;
}

// The top-down camera over the origin, the markers and the game manager in state `game`.
class FollowIconsTest : public ManagersTest {
protected:
    FollowIconsTest() {
        engine::Prefab::registerPrefab(kPoliceIcon, [](engine::SceneNode& root) {
            engine::SceneNode::create("PoliceIconSprite", &root)
                ->addComponent<engine::SpriteRenderer>()
                ->setSprite(square());
        });
        engine::SceneNode* cameraNode = engine::SceneNode::create("Camera");
        cameraNode->setTag(engine::Camera::kMainCameraTag);
        cameraNode->transform().setPosition(engine::Vector3(0.0f, 20.0f, 0.0f));
        cameraNode->transform().setRotation(engine::Quaternion::euler(90.0f, 0.0f, 0.0f));
        mCamera = cameraNode->addComponent<engine::Camera>();
        mCamera->setOrthographicSize(8.0f);

        engine::SceneNode::create("Managers")->addComponent<VeltraGameManager>()->gameState = GameState::game;
        mIcons = engine::SceneNode::create("FollowIcons")->addComponent<FollowIcons>();
        mIcons->pointIcon = marker("PointIconSprite");
        mIcons->missileIcon = marker("MissileIconSprite");
        mIcons->bonusIcon = marker("BonusIconSprite");
        mIcons->P_BossIcon = marker("BossIconSprite");
        mIcons->P_PoliceIconPrefab = engine::Resources::loadPrefab(kPoliceIcon);
        runtime().step(1);
    }

    engine::Vector3 screenPointOfPivot(const engine::SpriteRenderer& icon) const {
        return mCamera->worldToScreenPoint(icon.node().parent()->transform().position());
    }

    engine::Camera* mCamera = nullptr;
    FollowIcons* mIcons = nullptr;
};

TEST_F(FollowIconsTest, AMarkerSitsAtTheScreenEdgeAndPointsAtItsTarget) {
    struct Case {
        engine::Vector3 target;
        float x;  // expected screen point of the pivot
        float y;
        const char* marker;
    };
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    for (const Case& c : {Case{{300.0f, 0.0f, 300.0f}, w - 10.0f, h - 10.0f, "point"},
                          Case{{-300.0f, 0.0f, -300.0f}, 10.0f, 10.0f, "point"},
                          Case{{300.0f, 0.0f, 300.0f}, w - 15.0f, h - 15.0f, "boss"}}) {
        SCOPED_TRACE(c.marker);
        engine::SceneNode* target = thing(c.target);
        auto* sprite = target->getComponentInChildren<engine::SpriteRenderer>();
        const bool boss = std::string(c.marker) == "boss";
        if (boss) {
            mIcons->assignBossBody(sprite);
        } else {
            mIcons->AssignLastPoint(target);
        }
        runtime().step(2);
        engine::SpriteRenderer& icon = boss ? *mIcons->P_BossIcon : *mIcons->pointIcon;
        EXPECT_TRUE(icon.enabled());
        const engine::Vector3 point = screenPointOfPivot(icon);
        EXPECT_NEAR(point.x, c.x, 0.05f);
        EXPECT_NEAR(point.y, c.y, 0.05f);
        const engine::Vector3 toTarget =
            (c.target - icon.node().parent()->transform().position()).normalized();
        EXPECT_GT(engine::Vector3::dot(icon.node().parent()->transform().forward(), toTarget), 0.999f);

        if (boss) {
            mIcons->removeBossBody();
        } else {
            mIcons->RemoveElement(ObjectTypeSpawn::points, target);
        }
        runtime().step(1);
        EXPECT_FALSE(icon.enabled());
        engine::Object::destroy(target);
    }
}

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
    engine::Object::destroy(police[1]);
    runtime().step(2);  // gone at the end of the first frame
    EXPECT_EQ(mIcons->SpawnedPolice.size(), 4u);
    EXPECT_EQ(mIcons->mListPoliceIcon.size(), 5u);
    int shown = 0;
    for (const auto& icon : mIcons->mListPoliceIcon) {
        shown += icon->enabled() ? 1 : 0;
    }
    EXPECT_EQ(shown, 3);
}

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
    mIcons->RemoveElement(ObjectTypeSpawn::Generic, far);
    mIcons->RemoveElement(ObjectTypeSpawn::bonus, far);
    EXPECT_EQ(mIcons->SpawnedPoint.size(), 1u);
    mIcons->RemoveElement(ObjectTypeSpawn::points, far);
    EXPECT_TRUE(mIcons->SpawnedPoint.empty());
}

}  // namespace
}  // namespace managers_test
