// The world half of the game scene: cameras, the field, the managers and the spawners.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Art/ArtNames.h"
#include "Assets/GameEngine/ExplosionSpawner.h"
#include "Assets/GameEngine/FollowIcons.h"
#include "Assets/GameEngine/ItemDestroyer.h"
#include "Assets/GameEngine/MarkerOverlayScript.h"
#include "Assets/GameEngine/ObjectTypeSpawn.h"
#include "Assets/GameEngine/SoundsManager.h"
#include "Assets/GameEngine/SpawnInPlaneRadius.h"
#include "Assets/GameEngine/SpawnerManager.h"
#include "Assets/Leaderboard/Leaderboard.h"
#include "Assets/Scenes/GameScene.h"
#include "Assets/Scenes/GameSceneParts.h"
#include "Assets/Scenes/Prefabs/CarPrefab.h"
#include "Assets/Scenes/Prefabs/FieldPrefabs.h"
#include "Assets/Scenes/Prefabs/ScenePrefabs.h"
#include "Assets/Scenes/Prefabs/TextPrefabs.h"
#include "Assets/Scripts/AView/Autoplay/AutoplayBot.h"
#include "Assets/Scripts/AView/Item/PlusPointsSpawnerScript.h"
#include "Assets/Scripts/AView/Item/SceneHelperScript.h"
#include "Assets/Scripts/AView/Review/RunSummaryScript.h"
#include "Assets/Scripts/GameEventsCollection.h"
#include "Assets/Scripts/GridManager.h"
#include "Assets/Scripts/TargetFollow.h"
#include "Assets/Scripts/UUtility/Behaviour/SingletonBehaviourScript.h"
#include "Assets/Scripts/UUtility/Extend_Billbo/S_BillboScript.h"
#include "Assets/Scripts/VeltraBaseProject/BackgroundMusic.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/GUIManager.h"
#include "Assets/Scripts/VeltraBaseProject/PlayerManager.h"
#include "Assets/Scripts/VeltraBaseProject/ScoreHandler.h"
#include "Assets/Scripts/VeltraBaseProject/Timer.h"
#include "Assets/Scripts/VeltraBaseProject/VeltraGameManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneNode.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/picture/Picture.h"
#include "engine/picture/Pictures.h"
#include "engine/render/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sdl/audio/AudioClips.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace GameSceneParts {
namespace {

// Half the height of the visible field in world units: the car is about a tenth of the screen.
constexpr float kViewSize = 8.5f;
// World units one repeat of the ground tile covers: the grid's texture moves 0.2 repeats a
// second against a car driving 5 units a second.
constexpr float kGroundTileUnits = 25.0f;
// The ground node's scale along both axes of its plane. The texture repeat count is derived from
// it, 100 / 25 = 4 each way, so the painted tile keeps its size when this value changes.
constexpr float kGroundUnits = 100.0f;

// The ground tile turned half a turn: the grid's scrolling needs the texture's rows to run against
// the field's forward, and this keeps the tile's painted arrows pointing the way the car drives.
constexpr const char* kFieldTexture = "ThisGame/Ground/Field";

// Turns the picture by reversing the order of its pixels while keeping the four bytes inside each
// pixel in order. A 2 by 2 picture with pixels 0 1 / 2 3 comes out as 3 2 / 1 0. The swaps are
// done in place on the by-value parameter, which is then returned.
Picture halfTurn(Picture picture) {
    std::vector<std::uint8_t>& px = picture.pixels();
    const std::size_t count = px.size() / 4;
    // Stops at the middle: going on to count would swap every pair back again. With an odd count
    // the middle pixel stays where it is, and an empty picture skips the loop.
    for (std::size_t i = 0; i < count / 2; ++i) {
        // The two ranges never overlap, as swap_ranges requires, because i is below count - 1 - i
        // for every i in the loop.
        std::swap_ranges(px.begin() + static_cast<std::ptrdiff_t>(i * 4),
                         px.begin() + static_cast<std::ptrdiff_t>(i * 4 + 4),
                         px.begin() + static_cast<std::ptrdiff_t>((count - 1 - i) * 4));
    }
    return picture;
}

// Takes a view so that callers can pass the string_view path constants as well as the plain C
// strings of the marker templates; the loader gets a string of its own.
std::shared_ptr<const Prefab> prefab(std::string_view path) {
    return Resources::loadPrefab(std::string(path));
}

// Gives each clip a child node with its own source, so that volume and looping are set per sound.
// The node belongs to the tree under parent; the returned pointer is only for wiring and further
// settings.
AudioSource* sound(SceneNode* parent, const std::string& name, const char* clip, float volume = 1.0f) {
    SceneNode* node = SceneNode::create(name, parent);
    auto* source = node->addComponent<AudioSource>();
    source->setClip(AudioClips::load(clip));
    // Nothing is heard when the scene comes up; a source made here stays silent until something
    // plays it.
    source->setPlayOnAwake(false);
    source->setVolume(volume);
    return source;
}

// Sets only what all spawners share. The caller must still fill the prefab list that goes with the
// type (points, police, bonus or GenericObjects), since a spawner returned from here has none
// assigned.
SpawnInPlaneRadius* spawner(SceneNode* parent, const std::string& name, ObjectTypeSpawn type, float every,
                            float offset, float radius) {
    auto* s = SceneNode::create(name, parent)->addComponent<SpawnInPlaneRadius>();
    s->objectTypeSpawn = type;
    s->secondsToSpawn = every;
    s->spawnSecondsOffset = offset;
    s->spawnRadius = radius;
    return s;
}

}  // namespace

