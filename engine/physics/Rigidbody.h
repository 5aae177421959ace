#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Cloneable.h"
#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ForceMode.h"

class b2Body;

namespace engine {

class Collider;
class PhysicsWorld;

// A body simulated on the ground plane: world (x, z) is the physics plane, the heading about the
// vertical axis its angle; y components of vectors are ignored (written as 0). The node's transform
// and the body stay in step: a transform moved by code moves the body before the next physics step,
// and each step writes the body's pose back to the transform. Colliders on this node and on child
// nodes (down to the next Rigidbody) become its shapes.
//
// Drag is linear damping as the physics library applies it: each step v *= 1 / (1 + drag * dt);
// angularDrag likewise for the angular velocity. Angular values are radians (per second) about +y.
class Rigidbody : public Component {
    ENGINE_CLONEABLE(Rigidbody)

public:
    Rigidbody() = default;
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    float mass() const { return mMass; }
    void setMass(float mass);
    float drag() const { return mDrag; }
    void setDrag(float drag);
    float angularDrag() const { return mAngularDrag; }
    void setAngularDrag(float drag);
    bool freezeRotation() const { return mFreezeRotation; }
    void setFreezeRotation(bool freeze);
    bool isKinematic() const { return mKinematic; }
    void setIsKinematic(bool kinematic);
    // Kept for the settings; there is no gravity on the ground plane.
    bool useGravity() const { return mUseGravity; }
    void setUseGravity(bool use) { mUseGravity = use; }

    Vector3 velocity() const;
    void setVelocity(const Vector3& velocity);
    Vector3 angularVelocity() const;
    void setAngularVelocity(const Vector3& velocity);

    void addForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    // The force in the body's own axes.
    void addRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    // Only the component about the vertical axis acts.
    void addTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void addRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

    void sleep();
    void wakeUp();
    bool isSleeping() const;

    // The body's pose (the transform's when the body is not simulated); setting it moves the body
    // and the transform at once.
    Vector3 position() const;
    void setPosition(const Vector3& position);
    Quaternion rotation() const;
    void setRotation(const Quaternion& rotation);
    // A kinematic body travels there during the next physics step (pushing what is in the way); a
    // dynamic one is placed there.
    void movePosition(const Vector3& position);
    void moveRotation(const Quaternion& rotation);

    // For the physics layer.
    b2Body* body() const { return mBody; }

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class PhysicsWorld;
    friend class Collider;

    void createBody();
    void destroyBody();
    void applyMassData();
    // Before a step: a transform moved by code moves the body; pending moves become velocities.
    void pullTransform();
    void prepareMove(float dt);
    // After a step: the body's pose goes to the transform.
    void pushTransform();
    void readBody();
    void readTransform();

    float mMass = 1.0f;
    float mDrag = 0.0f;
    float mAngularDrag = 0.05f;
    bool mFreezeRotation = false;
    bool mKinematic = false;
    bool mUseGravity = true;

    PhysicsWorld* mWorld = nullptr;
    b2Body* mBody = nullptr;
    std::size_t mIndex = 0;  // in the world's body list
    // The pose last exchanged with the transform (world position and rotation).
    float mSyncX = 0.0f;
    float mSyncY = 0.0f;
    float mSyncZ = 0.0f;
    Quaternion mSyncRotation;
    std::uint64_t mSyncVersion = 0;  // the transform's world version at that time
    // The body's pose at that time (its angle is not wrapped).
    float mBodyX = 0.0f;
    float mBodyY = 0.0f;
    float mBodyAngle = 0.0f;
    bool mHasMoveTarget = false;
    bool mHasMoveRotation = false;
    bool mMovedByVelocity = false;
    float mMoveX = 0.0f;
    float mMoveZ = 0.0f;
    float mMoveAngle = 0.0f;
};

}  // namespace engine
