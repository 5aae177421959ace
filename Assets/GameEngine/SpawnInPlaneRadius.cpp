/*
 * Spawns objects around the player's car and keeps track of them for later removal. A periodic
 * routine starts a separate SpawnItem routine for each spawn, which waits for a run and an offset
 * before spawnNow picks a template and a place. Police cars go into one list and everything else
 * into another, because clearing explodes the former and destroys the latter. PoliceScript takes
 * its car out of the police list when it is wrecked.
 */
#include "Assets/GameEngine/SpawnInPlaneRadius.h"

#include <cmath>
#include <numbers>

#include "Assets/GameEngine/CarMovementManager.h"
#include "Assets/GameEngine/FieldSoundUtil.h"
#include "Assets/GameEngine/FollowIcons.h"
#include "Assets/GameEngine/PoliceScript.h"
#include "Assets/Scripts/CUtility/Util/CRandomUtil.h"
#include "Assets/Scripts/VeltraBaseProject/VeltraGameManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/EndOfFrame.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneNode.h"
#include "engine/core/WaitSeconds.h"
#include "engine/core/WaitUntil.h"
#include "engine/math/Quaternion.h"

using Assets::Scripts::CUtility::Util::CRandomUtil;

namespace {

// Without a game manager there is no run, so a waiting SpawnItem keeps waiting.
bool isInRun() {
    VeltraGameManager* manager = VeltraGameManager::instance.get();
    if (manager == nullptr) {
        return false;
    }
    return manager->gameState == GameState::game || manager->gameState == GameState::bossmode;
}

// A random point on the unit sphere, flattened to the ground and normalised; zero when too short.
engine::Vector3 randomGroundDirection() {
    const float z = CRandomUtil::getFloat(-1.0f, 1.0f);
    const float phi = CRandomUtil::getFloat(0.0f, 2.0f * std::numbers::pi_v<float>);
    // The max keeps rounding from passing a negative number to the square root. With z = 0.6 and
    // phi = 0, r is 0.8 and the point (0.8, 0.6, 0) becomes the direction (1, 0, 0).
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    engine::Vector3 direction(r * std::cos(phi), z, r * std::sin(phi));
    direction.y = 0.0f;
    if (direction.magnitude() > 0.00001f) {
        return direction.normalized();
    }
    return engine::Vector3::zero();
}

// Compares handles instead of resolved pointers, since references to two different destroyed nodes
// would both resolve to null and look equal.
bool sameHandle(const engine::Ref<engine::SceneNode>& a, const engine::Ref<engine::SceneNode>& b) {
    return a.handle().index == b.handle().index && a.handle().generation == b.handle().generation;
}

}  // namespace

SpawnInPlaneRadius::SpawnInPlaneRadius(const SpawnInPlaneRadius& other)
    : Behaviour(other),
      police(other.police),
      points(other.points),
      bonus(other.bonus),
      GenericObjects(other.GenericObjects),
      spawnSecondsOffset(other.spawnSecondsOffset),
      spawnRadius(other.spawnRadius),
      secondsToSpawn(other.secondsToSpawn),
      objectTypeSpawn(other.objectTypeSpawn),
      spawnWhenTaken(other.spawnWhenTaken),
      spawnAtStart(other.spawnAtStart),
      mIsContinueSpawnItem(other.mIsContinueSpawnItem) {}

void SpawnInPlaneRadius::onStart() {
    // With spawnWhenTaken there is no periodic routine, and spawns come from calls to
    // CallSpawnItem. spawnAtStart works independently of it.
    if (!spawnWhenTaken) {
        startRoutine(spawnItemRoutine());
    }
    if (spawnAtStart) {
        CallSpawnItem(0.0f);
    }
}

void SpawnInPlaneRadius::pauseSpawnItem() {
    mIsContinueSpawnItem = false;
}

void SpawnInPlaneRadius::continueSpawnItem() {
    mIsContinueSpawnItem = true;
}

void SpawnInPlaneRadius::CallSpawnItem(float offset) {
    startRoutine(SpawnItem(offset));
}

engine::Routine SpawnInPlaneRadius::spawnItemRoutine() {
    while (true) {
        co_await engine::waitSeconds(secondsToSpawn);
        // A tick that falls in a pause or outside a run is dropped, not made up later.
        if (mIsContinueSpawnItem && isInRun()) {
            // The offset runs in its own routine and does not stretch the period: with 5 s and 2
            // s, ticks at 5 and 10 s create objects at about 7 and 12 s.
            CallSpawnItem(spawnSecondsOffset);
        }
    }
}

