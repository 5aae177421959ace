/*
 * Checks finding root nodes and components in a given scene, making the last loaded scene active,
 * and switching off click handling in the scenes beneath it. The scenes are registered once for
 * the suite as builder functions, and each test loads the ones it needs by name. Load order
 * matters throughout: the last scene in the manager's list is the one that is activated or keeps
 * its raycaster. The click test also sends scripted pointer input through the runtime, to show
 * that the disabled raycaster really changes who is clicked.
 */
#include <gtest/gtest.h>

#include "Assets/Scripts/UUtility/Util/USceneManagerUtil.h"
#include "Assets/Scripts/UUtility/Util/USceneUtil.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneNode.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/UUtility/Util/Marker.h"
#include "tests/UUtility/UtilityRuntimeFixture.h"

namespace Assets::Scripts::UUtility::test {
namespace {

using Util::USceneManagerUtil;
using Util::USceneUtil;

// A root "Canvas" (scale 1 on the headless 540 x 960 screen) with a hit-tester and a button
// "Button" over the middle of the screen.
void buildCanvasWithButton(int pSortingOrder) {
    // Without the raycaster added below, the button could not take clicks. The name must stay
    // "Canvas", because the tests and the helper under test reach the raycaster through a root of
    // that name.
    engine::SceneNode* canvas = engine::SceneNode::create("Canvas");
    canvas->addComponent<engine::RectTransform>();
    // Decides which canvas gets a click where two overlap: the higher order is hit first.
    canvas->addComponent<engine::Canvas>()->setSortingOrder(pSortingOrder);
    canvas->addComponent<engine::CanvasScaler>()->setReferenceResolution({540.0f, 960.0f});
    canvas->addComponent<engine::GraphicRaycaster>();
    engine::SceneNode* button = engine::SceneNode::create("Button", canvas);
    auto* rect = button->addComponent<engine::RectTransform>();
    // Both anchors sit in the lower left corner, so the anchored position is counted in pixels
    // from there. At (270, 480) with a size of 200 x 100 the button spans x 170 to 370 and y 430
    // to 530.
    rect->setAnchorMin({0.0f, 0.0f});
    rect->setAnchorMax({0.0f, 0.0f});
    rect->setSizeDelta({200.0f, 100.0f});
    rect->setAnchoredPosition({270.0f, 480.0f});
    button->addComponent<engine::Image>();
    button->addComponent<engine::Button>();
}

class USceneManagerUtilTest : public UtilityRuntimeFixture {
protected:
    // Runs once before the first test of the suite. Registering only stores the builders; the
    // nodes are created when a scene is loaded.
    static void SetUpTestSuite() {
        engine::SceneManager::registerScene("USceneUtilTest.Game", [] {
            engine::SceneNode* canvas = engine::SceneNode::create("Canvas");
            engine::SceneNode::create("Inner", canvas)->addComponent<Marker>();
            // Has the Marker that the first Canvas lacks, so a lookup by name and a lookup by
            // component alone give different answers.
            engine::SceneNode::create("Canvas")->addComponent<Marker>();  // a second root of that name
        });
        engine::SceneManager::registerScene("USceneUtilTest.Extra",
                                            [] { engine::SceneNode::create("Canvas"); });
        // The menu's canvas lies above the pop-up's, so it takes the click while it can.
        engine::SceneManager::registerScene("USceneUtilTest.Menu", [] {
            buildCanvasWithButton(1);
            // The pop-up scene has no event system of its own and relies on the menu being loaded
            // with it.
            engine::SceneNode::create("EventSystem")->addComponent<engine::EventSystem>();
        });
        engine::SceneManager::registerScene("USceneUtilTest.Popup", [] { buildCanvasWithButton(0); });
    }

