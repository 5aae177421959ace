#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/ContactTypes.h"
#include "engine/core/Ref.h"

class b2Body;
class b2World;

namespace engine {

class Collider;
class ContactListener;
class Rigidbody;
class Runtime;
class SceneNode;

// The runtime's physics service: a zero-gravity world on the ground plane, made on first use by the
// first rigid body or collider and stepped at FramePoint::FixedStep. Each step: bodies take the
// poses code gave their transforms, the world steps, poses go back to the transforms, then the
// contacts collected during the step are delivered to both nodes' components.
//
// Once its last body goes, the world starts afresh, so that what it simulates next does not depend on
// what it simulated before (Box2D's proxy ids, and so the order of its contacts, come from a free
// list): a scene loaded again steps exactly as it did when it was first loaded.
//
// Pair rules: a trigger contact needs a rigid body on at least one side (kinematic counts), a
// collision a non-kinematic one. Trigger stays come every step after the enter while the pair
// overlaps. A collider that is disabled, deactivated or destroyed leaves its pairs without exit
// hooks.
class PhysicsWorld {
public:
    explicit PhysicsWorld(Runtime& runtime);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The current runtime's world, made (and hooked into its frame) on first use; null without a
    // runtime.
    static PhysicsWorld* current();

    // One physics step of dt seconds with its contact hooks (the FixedStep hook calls it).
    void step(float dt);

    std::size_t bodyCount() const { return mBodies.size(); }
    // Colliders without a rigid body (each a static body).
    std::size_t staticCount() const { return mStatics.size(); }
    // Pairs of colliders in contact now (triggers and collisions).
    std::size_t contactCount() const { return mPairs.size(); }

    // For the physics layer.
    b2World& world() { return *mWorld; }
    float stepSeconds() const { return mStepSeconds; }
    void addBody(Rigidbody& body);
    // Destroys a body of the world (after removeBody or removeStatic).
    void destroyBody(b2Body* body);
    void removeBody(Rigidbody& body);
    void addStatic(Collider& collider);
    void removeStatic(Collider& collider);
    // Forgets the pairs of a collider whose shape goes (no exit hooks).
    void forgetCollider(const Collider& collider);
    // Collected by the contact listener during the step.
    void beginContact(Collider& a, Collider& b, bool trigger, const Vector3& velocityA,
                      const Vector3& velocityB);
    void endContact(Collider& a, Collider& b, bool trigger, const Vector3& velocityA,
                    const Vector3& velocityB);

private:
    using PairKey = std::pair<const Collider*, const Collider*>;
    struct PairKeyHash {
        std::size_t operator()(const PairKey& key) const {
            const std::size_t h = std::hash<const void*>()(key.first);
            return h ^ (std::hash<const void*>()(key.second) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
        }
    };
    struct Pair {
        const Collider* pa = nullptr;  // the key; the pair is forgotten before either goes
        const Collider* pb = nullptr;
        Ref<Collider> a;
        Ref<Collider> b;
        bool trigger = false;
        bool found = false;  // found by the kinematic overlap pass, not reported by Box2D
        bool fresh = true;   // entered this step
        bool seen = false;   // scratch of the overlap pass
    };
    struct Delivery {
        Ref<Collider> self;
        Ref<Collider> other;
        ContactHook hook;
        Vector3 relativeVelocity;
    };

    static PairKey keyOf(const Collider& a, const Collider& b);
    // False when the pair is known already.
    bool addPair(Collider& a, Collider& b, bool trigger, bool found);
    void removePairAt(std::size_t index);
    void syncToBodies();
    void syncFromBodies();
    void findKinematicPairs();
    void queue(const Pair& pair, ContactHook hook, const Vector3& velocityA, const Vector3& velocityB);
    void deliver();
    void send(const Delivery& delivery, SceneNode& node, Collider& other);
    void makeWorld();

    Runtime& mRuntime;
    std::unique_ptr<b2World> mWorld;
    std::unique_ptr<ContactListener> mListener;
    std::uint64_t mHookId = 0;
    float mStepSeconds = 0.02f;
    bool mInStep = false;
    std::vector<Rigidbody*> mBodies;
    std::vector<Collider*> mStatics;
    std::vector<Pair> mPairs;  // in the order they began
    std::unordered_map<PairKey, std::size_t, PairKeyHash> mPairIndex;
    std::vector<Delivery> mDeliveries;
};

}  // namespace engine
