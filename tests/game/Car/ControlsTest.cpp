/*
 * Checks the parts around the steering: when the joystick panel shows, how the joystick's knob
 * follows a pointer, how the wheel hint fades, and how the chosen shop vehicle changes the car.
 * Each test adds the nodes it needs to the scene CarFixture has already built, changes a state or
 * sends input, steps the runtime and reads the outcome. Changes of game state and of the vehicle
 * in use are picked up by the components as frames run, so a step has to come between a change and
 * its check.
 */
#include "Assets/GameEngine/Joystick/Controller.h"
#include "Assets/GameEngine/Joystick/RedController.h"
#include "Assets/GameEngine/Joystick/RedControllerContainer.h"
#include "Assets/GameEngine/PlaneProperties.h"
#include "Assets/GameEngine/ShopItemProperties.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/ShopGUI/ShopHandler.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/ShopGUI/ShopItem.h"
#include "Assets/Scripts/WheelHintFadeOutScript.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "tests/game/Car/CarFixture.h"

namespace {

using ControlsTest = CarFixture;

// The joystick belongs to GameState::game alone; the boss fight hides it again, just as the menu
// does.
TEST_F(ControlsTest, TheJoystickPanelIsShownOnlyInNormalPlay) {
    engine::SceneNode* panel = engine::SceneNode::create("JoystickPanel");
    auto* controller = engine::SceneNode::create("Controller")->addComponent<Controller>();
    controller->MainController = panel;
    runtime.step();
    EXPECT_FALSE(panel->activeSelf());  // menu
    manager->gameState = GameState::game;
    runtime.step();
    EXPECT_TRUE(panel->activeSelf());
    manager->gameState = GameState::bossmode;
    runtime.step();
    EXPECT_FALSE(panel->activeSelf());
}

// The base turns toward the pointer and the knob slides along the base's own x axis, no farther
// than maxX. The direction is therefore read from the base and the distance from the knob.
TEST_F(ControlsTest, TheKnobFollowsThePointerWithinItsReach) {
    engine::SceneNode* eye = engine::SceneNode::create("JoystickCamera");
    auto* view = eye->addComponent<engine::Camera>();
    view->setOrthographic(true);
    view->setOrthographicSize(5.0f);
    eye->transform().setPosition({0.0f, 0.0f, -10.0f});
    engine::SceneNode* baseNode = engine::SceneNode::create("Base");
    auto* base = baseNode->addComponent<RedControllerContainer>();
    base->camera = view;
    engine::SceneNode* knobNode = engine::SceneNode::create("Knob", baseNode);
    auto* knob = knobNode->addComponent<RedController>();
    runtime.step();

    // The screen centre is the base; a point 1 unit right of it is within the reach of 1.7.
    const engine::Vector3 near = view->worldToScreenPoint({1.0f, 0.0f, 0.0f});
    // Screen positions come from the camera, so the test keeps working if the view's size or
    // distance changes.
    input->pointerDown(near.x, near.y);
    runtime.step();
    EXPECT_NEAR(knobNode->transform().position().x, 1.0f, 0.02f);
    EXPECT_NEAR(baseNode->transform().eulerAngles().z, 0.0f, 0.5f);

    // 4 units up is beyond the reach, so the knob has to stop at the rim while the base still
    // turns all the way to 90 degrees.
    const engine::Vector3 up = view->worldToScreenPoint({0.0f, 4.0f, 0.0f});
    input->pointerMove(up.x, up.y);
    runtime.step(2);
    EXPECT_NEAR(baseNode->transform().eulerAngles().z, 90.0f, 0.5f);
    // In the turned base the knob's offset is still along local x; in the world the same offset
    // points up, which is why the next check reads y.
    EXPECT_NEAR(knobNode->transform().localPosition().x, knob->maxX, 1e-4f);  // on the rim
    EXPECT_NEAR(knobNode->transform().position().y, knob->maxX, 0.02f);

    input->pointerUp(up.x, up.y);
    runtime.step();
    EXPECT_EQ(knobNode->transform().localPosition(), engine::Vector3::zero());
}

TEST_F(ControlsTest, TheHintFadesOutInSixTenthsOfASecond) {
    engine::SceneNode* hint = engine::SceneNode::create("Hint");
    for (const char* side : {"ImageLeft", "ImageRight"}) {
        engine::SceneNode* n = engine::SceneNode::create(side, hint);
        n->addComponent<engine::Image>();
        engine::SceneNode::create("Text", n)->addComponent<engine::Text>();
        engine::SceneNode::create("Image", n)->addComponent<engine::Image>();
    }
    // Added after the children on purpose: the component has already found all six of them when
    // the next line asks, without a frame in between.
    auto* fade = hint->addComponent<WheelHintFadeOutScript>();
    ASSERT_TRUE(fade->mImageL && fade->mImageR && fade->mChildTextL && fade->mChildTextR &&
                fade->mChildImageL && fade->mChildImageR);
    fade->fadeout();
    // Halfway through the fade, so the text must be neither fully visible nor gone.
    runGame(0.3f);
    EXPECT_GT(fade->mChildTextR->color().a, 0.0f);
    EXPECT_LT(fade->mChildTextR->color().a, 1.0f);
    // 0.65 s in all, just past the end. The alpha must then be exactly 0, not merely small.
    runGame(0.35f);
    // The casts to the common base let images and texts share one list.
    for (engine::Graphic* g : {static_cast<engine::Graphic*>(fade->mImageL.get()),
                               static_cast<engine::Graphic*>(fade->mImageR.get()),
                               static_cast<engine::Graphic*>(fade->mChildTextL.get()),
                               static_cast<engine::Graphic*>(fade->mChildTextR.get()),
                               static_cast<engine::Graphic*>(fade->mChildImageL.get()),
                               static_cast<engine::Graphic*>(fade->mChildImageR.get())}) {
        EXPECT_EQ(g->color().a, 0.0f) << g->node().name();
    }
}

TEST_F(ControlsTest, TheVehicleInUseGivesTheCarItsLookAndHandling) {
    auto* look = car->getComponent<PlaneProperties>();
    ASSERT_NE(look, nullptr);
    auto* shop = engine::SceneNode::create("Shop")->addComponent<ShopHandler>();
    engine::SceneNode* itemNode = engine::SceneNode::create("Taxi");
    auto* itemSprite = itemNode->addComponent<engine::SpriteRenderer>();
    // The sprite has to be in place before ShopItemProperties is added, because that component has
    // taken it over as spriteImage by the time it is checked below, before any frame runs.
    itemSprite->setSprite(
        engine::Sprite::create("ThisGame/Car/Taxi", engine::Rect(0.0f, 0.0f, 96.0f, 160.0f)));
    auto* item = itemNode->addComponent<ShopItem>();
    auto* props = itemNode->addComponent<ShopItemProperties>();
    props->SpeedMultiplier = 1.5f;
    props->steeringPower = 0.8f;
    EXPECT_EQ(props->spriteImage, itemSprite->sprite());
    runtime.step();
    shop->shopItemToUse = item;

    // The car takes speed, steering and picture from the item by itself; the test sets only the
    // shop's item in use. Speed and steering are copied unchanged, so they are compared exactly.
    runtime.step(3);
    EXPECT_EQ(movement->speed, 1.5f);
    EXPECT_EQ(movement->sensivityModifier, 0.8f);
    EXPECT_EQ(look->planeSprite->sprite(), props->spriteImage);
    EXPECT_EQ(look->savedShopItem.get(), props);

    // In the shop the car's own sprite is hidden, and it comes back as soon as the menu state is
    // seen.
    manager->gameState = GameState::shop;
    runtime.step();
    EXPECT_FALSE(look->planeSprite->enabled());
    manager->gameState = GameState::menu;
    runtime.step();
    EXPECT_TRUE(look->planeSprite->enabled());
}

}  // namespace
