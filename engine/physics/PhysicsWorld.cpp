/*
 * Runs the fixed physics step and turns overlaps into component hooks. Inside step(), poses flow
 * from transforms to bodies, Box2D moves the bodies, and poses flow back before the hooks run.
 * Contacts reach mPairs from two sources, the listener during the Box2D step and
 * findKinematicPairs() after it; both queue deliveries that deliver() sends last, when the world
 * is unlocked and hooks may change it. mPairs and mPairIndex must change together, since the index
 * maps an ordered collider pair to its slot.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <utility>

#include "engine/core/FramePoint.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneNode.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// Collects the fixtures whose tree boxes overlap a query box.
class FixtureQuery final : public b2QueryCallback {
public:
    bool ReportFixture(b2Fixture* fixture) override {
        // Returning true keeps the query going; false would stop it at the first hit.
        found.push_back(fixture);
        return true;
    }
    std::vector<b2Fixture*> found;
};

// A side still there to hear a contact of this step: not destroyed at once, switched on, on an
// active node. One whose destruction was only asked for (it goes at the end of the frame) still
// hears, so both sides of one contact hear it whatever the first one does to itself.
bool hears(const Collider* c) {
    return c != nullptr && c->fixture() != nullptr && c->enabled() && c->isAttached() &&
           c->node().activeInHierarchy();
}

}  // namespace

PhysicsWorld::PhysicsWorld(Runtime& runtime)
    : mRuntime(runtime), mListener(std::make_unique<ContactListener>(*this)) {
    makeWorld();
    mHookId = mRuntime.addFrameHook(FramePoint::FixedStep, [this](float dt) { step(dt); });
}

void PhysicsWorld::makeWorld() {
    if (mWorld != nullptr) {
        mWorld->SetContactListener(nullptr);
    }
    mWorld = std::make_unique<b2World>(b2Vec2(0.0f, 0.0f));
    // Sleeping bodies miss sensors swept over them and bodies moved by code: nothing sleeps.
    mWorld->SetAllowSleeping(false);
    mWorld->SetContactListener(mListener.get());
}

void PhysicsWorld::destroyBody(b2Body* body) {
    if (body == nullptr) {
        return;
    }
    mWorld->DestroyBody(body);
    // An empty world is replaced, so a b2World reference must not be kept across this call. While
    // Box2D is stepping, the world cannot be swapped out from under it.
    if (mWorld->GetBodyCount() == 0 && !mInStep) {
        makeWorld();
    }
}

PhysicsWorld::~PhysicsWorld() {
    mRuntime.removeFrameHook(mHookId);
    // mListener is declared after mWorld and so is destroyed first; the world must not keep
    // pointing at it.
    mWorld->SetContactListener(nullptr);
}

PhysicsWorld* PhysicsWorld::current() {
    Runtime* runtime = Runtime::current();
    if (runtime == nullptr) {
        return nullptr;
    }
    if (auto* world = runtime->service<PhysicsWorld>()) {
        return world;
    }
    return &runtime->emplaceService<PhysicsWorld>(*runtime);
}

void PhysicsWorld::step(float dt) {
    // A zero step has nothing to simulate, and prepareMove() divides by dt.
    if (dt <= 0.0f) {
        return;
    }
    mStepSeconds = dt;
    syncToBodies();
    // Marks the span in which listener events count: Box2D also ends contacts when bodies or
    // fixtures are destroyed outside a step, and those are ignored.
    mInStep = true;
    mWorld->Step(dt, kVelocityIterations, kPositionIterations);
    mInStep = false;
    syncFromBodies();
    findKinematicPairs();
    // Runs once both pair sources are done: pairs that ended are already gone, and one entered in
    // this step is fresh, so its first stay comes in the next step.
    for (Pair& pair : mPairs) {
        if (pair.trigger && !pair.fresh) {
            queue(pair, ContactHook::TriggerStay, Vector3::zero(), Vector3::zero());
        }
        pair.fresh = false;
    }
    deliver();
}

void PhysicsWorld::addBody(Rigidbody& body) {
    body.mIndex = mBodies.size();
    mBodies.push_back(&body);
}

void PhysicsWorld::removeBody(Rigidbody& body) {
    const std::size_t i = body.mIndex;
    // A stale or foreign index is rejected by comparing the pointer. The last body then fills the
    // hole: removing slot 1 of [A, B, C] gives [A, C], with C's mIndex set to 1.
    if (i >= mBodies.size() || mBodies[i] != &body) {
        return;
    }
    mBodies[i] = mBodies.back();
    mBodies[i]->mIndex = i;
    mBodies.pop_back();
}

void PhysicsWorld::addStatic(Collider& collider) {
    collider.mStaticIndex = mStatics.size();
    mStatics.push_back(&collider);
}

void PhysicsWorld::removeStatic(Collider& collider) {
    const std::size_t i = collider.mStaticIndex;
    if (i >= mStatics.size() || mStatics[i] != &collider) {
        return;
    }
    mStatics[i] = mStatics.back();
    mStatics[i]->mStaticIndex = i;
    mStatics.pop_back();
}

PhysicsWorld::PairKey PhysicsWorld::keyOf(const Collider& a, const Collider& b) {
    // Ordering by address makes (a, b) and (b, a) the same key, as Box2D and the overlap pass may
    // name the sides in either order.
    return &a < &b ? PairKey(&a, &b) : PairKey(&b, &a);
}

bool PhysicsWorld::addPair(Collider& a, Collider& b, bool trigger, bool found) {
    if (!mPairIndex.try_emplace(keyOf(a, b), mPairs.size()).second) {
        return false;
    }
    Pair pair;
    pair.pa = &a;
    pair.pb = &b;
    pair.a = Ref<Collider>(&a);
    pair.b = Ref<Collider>(&b);
    pair.trigger = trigger;
    pair.found = found;
    pair.seen = true;
    mPairs.push_back(std::move(pair));
    return true;
}

void PhysicsWorld::removePairAt(std::size_t index) {
    // The key is erased before the slot is overwritten. If another pair was last, it moves into
    // the hole and its index entry is pointed there; with index 1 of 4, pair 3 becomes pair 1.
    mPairIndex.erase(keyOf(*mPairs[index].pa, *mPairs[index].pb));
    if (index + 1 != mPairs.size()) {
        mPairs[index] = std::move(mPairs.back());
        mPairIndex[keyOf(*mPairs[index].pa, *mPairs[index].pb)] = index;
    }
    mPairs.pop_back();
}

void PhysicsWorld::forgetCollider(const Collider& collider) {
    // Walking down is needed because removePairAt() fills the hole with the last pair, which this
    // loop has already checked.
    for (std::size_t i = mPairs.size(); i-- > 0;) {
        if (mPairs[i].pa == &collider || mPairs[i].pb == &collider) {
            removePairAt(i);
        }
    }
}

void PhysicsWorld::beginContact(Collider& a, Collider& b, bool trigger, const Vector3& velocityA,
                                const Vector3& velocityB) {
    if (mInStep && addPair(a, b, trigger, false)) {
        queue(mPairs.back(), trigger ? ContactHook::TriggerEnter : ContactHook::CollisionEnter, velocityA,
              velocityB);
    }
}

void PhysicsWorld::endContact(Collider& a, Collider& b, bool trigger, const Vector3& velocityA,
                              const Vector3& velocityB) {
    if (!mInStep) {
        return;
    }
    const auto it = mPairIndex.find(keyOf(a, b));
    if (it == mPairIndex.end()) {
        return;
    }
    const std::size_t index = it->second;
    // The kind stored at the start decides the exit hook, so it matches the enter that was sent.
    const bool wasTrigger = mPairs[index].trigger;
    (void)trigger;
    queue(mPairs[index], wasTrigger ? ContactHook::TriggerExit : ContactHook::CollisionExit, velocityA,
          velocityB);
    removePairAt(index);
}

void PhysicsWorld::syncToBodies() {
    for (Rigidbody* body : mBodies) {
        // pullTransform() comes first so that prepareMove() measures the distance to its target
        // from the pose code last set.
        body->pullTransform();
        body->prepareMove(mStepSeconds);
    }
    for (Collider* collider : mStatics) {
        collider->pullTransform();
    }
}

void PhysicsWorld::syncFromBodies() {
    for (Rigidbody* body : mBodies) {
        body->pushTransform();
    }
}

// Box2D reports nothing for kinematic-kinematic and kinematic-static pairs; the rules still give a
// trigger contact when one side is a sensor. Overlaps of kinematic bodies' fixtures are found here.
void PhysicsWorld::findKinematicPairs() {
    bool any = false;
    for (Pair& pair : mPairs) {
        // Pairs this pass found earlier must be seen again below or they count as ended; any stays
        // false when there is nothing to end.
        pair.seen = false;
        any = any || pair.found;
    }
    FixtureQuery query;
    for (Rigidbody* rb : mBodies) {
        // The body's own flag, not its Box2D type: nothing of a dynamic body is touched.
        b2Body* body = rb->mKinematic ? rb->mBody : nullptr;
        if (body == nullptr) {
            continue;
        }
        for (b2Fixture* f = body->GetFixtureList(); f != nullptr; f = f->GetNext()) {
            auto* self = reinterpret_cast<Collider*>(f->GetUserData().pointer);
            if (self == nullptr) {
                continue;
            }
            query.found.clear();
            mWorld->QueryAABB(&query, f->GetAABB(0));
            for (b2Fixture* g : query.found) {
                b2Body* other = g->GetBody();
                // Pairs with a dynamic body are left to Box2D, which reports them itself.
                if (other == body || other->GetType() == b2_dynamicBody ||
                    (!f->IsSensor() && !g->IsSensor())) {
                    continue;
                }
                auto* otherCollider = reinterpret_cast<Collider*>(g->GetUserData().pointer);
                // The query compares only loose bounding boxes, so the actual shapes are tested
                // too.
                if (otherCollider == nullptr || !b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0,
                                                               body->GetTransform(), other->GetTransform())) {
                    continue;
                }
                const auto it = mPairIndex.find(keyOf(*self, *otherCollider));
                if (it != mPairIndex.end()) {
                    // Two kinematic bodies find each other once from each side; the second visit
                    // lands here too.
                    mPairs[it->second].seen = true;
                    continue;
                }
                addPair(*self, *otherCollider, true, true);
                queue(mPairs.back(), ContactHook::TriggerEnter, Vector3::zero(), Vector3::zero());
                any = true;
            }
        }
    }
    if (!any) {
        return;
    }
    for (std::size_t i = mPairs.size(); i-- > 0;) {
        if (mPairs[i].found && !mPairs[i].seen) {
            queue(mPairs[i], ContactHook::TriggerExit, Vector3::zero(), Vector3::zero());
            removePairAt(i);
        }
    }
}

void PhysicsWorld::queue(const Pair& pair, ContactHook hook, const Vector3& velocityA,
                         const Vector3& velocityB) {
    // Each side gets the other's velocity relative to its own: with A at 3 and B at 1 along x, A
    // receives -2 and B receives 2.
    mDeliveries.push_back({pair.a, pair.b, hook, velocityB - velocityA});
    mDeliveries.push_back({pair.b, pair.a, hook, velocityA - velocityB});
}

void PhysicsWorld::send(const Delivery& d, SceneNode& node, Collider& other) {
    if (d.hook == ContactHook::TriggerEnter || d.hook == ContactHook::TriggerStay ||
        d.hook == ContactHook::TriggerExit) {
        node.sendTrigger(d.hook, TriggerContact{&other, &other.node(), other.attachedRigidbody()});
    } else {
        node.sendCollision(d.hook,
                           Collision{&other, &other.node(), other.attachedRigidbody(), d.relativeVelocity});
    }
}

// Each record is checked before it is delivered: a hook may destroy at once, deactivate or disable
// either side, and those get nothing more; a side only asked to be destroyed still hears.
void PhysicsWorld::deliver() {
    if (mDeliveries.empty()) {
        return;
    }
    // Hooks run on a private list, so one that steps the world again can't grow the vector being
    // walked.
    std::vector<Delivery> deliveries;
    deliveries.swap(mDeliveries);
    for (const Delivery& d : deliveries) {
        Collider* self = d.self.get();
        Collider* other = d.other.get();
        if (!hears(self) || !hears(other)) {
            continue;
        }
        send(d, self->node(), *other);
        // The body's node hears of its child colliders' contacts too; the first hook may have ended
        // either side.
        self = d.self.get();
        Rigidbody* owner = self != nullptr ? self->attachedRigidbody() : nullptr;
        // A body on the collider's own node has already heard through the first send.
        if (owner == nullptr || &owner->node() == &self->node()) {
            continue;
        }
        other = d.other.get();
        if (hears(self) && hears(other)) {
            send(d, owner->node(), *other);
        }
    }
    if (mDeliveries.empty()) {
        mDeliveries.swap(deliveries);
        mDeliveries.clear();
    }
}

}  // namespace engine
