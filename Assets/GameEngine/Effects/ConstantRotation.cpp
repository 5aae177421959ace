/*
 * Turns the object by an angle proportional to frame time: 1.8 degrees for 0.02 seconds.
 */
#include "Assets/GameEngine/Effects/ConstantRotation.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

void ConstantRotation::onUpdate() {
    transform().rotate(engine::Vector3::up(), kDegreesPerSecond * engine::Time::deltaTime());
}