// Must run before buildManagers, which reads the TargetFollow component from the camera node
// stored in built.
void buildCameras(Built& built) {
    SceneNode* eye = SceneNode::create("Main Camera");
    eye->setTag(Camera::kMainCameraTag);
    // Straight above the field, screen up along the field's forward (+z).
    eye->transform().setPosition(Vector3(0.0f, 30.0f, 0.0f));
    eye->transform().setRotation(Quaternion::euler(90.0f, 0.0f, 0.0f));
    auto* camera = eye->addComponent<Camera>();
    // Orthographic, so an object's size on screen does not depend on the camera's height. The
    // height matters only for clipping: from y = 30 the ground at -0.05 is 30.05 away, well
    // between the planes at 0.3 and 100.
    camera->setOrthographic(true);
    camera->setOrthographicSize(kViewSize);
    camera->setNearClipPlane(0.3f);
    camera->setFarClipPlane(100.0f);
    camera->setBackgroundColor(Color(0.16f, 0.2f, 0.18f));
    // The layer constants are bit numbers, so each is shifted into a mask before it is taken out
    // of "everything". Without this the main camera would also draw whatever of those two layers
    // came into its view.
    camera->setCullingMask(Camera::kEverything & ~(1u << GameScene::kJoystickLayer) &
                           ~(1u << GameScene::kShopLayer));
    // The car's movement component switches it on once the car may move.
    eye->addComponent<TargetFollow>()->setEnabled(false);
    built.camera = eye;

    // The joystick panel lives far from the field, seen by a camera of its own over the main one.
    SceneNode* panelEye = SceneNode::create("Joystick Camera");
    // This camera keeps its default rotation and looks along +z, so the panel has to stand near x
    // = 1000 with a z above -10 to be in front of it.
    panelEye->transform().setPosition(Vector3(1000.0f, 0.0f, -10.0f));
    auto* panelCamera = panelEye->addComponent<Camera>();
    panelCamera->setOrthographic(true);
    panelCamera->setOrthographicSize(kViewSize);
    panelCamera->setDepth(1.0f);
    // Clears depth but keeps the colours already drawn. A colour clear here would paint over the
    // field the main camera has just rendered.
    panelCamera->setClearFlags(Camera::ClearFlags::Depth);
    // The counterpart of the main camera's mask: this layer is drawn here and left out there, so
    // the panel shows up once.
    panelCamera->setCullingMask(1u << GameScene::kJoystickLayer);
}

void buildGround() {
    // The generator is registered under a global name, so when the scene is built again the first
    // registration stays. The lambda captures nothing and can therefore be called at any later
    // time.
    if (!Pictures::hasGenerator(kFieldTexture)) {
        Pictures::registerGenerator(kFieldTexture,
                                    [] { return halfTurn(Pictures::make(ArtNames::kGroundTile)); });
    }
    // Slightly below y = 0, so that objects placed at field level lie above the ground and not in
    // the same plane.
    SceneNode* ground = SceneNode::create("Grid");
    ground->transform().setPosition(Vector3(0.0f, -0.05f, 0.0f));
    // Flat on the field, facing up, its texture's up along -z so that the grid's scrolling moves
    // the ground against the car's heading.
    ground->transform().setRotation(Quaternion::euler(90.0f, 180.0f, 0.0f));
    // The quad's own x and y are the axes that lie on the field after the rotation, so these two
    // are stretched and z stays 1.
    ground->transform().setLocalScale(Vector3(kGroundUnits, kGroundUnits, 1.0f));
    auto* renderer = ground->addComponent<MeshRenderer>();
    // Far below the orders the car and boss templates use for their sprites, so the ground is
    // painted first, under them.
    renderer->setSortingOrder(-100);
    // The same material is handed to GridManager below, so its scrolling acts on the texture and
    // scale set here.
    const auto material = renderer->material();
    material->setMainTexture(kFieldTexture);
    // 100 / 25 = 4 repeats along each side. At this scale a shift of 0.2 repeats equals 5 world
    // units, which ties the scroll to the car's speed.
    material->setMainTextureScale(Vector2(kGroundUnits / kGroundTileUnits, kGroundUnits / kGroundTileUnits));
    auto* grid = ground->addComponent<GridManager>();
    grid->gridMaterial = material;
}

