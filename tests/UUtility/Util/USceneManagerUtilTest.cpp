#include <gtest/gtest.h>

#include "Assets/Scripts/UUtility/Util/USceneManagerUtil.h"
#include "Assets/Scripts/UUtility/Util/USceneUtil.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneNode.h"
#include "tests/UUtility/UtilityRuntimeFixture.h"

namespace Assets::Scripts::UUtility::test {
namespace {

using Util::USceneManagerUtil;
using Util::USceneUtil;

struct Marker : engine::Component {};

class USceneManagerUtilTest : public UtilityRuntimeFixture {
protected:
    static void SetUpTestSuite() {
        engine::SceneManager::registerScene("USceneUtilTest.Game", [] {
            engine::SceneNode* canvas = engine::SceneNode::create("Canvas");
            engine::SceneNode::create("Inner", canvas)->addComponent<Marker>();
            engine::SceneNode::create("Canvas")->addComponent<Marker>();  // a second root of that name
        });
        engine::SceneManager::registerScene("USceneUtilTest.Extra",
                                            [] { engine::SceneNode::create("Canvas"); });
    }
};

TEST_F(USceneManagerUtilTest, RootObjectsOfANamedScene) {
    engine::SceneNode::create("Canvas");
    // The scene of a fresh runtime has no name: nothing is found in it.
    EXPECT_EQ(USceneManagerUtil::getRootSceneNodeFromScene(engine::SceneManager::activeScene(), "Canvas"),
              nullptr);
    EXPECT_EQ(USceneManagerUtil::getRootSceneNodeFromScene(nullptr, "Canvas"), nullptr);

    USceneUtil::loadScene("USceneUtilTest.Game");
    engine::Scene* scene = engine::SceneManager::activeScene();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->name(), "USceneUtilTest.Game");
    ASSERT_EQ(scene->rootCount(), 2u);
    EXPECT_EQ(USceneManagerUtil::getRootSceneNodeFromScene(scene, "Canvas"), scene->root(0));  // the first
    EXPECT_EQ(USceneManagerUtil::getRootSceneNodeFromScene(scene, "Inner"), nullptr);          // not a root
    EXPECT_EQ(USceneManagerUtil::getRootComponentFromScene<Marker>(scene, "Canvas"), nullptr);
    EXPECT_EQ(USceneManagerUtil::getRootComponentFromScene<Marker>(scene, "Missing"), nullptr);
    // By kind alone: the second root carries the first one.
    EXPECT_EQ(USceneManagerUtil::getRootComponentFromScene<Marker>(scene),
              scene->root(1)->getComponent<Marker>());
    EXPECT_EQ(USceneManagerUtil::getRootComponentFromScene<Marker>(nullptr), nullptr);
}

TEST_F(USceneManagerUtilTest, ActiveLastSceneActivatesTheLastLoaded) {
    USceneUtil::loadScene("USceneUtilTest.Game");
    engine::SceneManager::loadScene("USceneUtilTest.Extra", engine::LoadSceneMode::Additive);
    ASSERT_EQ(engine::SceneManager::activeScene()->name(), "USceneUtilTest.Game");
    USceneManagerUtil::activeLastScene();
    const std::size_t count = engine::SceneManager::sceneCount();
    ASSERT_GE(count, 2u);
    EXPECT_EQ(engine::SceneManager::activeScene(), engine::SceneManager::sceneAt(count - 1));
    EXPECT_EQ(engine::SceneManager::activeScene()->name(), "USceneUtilTest.Extra");
}

}  // namespace
}  // namespace Assets::Scripts::UUtility::test
