/*
 * Registers the game's content and assembles its scene from parts. registerContent() runs the
 * registrations and gives the scene manager a callback to build() under kSceneName; loadScene()
 * only asks for that name, so registration has to come first. build() then passes one record of
 * shared nodes through the builders.
 */
#include "Assets/Scenes/GameScene.h"

#include "Assets/Art/GameArt.h"
#include "Assets/Scenes/GameRecording.h"
#include "Assets/Scenes/GameSceneParts.h"
#include "Assets/Scenes/Prefabs/BossPrefabs.h"
#include "Assets/Scenes/Prefabs/CarPrefab.h"
#include "Assets/Scenes/Prefabs/EffectPrefabs.h"
#include "Assets/Scenes/Prefabs/EndingPrefabs.h"
#include "Assets/Scenes/Prefabs/FieldPrefabs.h"
#include "Assets/Scenes/Prefabs/PromptPrefabs.h"
#include "Assets/Scenes/Prefabs/ScenePrefabs.h"
#include "Assets/Scenes/Prefabs/SurvivalBossPrefabs.h"
#include "Assets/Scenes/Prefabs/TextPrefabs.h"
#include "Assets/Scenes/RunStarter.h"
#include "Assets/Scripts/AView/GUI/TextStyleScript.h"
#include "Assets/Scripts/UUtility/Panel/UPanelPrefabs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneNode.h"

void GameScene::registerContent() {
    GameArt::registerAll();
    Assets::Scripts::AView::GUI::TextStyleScript::installStyleHook();
    CarPrefab::registerPrefabs();
    FieldPrefabs::registerPrefabs();
    TextPrefabs::registerPrefabs();
    ScenePrefabs::registerPrefabs();
    BossPrefabs::registerPrefabs();
    PromptPrefabs::registerPrefabs();
    // The library's question panel asks before the menu quits.
    Assets::Scripts::UUtility::Panel::UPanelPrefabs::registerPrefabs();
    EffectPrefabs::registerPrefabs();
    SurvivalBossPrefabs::registerPrefabs();
    EndingPrefabs::registerPrefabs();
    engine::SceneManager::registerScene(kSceneName, [] { build(); });
    GameRecording::install();
}

void GameScene::loadScene() {
    engine::SceneManager::loadScene(kSceneName);
}

void GameScene::build() {
    using namespace GameSceneParts;
    // Lives for this call only and carries nodes from one builder to the next. buildCanvas() sets
    // the canvas under which the controls and the in-game display hang, so it must run before
    // them. buildJoystick() searches the cameras existing at that moment, hence buildCameras()
    // comes earlier.
    Built built;
    buildOutside();
    buildCameras(built);
    buildGround();
    buildCanvas(built);
    buildControls(built);
    buildJoystick(built);
    buildInGameDisplay(built);
    buildScreens(built);
    buildShopScreen(built);
    buildManagers(built);
    buildSpawners();
    buildSceneEffects();
    buildMarkers(built);
    buildShop();
    buildBanner();
    engine::SceneNode::create("RunStarter")->addComponent<RunStarter>();
}