// Wires the managers to parts built earlier, so it needs a filled Built: the controls, the camera
// and the GUI panels. The camera is dereferenced without a check and must not be null.
void buildManagers(Built& built) {
    SceneNode* managers = SceneNode::create("Managers");
    SceneNode::create("SingletonBehaviour", managers)
        ->addComponent<Assets::Scripts::UUtility::Behaviour::SingletonBehaviourScript>();

    auto* timer = SceneNode::create("Timer", managers)->addComponent<Timer>();
    auto* game = SceneNode::create("GameManager", managers)->addComponent<VeltraGameManager>();
    game->gameWheelControl = built.controls;
    game->timer = timer;
    SceneNode::create("PlayerManager", managers)->addComponent<PlayerManager>()->planeToSpawn =
        prefab(CarPrefab::kPlanePath);
    // The follow component was added switched off in buildCameras; here it only changes hands and
    // stays off.
    SceneNode::create("GameEventsCollection", managers)
        ->addComponent<GameEventsCollection>()
        ->cameraTargetFollow = built.camera->getComponent<TargetFollow>();

    SceneNode::create("ScoreHandler", managers)->addComponent<ScoreHandler>();
    SceneNode::create("RunSummary", managers)
        ->addComponent<Assets::Scripts::AView::Review::RunSummaryScript>();
    // The bot's node exists only when autoplay is on, so an ordinary run carries no trace of it in
    // the tree.
    if (Assets::Scripts::AView::Autoplay::AutoplayBot::isEnabled()) {
        SceneNode::create("Autoplay", managers)
            ->addComponent<Assets::Scripts::AView::Autoplay::AutoplayBot>();
    }
    // Kept across scene loads (each removes a later copy of itself): root nodes of their own.
    SceneNode::create("Leaderboard")->addComponent<Leaderboard>();
    SceneNode::create("ItemDestroyer", managers)->addComponent<ItemDestroyer>();
    SceneNode::create("ExplosionSpawner", managers)->addComponent<ExplosionSpawner>()->explosionEffect =
        prefab(FieldPrefabs::kExplosion);
    SceneNode::create("PlusPointsSpawner", managers)
        ->addComponent<Assets::Scripts::AView::Item::PlusPointsSpawnerScript>()
        ->P_PlusPoints_Prefab = prefab(TextPrefabs::kPlusPointsPath);
    SceneNode::create("SceneHelper", managers)
        ->addComponent<Assets::Scripts::AView::Item::SceneHelperScript>();
    SceneNode::create("Billbo")->addComponent<Assets::Scripts::UUtility::Extend_Billbo::S_BillboScript>();

    // Each effect sits on its own child source, so one sound starting does not cut off another,
    // and the volumes can be balanced one by one.
    SceneNode* soundsNode = SceneNode::create("SoundsManager", managers);
    auto* sounds = soundsNode->addComponent<SoundsManager>();
    sounds->MenuButtonAudioSource = sound(soundsNode, "MenuButton", ArtNames::kSoundMenuButton, 0.8f);
    sounds->Pickup = sound(soundsNode, "Pickup", ArtNames::kSoundShieldPickup);
    sounds->Point = sound(soundsNode, "Point", ArtNames::kSoundCoin, 0.7f);
    sounds->GameOver = sound(soundsNode, "GameOver", ArtNames::kSoundGameOver);

    // A root node, not a child of the managers, so destroying the managers does not take the music
    // with it.
    SceneNode* musicNode = SceneNode::create("BackgroundMusic");
    auto* music = musicNode->addComponent<BackgroundMusic>();
    // The helper has turned play-on-awake off, so the looping track also waits to be started. At
    // 0.55 it is set lower than any of the effects above, which run from 0.7 to 1.
    AudioSource* track = sound(musicNode, "Track", ArtNames::kMusicChase, 0.55f);
    track->setLoop(true);
    music->bgMusicAudiosource = track;

    // The panel pointers are copied as they are at this moment. A panel stored in built after this
    // call would not reach the GUI manager.
    auto* screens = SceneNode::create("GUIManager", managers)->addComponent<GUIManager>();
    screens->inGameGUI = built.inGame;
    screens->gameOverGUI = built.gameOver;
    screens->mainMenuGUI = built.mainMenu;
    screens->LanguageGUI = built.language;
    screens->shopGUI = built.shop;
    screens->pauseGUI = built.pause;
    screens->tutorialGUI = built.tutorial;
    screens->oneMoreChanceGUI = built.oneMoreChance;
    screens->AllClearGUI = built.allClear;
}

