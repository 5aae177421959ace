// One physics step of 500 (and 10,000) circles bumping in a walled area, through the engine's layer
// (transform sync, contact buffering and delivery) against the same scene in plain Box2D. And 100 boxes
// driven as the police and missiles are, turned a little by code before each step: through the layer,
// and in plain Box2D placed at the new angle (what the layer does) or turned by angular velocity.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneNode.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

// 500 bodies in 24 x 24; more in an area of the same density.
float halfSide(int bodies) {
    // The area grows in proportion to the count, so the side grows with its square root: 500
    // bodies give 12, and 10,000 give 12 * sqrt(20), about 53.7.
    return 12.0f * std::sqrt(static_cast<float>(bodies) / 500.0f);
}
constexpr float kRadius = 0.3f;
constexpr float kStep = 0.02f;
// At 0.02 s a step this is one simulated second.
constexpr int kKickEvery = 50;  // steps between new random velocities, so nothing settles

// A small deterministic random source shared by both scenes.
struct Lcg {
    // The fixed start value makes each run draw the same sequence of numbers.
    std::uint32_t state = 12345u;
    float next(float lo, float hi) {
        state = state * 1664525u + 1013904223u;
        // The top 24 bits divided by 2^24 give a fraction from 0 to below 1, which is then
        // stretched over lo to hi. A float holds 24 bits exactly, so nothing is lost in the
        // conversion.
        return lo + (hi - lo) * static_cast<float>(state >> 8) / 16777216.0f;
    }
};

// Centre and full side lengths on the ground plane. Box2D takes half lengths, so the plain scene
// halves them.
struct Wall {
    float x, z, sx, sz;
};
std::vector<Wall> walls(float half) {
    // Each wall is 1 thick and centred half a unit outside, so its inner face lies exactly at
    // half. With half = 12 the centre is 12.5 and the faces are 12 and 13; the length of 26 closes
    // the corners.
    return {{0.0f, half + 0.5f, 2 * half + 2, 1.0f},
            {0.0f, -half - 0.5f, 2 * half + 2, 1.0f},
            {half + 0.5f, 0.0f, 1.0f, 2 * half + 2},
            {-half - 0.5f, 0.0f, 1.0f, 2 * half + 2}};
}

// Notices contacts, as a game component would.
class Bumper : public engine::Component {
public:
    int hits = 0;

protected:
    void onCollisionEnter(const engine::Collision& /*collision*/) override { ++hits; }
};

engine::RuntimeOptions quiet() {
    engine::RuntimeOptions o;
    o.logToConsole = false;
    return o;
}

void BM_PhysicsStepEngine(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const float half = halfSide(count);
    engine::Runtime runtime(quiet());
    Lcg rng;
    std::vector<engine::Rigidbody*> bodies;
    for (const Wall& w : walls(half)) {
        engine::SceneNode* n = engine::SceneNode::create("Wall");
        n->transform().setPosition({w.x, 0.0f, w.z});
        n->addComponent<engine::BoxCollider>()->setSize({w.sx, 1.0f, w.sz});
    }
    for (int i = 0; i < count; ++i) {
        engine::SceneNode* n = engine::SceneNode::create("Ball");
        // One unit inside the walls: with half = 12 a ball's edge reaches at most 11.3, so none
        // starts inside a wall. Balls may overlap each other at the start.
        n->transform().setPosition({rng.next(-half + 1, half - 1), 0.0f, rng.next(-half + 1, half - 1)});
        auto* rb = n->addComponent<engine::Rigidbody>();
        rb->setAngularDrag(0.0f);
        n->addComponent<engine::SphereCollider>()->setRadius(kRadius);
        n->addComponent<Bumper>();
        bodies.push_back(rb);
    }
    engine::PhysicsWorld* world = engine::PhysicsWorld::current();
    int steps = 0;
    for (auto _ : state) {
        // True on steps 0, 50, 100 and so on, so the first timed step already sets the balls
        // moving. The cost of the kick is timed in both scenes.
        if (steps++ % kKickEvery == 0) {
            for (engine::Rigidbody* rb : bodies) {
                rb->setVelocity({rng.next(-4, 4), 0.0f, rng.next(-4, 4)});
            }
        }
        world->step(kStep);
    }
    state.counters["touching"] = static_cast<double>(world->contactCount());
}
BENCHMARK(BM_PhysicsStepEngine)->Arg(500)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStepPlainBox2D(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const float half = halfSide(count);
    b2World world(b2Vec2(0.0f, 0.0f));
    // Sleeping bodies would be left out of the solver and make the step look cheaper.
    world.SetAllowSleeping(false);
    Lcg rng;
    std::vector<b2Body*> bodies;
    for (const Wall& w : walls(half)) {
        b2BodyDef def;
        def.position.Set(w.x, w.z);
        b2Body* body = world.CreateBody(&def);
        b2PolygonShape shape;
        // The shape may be a local variable because Box2D clones it when the fixture is created.
        shape.SetAsBox(0.5f * w.sx, 0.5f * w.sz);
        b2FixtureDef fd;
        fd.shape = &shape;
        fd.density = 1.0f;
        fd.friction = 0.6f;
        body->CreateFixture(&fd);
    }
    for (int i = 0; i < count; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(rng.next(-half + 1, half - 1), rng.next(-half + 1, half - 1));
        def.angularDamping = 0.0f;
        b2Body* body = world.CreateBody(&def);
        b2CircleShape shape;
        shape.m_radius = kRadius;
        b2FixtureDef fd;
        fd.shape = &shape;
        fd.density = 1.0f;
        fd.friction = 0.6f;
        body->CreateFixture(&fd);
        b2MassData md;
        body->GetMassData(&md);
        // The density gives a circle a mass of about 0.283. The mass is set to 1 and the
        // rotational inertia scaled by the same factor, from about 0.0127 to 0.045, so that the
        // ball turns as a uniform disc of mass 1. The inertia must be scaled before the mass is
        // overwritten.
        md.I *= 1.0f / md.mass;
        md.mass = 1.0f;
        body->SetMassData(&md);
        bodies.push_back(body);
    }
    int steps = 0;
    for (auto _ : state) {
        if (steps++ % kKickEvery == 0) {
            for (b2Body* body : bodies) {
                body->SetLinearVelocity(b2Vec2(rng.next(-4, 4), rng.next(-4, 4)));
            }
        }
        // Eight velocity and three position iterations; the steered scene uses the same numbers.
        world.Step(kStep, 8, 3);
    }
    int touching = 0;
    for (b2Contact* c = world.GetContactList(); c != nullptr; c = c->GetNext()) {
        // Box2D's list also holds pairs whose bounding boxes merely overlap, so only those that
        // really touch are counted.
        touching += c->IsTouching() ? 1 : 0;
    }
    state.counters["touching"] = touching;
}
BENCHMARK(BM_PhysicsStepPlainBox2D)->Arg(500)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Boxes 1 x 2 at 8 units a second on a grid, each turning 0.01 rad a step (rings of 16 units that cross).
constexpr int kSteered = 100;
// At 8 units a second a step covers 0.16 units, and 0.16 / 0.01 gives the ring's radius of 16.
constexpr float kSteerSpeed = 8.0f;
constexpr float kSteerTurn = 0.01f;
// Ten to a row, 12 units apart: box 37 starts at (84, 36).
b2Vec2 steeredStart(int i) {
    return {static_cast<float>(i % 10) * 12.0f, static_cast<float>(i / 10) * 12.0f};
}

