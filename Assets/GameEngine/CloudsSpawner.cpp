/*
 * Scatters cloud copies around the car once, then keeps them near it without creating more. The
 * scatter runs first and centres the spawner on the car; the routine started after it takes the
 * car's position as its reference and from then on moves just the spawner's transform, which
 * carries the clouds as children. Without a car the field stays where the spawner stands and the
 * routine ends.
 */
#include "Assets/GameEngine/CloudsSpawner.h"

#include <algorithm>
#include <string>

#include "Assets/GameEngine/CarMovementManager.h"
#include "Assets/Scripts/CUtility/Util/CRandomUtil.h"
#include "engine/core/Debug.h"
#include "engine/core/EndOfFrame.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneNode.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

using Assets::Scripts::CUtility::Util::CRandomUtil;

namespace {

// A point drawn uniformly inside the unit sphere.
engine::Vector3 insideUnitSphere() {
    // Points are drawn in the enclosing cube and rejected outside the sphere. The sphere fills
    // about 52% of the cube, so a point takes about two tries on average.
    while (true) {
        const engine::Vector3 p(CRandomUtil::getFloat(-1.0f, 1.0f), CRandomUtil::getFloat(-1.0f, 1.0f),
                                CRandomUtil::getFloat(-1.0f, 1.0f));
        if (p.sqrMagnitude() <= 1.0f) {
            return p;
        }
    }
}

}  // namespace

// Fields are copied by hand so that a copy does not hold references to the source's clouds; a new
// setting has to be added here too.
CloudsSpawner::CloudsSpawner(const CloudsSpawner& other)
    : Behaviour(other),
      cloudsList(other.cloudsList),
      numberOfCloudsToSpawnEachTime(other.numberOfCloudsToSpawnEachTime),
      maxDistanceToSpawnNewClouds(other.maxDistanceToSpawnNewClouds),
      cloudsSpawnRadius(other.cloudsSpawnRadius) {}

void CloudsSpawner::onStart() {
    spawnClouds();
    startRoutine(followCar());
}

void CloudsSpawner::spawnClouds() {
    std::vector<std::shared_ptr<const engine::Prefab>> templates;
    for (const auto& prefab : cloudsList) {
        if (prefab != nullptr) {
            templates.push_back(prefab);
        }
    }
    if (templates.empty()) {
        engine::Debug::logWarning("CloudsSpawner: no cloud templates on " + node().name());
        return;
    }
    // The compound is centred on the car, so that each jump keeps the car at its middle.
    const CarMovementManager* car = CarMovementManager::instance.get();
    if (car != nullptr) {
        transform().setPosition(car->transform().position());
    }
    const engine::Vector3 centre = transform().position();
    const engine::Quaternion lying = engine::Quaternion::euler(90.0f, 0.0f, 0.0f);
    // A negative setting is raised to 0 before the cast, which would otherwise turn it into a huge
    // unsigned count.
    const auto count = static_cast<std::size_t>(std::max(numberOfCloudsToSpawnEachTime, 0));
    const auto last = static_cast<std::int32_t>(templates.size());
    lastSpawnedCloudsCompound.clear();
    lastSpawnedCloudsCompound.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const auto& prefab = templates[static_cast<std::size_t>(CRandomUtil::getInt(0, last))];
        const engine::Vector3 p = insideUnitSphere();
        // The y of the drawn point is dropped, which flattens the sphere to a disc that is denser
        // toward its centre. With a radius of 800, x = 0.5 and z = -0.25 give offsets of 400 and
        // -200.
        const engine::Vector3 at(centre.x + p.x * cloudsSpawnRadius, centre.y + kCloudHeight,
                                 centre.z + p.z * cloudsSpawnRadius);
        lastSpawnedCloudsCompound.emplace_back(engine::Object::instantiate(prefab, at, lying, &node()));
    }
}

engine::Routine CloudsSpawner::followCar() {
    const CarMovementManager* car = CarMovementManager::instance.get();
    if (car == nullptr) {
        co_return;
    }
    engine::Vector3 remembered = car->transform().position();
    while (true) {
        co_await engine::endOfFrame();
        // The car is looked up again after each wait, as it may have gone in the meantime.
        car = CarMovementManager::instance.get();
        if (car == nullptr) {
            co_return;
        }
        const engine::Vector3 at = car->transform().position();
        // Distance is measured from the last jump, not from the last frame, so slow driving adds
        // up too.
        if (engine::Vector3::distance(at, remembered) > maxDistanceToSpawnNewClouds) {
            remembered = at;
            transform().setPosition(at);
        }
    }
}