void buildSpawners() {
    SceneNode* root = SceneNode::create("Spawners");
    // Created before the manager, which gathers them on its creation.
    SpawnInPlaneRadius* coins = spawner(root, "CoinSpawner", ObjectTypeSpawn::points, 1.5f, 0.0f, 9.0f);
    coins->points = {prefab(FieldPrefabs::kPoint)};
    // The coins are the only spawner here that sets this flag; the others keep its default.
    coins->spawnAtStart = true;
    // The radius of 17 is twice kViewSize, the view's half height, while the other spawners use 9
    // or 10. If the view size changes, these radii have to be looked at again, as none is derived
    // from it.
    SpawnInPlaneRadius* police = spawner(root, "PoliceSpawner", ObjectTypeSpawn::police, 5.0f, 1.0f, 17.0f);
    police->police = {prefab(FieldPrefabs::kPolice)};
    SpawnInPlaneRadius* bonus = spawner(root, "BonusSpawner", ObjectTypeSpawn::bonus, 16.0f, 2.0f, 10.0f);
    bonus->bonus = {prefab(FieldPrefabs::kBonus)};
    // This spawner and the next three share the Generic type, so the type alone does not tell them
    // apart; the manager's named fields below do.
    SpawnInPlaneRadius* ball = spawner(root, "BallSpawner", ObjectTypeSpawn::Generic, 7.0f, 1.0f, 10.0f);
    ball->GenericObjects = {prefab(FieldPrefabs::kBall)};
    SpawnInPlaneRadius* banana = spawner(root, "BananaSpawner", ObjectTypeSpawn::Generic, 9.0f, 3.0f, 10.0f);
    banana->GenericObjects = {prefab(FieldPrefabs::kBanana)};
    SpawnInPlaneRadius* bomb = spawner(root, "BombSpawner", ObjectTypeSpawn::Generic, 11.0f, 4.0f, 10.0f);
    bomb->GenericObjects = {prefab(FieldPrefabs::kBomb)};
    SpawnInPlaneRadius* box = spawner(root, "BoxSpawner", ObjectTypeSpawn::Generic, 6.0f, 2.5f, 10.0f);
    // The one spawner with two templates in its list, so boxes and trash share a single timer.
    box->GenericObjects = {prefab(FieldPrefabs::kBox), prefab(FieldPrefabs::kTrash)};

    // Added last, on the parent of all the spawners. The named fields are assigned after
    // addComponent returns, so code that runs during the manager's creation cannot count on them.
    auto* manager = root->addComponent<SpawnerManager>();
    manager->coinspawner = coins;
    manager->policeSpawner = police;
    manager->bonusspawner = bonus;
    manager->BallSpawner = ball;
    manager->BananaSpawner = banana;
    manager->BombSpawner = bomb;
    manager->BoxSpawner = box;
}

void buildMarkers(const Built& built) {
    SceneNode* root = SceneNode::create("FollowIcons");
    auto* icons = root->addComponent<FollowIcons>();
    // After the markers are placed, their copies over the controls.
    if (SceneNode* layer = built.inGame->findChild("MarkerLayer")) {
        // Without a MarkerLayer in the in-game panel only this overlay is left out; the markers
        // below are still made. The panel itself must exist, as built.inGame is dereferenced to
        // search it.
        root->addComponent<MarkerOverlayScript>()->P_Layer = layer->getComponent<RectTransform>();
    }
    // Each single marker is a pivot of its own from the scene's marker templates.
    auto marker = [root](const char* path) {
        SceneNode* pivot = Object::instantiate(prefab(path), root);
        const std::string_view name(path);
        // Names the copy after the last part of its path, so "A/B/Icon" gives "Icon". A path
        // without a slash is kept whole, because npos + 1 wraps round to 0.
        pivot->setName(std::string(name.substr(name.rfind('/') + 1)));
        // The argument includes inactive children, so a marker whose template starts hidden still
        // yields its renderer.
        return pivot->getComponentInChildren<SpriteRenderer>(true);
    };
    icons->pointIcon = marker(ScenePrefabs::kPointIcon);
    icons->missileIcon = marker(ScenePrefabs::kMissileIcon);
    icons->bonusIcon = marker(ScenePrefabs::kBonusIcon);
    icons->P_BossIcon = marker(ScenePrefabs::kBossIcon);
    // Handed over as a template and not as one placed marker like the four above, so this one has
    // no copy in the tree yet.
    icons->P_PoliceIconPrefab = prefab(ScenePrefabs::kPoliceIcon);
}

}  // namespace GameSceneParts