engine::Routine SpawnInPlaneRadius::SpawnItem(float offset) {
    while (!isInRun()) {
        co_await engine::endOfFrame();
    }
    // Neither the run state nor mIsContinueSpawnItem is tested after this wait, so a pause does
    // not stop a spawn already under way.
    co_await engine::waitSeconds(offset);
    spawnNow();
}

const SpawnInPlaneRadius::PrefabList* SpawnInPlaneRadius::templatesOfType() const {
    switch (objectTypeSpawn) {
        case ObjectTypeSpawn::points:
            return &points;
        case ObjectTypeSpawn::bonus:
            return &bonus;
        case ObjectTypeSpawn::police:
            return &police;
        case ObjectTypeSpawn::Generic:
            return &GenericObjects;
        default:
            return nullptr;
    }
}

void SpawnInPlaneRadius::spawnNow() {
    const engine::Vector3 direction = randomGroundDirection();
    CarMovementManager* car = CarMovementManager::instance.get();
    if (car == nullptr) {
        return;
    }
    // Uses the car's position at the moment of the spawn, not of the request. A car at (4, 0, 2),
    // direction (1, 0, 0) and radius 15 give (19, 0, 2); a zero direction gives the car's own
    // position.
    const engine::Vector3 position = car->transform().position() + direction * spawnRadius;
    const PrefabList* templates = templatesOfType();
    if (templates == nullptr) {
        // A type without templates (missiles) creates nothing.
        return;
    }
    // An empty list has no valid index, so it must be ruled out before the draw.
    if (templates->empty()) {
        engine::Debug::logWarning("SpawnInPlaneRadius: no template to spawn on " + node().name());
        return;
    }
    const auto index =
        static_cast<std::size_t>(CRandomUtil::next(0, static_cast<std::int32_t>(templates->size())));
    const std::shared_ptr<const engine::Prefab>& prefab = (*templates)[index];
    if (prefab == nullptr) {
        engine::Debug::logWarning("SpawnInPlaneRadius: an empty template on " + node().name());
        return;
    }
    engine::SceneNode* spawned =
        engine::Object::instantiate(prefab, position, engine::Quaternion::identity());
    if (spawned == nullptr) {
        return;
    }
    if (objectTypeSpawn == ObjectTypeSpawn::police) {
        if (FollowIcons* icons = FollowIcons::instance.get()) {
            icons->AssignLastPolice(spawned);
        }
        mCListPolice.add(engine::Ref<engine::SceneNode>(spawned));
        // A new police car takes over the current sound setting, so it does not sound while sound
        // is off.
        if (engine::AudioSource* source = spawned->getComponent<engine::AudioSource>()) {
            source->setMute(!FieldSoundUtil::isSoundOn());
        }
    } else {
        mCListGenericObject.add(engine::Ref<engine::SceneNode>(spawned));
    }
}

void SpawnInPlaneRadius::RemoveElement_Police(engine::SceneNode* pPolice) {
    for (auto it = mCListPolice.begin(); it != mCListPolice.end(); ++it) {
        if (it->get() == pPolice) {
            mCListPolice.erase(it);
            // Leaves at once, because the erase may have invalidated the iterator.
            return;
        }
    }
}

void SpawnInPlaneRadius::destroyAllGenericObjects() {
    while (!mCListGenericObject.empty()) {
        // spawnNow only adds to this list, so an entry may point to something already taken or
        // destroyed; such an entry is just dropped.
        if (engine::SceneNode* first = mCListGenericObject.front().get()) {
            engine::Object::destroy(first);
        }
        mCListGenericObject.erase(mCListGenericObject.begin());
    }
}

void SpawnInPlaneRadius::explodeAllPoliceWhenClearBoss() {
    while (!mCListPolice.empty()) {
        // A copy, not a reference: Explode can erase the front entry through RemoveElement_Police,
        // and the handle is still needed for the comparison below.
        const engine::Ref<engine::SceneNode> first = mCListPolice.front();
        auto* policeCar = first ? first->getComponent<Assets::GameEngine::PoliceScript>() : nullptr;
        if (policeCar != nullptr) {
            policeCar->Explode();
        }
        // A car already gone, or one whose explosion did not reach this list, leaves it here.
        if (!mCListPolice.empty() && sameHandle(mCListPolice.front(), first)) {
            mCListPolice.erase(mCListPolice.begin());
        }
    }
}