    // The clicks counted on the button of the scene's root "Canvas".
    static void countClicks(engine::Scene* pScene, int& pClicks) {
        // A failed ASSERT leaves only this helper, not the test that called it.
        engine::SceneNode* canvas = USceneManagerUtil::getRootSceneNodeFromScene(pScene, "Canvas");
        ASSERT_NE(canvas, nullptr);
        // The counter is captured by reference and must outlive every click sent to the button.
        canvas->findChild("Button")->getComponent<engine::Button>()->onClick().add([&pClicks] { ++pClicks; });
    }
    void clickMiddle() {
        // Press and release each get a step of their own, so the runtime sees them in separate
        // frames. The point is the centre of both buttons.
        engine::Input::script()->pointerDown(270.0f, 480.0f);
        mRuntime.step(1);
        engine::Input::script()->pointerUp(270.0f, 480.0f);
        mRuntime.step(1);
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
    // Both roots must be there before they are indexed below.
    ASSERT_EQ(scene->rootCount(), 2u);
    EXPECT_EQ(USceneManagerUtil::getRootSceneNodeFromScene(scene, "Canvas"), scene->root(0));  // the first
    EXPECT_EQ(USceneManagerUtil::getRootSceneNodeFromScene(scene, "Inner"), nullptr);          // not a root
    // The first root of that name has no Marker, and the search does not go on to the second,
    // which has one.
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
    // Loading additively leaves the first scene active, so the change seen below can only come
    // from activeLastScene.
    ASSERT_EQ(engine::SceneManager::activeScene()->name(), "USceneUtilTest.Game");
    USceneManagerUtil::activeLastScene();
    const std::size_t count = engine::SceneManager::sceneCount();
    // Also keeps count - 1 from wrapping around, as the count is unsigned.
    ASSERT_GE(count, 2u);
    EXPECT_EQ(engine::SceneManager::activeScene(), engine::SceneManager::sceneAt(count - 1));
    EXPECT_EQ(engine::SceneManager::activeScene()->name(), "USceneUtilTest.Extra");
}

TEST_F(USceneManagerUtilTest, RaycastersOfAllButTheLastSceneStopTakingClicks) {
    // Between them a scene whose "Canvas" has no hit-tester: passed over.
    USceneUtil::loadScene("USceneUtilTest.Menu");
    engine::SceneManager::loadScene("USceneUtilTest.Extra", engine::LoadSceneMode::Additive);
    engine::SceneManager::loadScene("USceneUtilTest.Popup", engine::LoadSceneMode::Additive);
    engine::Scene* menu = engine::SceneManager::sceneByName("USceneUtilTest.Menu");
    engine::Scene* popup = engine::SceneManager::sceneByName("USceneUtilTest.Popup");
    // The test rests on the pop-up being last in the list, since that is the scene spared below.
    ASSERT_EQ(engine::SceneManager::sceneAt(engine::SceneManager::sceneCount() - 1), popup);
    int menuClicks = 0;
    int popupClicks = 0;
    countClicks(menu, menuClicks);
    countClicks(popup, popupClicks);
    mRuntime.step(1);
    // A control click first: the menu's order of 1 beats the pop-up's 0, so the menu's button
    // takes it and the pop-up's gets nothing.
    clickMiddle();
    ASSERT_EQ(menuClicks, 1);
    ASSERT_EQ(popupClicks, 0);

    USceneManagerUtil::raycasterDisableAll_ExceptLastScene();
    EXPECT_FALSE(
        USceneManagerUtil::getRootComponentFromScene<engine::GraphicRaycaster>(menu, "Canvas")->enabled());
    EXPECT_TRUE(
        USceneManagerUtil::getRootComponentFromScene<engine::GraphicRaycaster>(popup, "Canvas")->enabled());
    // The same click again: with the menu's raycaster off it reaches the pop-up's button
    // underneath, and the menu's count stays at 1.
    clickMiddle();
    EXPECT_EQ(menuClicks, 1);
    EXPECT_EQ(popupClicks, 1);
}

TEST_F(USceneManagerUtilTest, RaycasterDisableWithOneSceneChangesNothing) {
    USceneUtil::loadScene("USceneUtilTest.Menu");
    // A lone scene is also the last one, so its raycaster must stay on and the menu stays usable.
    USceneManagerUtil::raycasterDisableAll_ExceptLastScene();
    EXPECT_TRUE(USceneManagerUtil::getRootComponentFromScene<engine::GraphicRaycaster>(
                    engine::SceneManager::activeScene(), "Canvas")
                    ->enabled());
}

}  // namespace
}  // namespace Assets::Scripts::UUtility::test
