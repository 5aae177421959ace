#pragma once

namespace engine {

// How Rigidbody::addForce reads its vector: Force (continuous, mass-dependent), Acceleration
// (continuous, mass-independent), Impulse (at once, mass-dependent), VelocityChange (at once,
// mass-independent).
enum class ForceMode {
    Force,
    Acceleration,
    Impulse,
    VelocityChange,
};

}  // namespace engine