void BM_SteeredStepEngine(benchmark::State& state) {
    engine::Runtime runtime(quiet());
    std::vector<engine::Rigidbody*> bodies;
    for (int i = 0; i < kSteered; ++i) {
        engine::SceneNode* n = engine::SceneNode::create("Police");
        n->transform().setPosition({steeredStart(i).x, 0.0f, steeredStart(i).y});
        auto* rb = n->addComponent<engine::Rigidbody>();
        // Collisions can't turn the boxes, so their heading comes from the code alone.
        rb->setFreezeRotation(true);
        n->addComponent<engine::BoxCollider>()->setSize({1.0f, 1.0f, 2.0f});
        bodies.push_back(rb);
    }
    engine::PhysicsWorld* world = engine::PhysicsWorld::current();
    const engine::Quaternion turn =
        engine::Quaternion::angleAxis(kSteerTurn * 57.2957795f, engine::Vector3::up());
    for (auto _ : state) {
        for (engine::Rigidbody* rb : bodies) {
            engine::Transform& t = rb->transform();
            // The rotation is set before the forward direction is read, so the velocity follows
            // the new heading.
            t.setRotation(turn * t.rotation());
            rb->setVelocity(t.forward() * kSteerSpeed);
        }
        world->step(kStep);
    }
}
BENCHMARK(BM_SteeredStepEngine)->Unit(benchmark::kMicrosecond);

// mode 0: placed at the new angle (b2Body::SetTransform); 1: turned by angular velocity.
void steeredPlain(benchmark::State& state, int mode) {
    b2World world(b2Vec2(0.0f, 0.0f));
    world.SetAllowSleeping(false);
    std::vector<b2Body*> bodies;
    for (int i = 0; i < kSteered; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        // This takes away the rotational inertia, so contacts can't turn the body, but an angular
        // velocity set by code still does.
        def.fixedRotation = true;
        def.position = steeredStart(i);
        b2Body* body = world.CreateBody(&def);
        b2PolygonShape shape;
        shape.SetAsBox(0.5f, 1.0f);
        body->CreateFixture(&shape, 1.0f);
        bodies.push_back(body);
    }
    for (auto _ : state) {
        for (b2Body* body : bodies) {
            const float angle = body->GetAngle() + kSteerTurn;
            // The body's nose is its local +y.
            body->SetLinearVelocity(kSteerSpeed * b2Vec2(-std::sin(angle), std::cos(angle)));
            if (mode == 0) {
                // SetTransform also brings the fixtures' broad-phase boxes up to date at once,
                // work that comes on top of what the step does.
                body->SetTransform(body->GetPosition(), angle);
            } else {
                // 0.01 / 0.02 is 0.5 rad a second, so the step itself turns the body by the wanted
                // 0.01 rad.
                body->SetAngularVelocity(kSteerTurn / kStep);
            }
        }
        world.Step(kStep, 8, 3);
    }
}
void BM_SteeredStepPlainPlaced(benchmark::State& state) {
    steeredPlain(state, 0);
}
void BM_SteeredStepPlainTurned(benchmark::State& state) {
    steeredPlain(state, 1);
}
BENCHMARK(BM_SteeredStepPlainPlaced)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SteeredStepPlainTurned)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
