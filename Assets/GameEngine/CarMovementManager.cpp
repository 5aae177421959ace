/*
 * Drives the car forward at a steady speed and turns it by the steering wheel's angle on each
 * fixed step. Creation publishes the object through the static instance, and the start fetches the
 * wheel and switches on the camera's follow.
 */
#include "Assets/GameEngine/CarMovementManager.h"

#include <algorithm>

#include "Assets/Scripts/GameEventsCollection.h"
#include "Assets/Scripts/SteeringWheel.h"
#include "Assets/Scripts/TargetFollow.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Time.h"

// The wheel and currentAngle are not copied; a clone looks up the wheel itself.
CarMovementManager::CarMovementManager(const CarMovementManager& other)
    : engine::Behaviour(other),
      sensivityModifier(other.sensivityModifier),
      speed(other.speed),
      tireParticles(other.tireParticles) {}

void CarMovementManager::remapReferences(const engine::CloneMap& map) {
    map.remap(tireParticles);
}

void CarMovementManager::onCreate() {
    instance = this;
}

void CarMovementManager::onStart() {
    wheel = SteeringWheel::instance;
    if (auto* events = GameEventsCollection::instance.get()) {
        if (auto* follow = events->cameraTargetFollow.get()) {
            follow->setEnabled(true);
        }
    }
}

void CarMovementManager::onFixedUpdate() {
    if (!SteeringWheel::instance) {
        return;
    }
    // A wheel that turns up late is picked up here, and driving begins on the next step.
    if (!wheel) {
        wheel = SteeringWheel::instance;
        return;
    }
    if (auto* tires = tireParticles.get()) {
        if (!tires->activeSelf()) {
            tires->setActive(true);
        }
    }
    currentAngle = std::clamp(wheel->wheelAngle, -kMaxAngle, kMaxAngle);
    const float dt = engine::Time::deltaTime();
    // Turning comes before moving, so the step already follows the new heading.
    transform().rotate(0.0f, currentAngle * sensivityModifier * dt, 0.0f);
    transform().translate(transform().forward() * (speed * dt * kBaseSpeed), engine::Space::World);
}
