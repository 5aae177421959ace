/*
 * Checks how a Rigidbody answers to forces, torques, drag, freezing and kinematic moves, and how
 * its pose stays in step with the node's transform. Most tests set up one body, act on it, step
 * the runtime and compare with values worked out for steps of 0.02 seconds. Data must flow both
 * ways: the step writes the body's pose to the transform, and a transform changed by code moves
 * the body. The last tests cover what becomes of bodies and their colliders when nodes or
 * components are switched off or destroyed.
 */
#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::test {
namespace {

// Pushed along its nose each physics step; each frame the speed is capped and the nose turns
// toward the target.
class Homing : public Component {
public:
    Vector3 target;
    float maxSpeed = 7.5f;
    float topSpeed = 0.0f;
    float worstSpeed = 0.0f;

protected:
    // With mass 1 a force of 20 adds 0.4 units/s a step, so the cap of 7.5 is reached after about
    // 19 steps.
    void onFixedUpdate() override { getComponent<Rigidbody>()->addForce(transform().forward() * 20.0f); }
    void onUpdate() override {
        Rigidbody* rb = getComponent<Rigidbody>();
        Vector3 v = rb->velocity();
        // Comparing squares avoids a square root for the test; normalized keeps the heading and
        // changes the length alone.
        if (v.sqrMagnitude() > maxSpeed * maxSpeed) {
            rb->setVelocity(v.normalized() * maxSpeed);
        }
        // Read back from the body after the cap, so the recorded maxima show what the body really
        // holds.
        const float speed = rb->velocity().magnitude();
        topSpeed = std::max(topSpeed, speed);
        worstSpeed = std::max(worstSpeed, speed);
        Vector3 to = target - transform().position();
        // Flattened so that the signed angle about +y is a pure heading error.
        to.y = 0.0f;
        const float angle = Vector3::signedAngle(transform().forward(), to, Vector3::up());
        // Limits the turn to 3 radians a second, in degrees: 3 * 0.02 * 57.3 is about 3.4 degrees
        // a frame.
        const float maxStep = 3.0f * Time::deltaTime() * 57.2957795f;
        const float turn = std::clamp(angle, -maxStep, maxStep);
        // The turn stands on the left, so it is applied about the world's up axis after the
        // current rotation.
        transform().setRotation(Quaternion::angleAxis(turn, Vector3::up()) * transform().rotation());
    }
};

TEST_F(PhysicsTest, PushedBodyReachesTheSpeedCapAndNeverExceedsIt) {
    SceneNode* missile = node("Missile", 0.0f, 0.0f);
    body(missile)->setMass(1.0f);
    circle(missile, 0.3f);
    auto* homing = missile->addComponent<Homing>();
    homing->target = {20.0f, 0.0f, 5.0f};
    for (int i = 0; i < 200; ++i) {
        mRuntime.step();
        // Holds on every frame because the cap in onUpdate comes after the physics step; the other
        // way round, a step's extra 0.4 would still show here.
        EXPECT_LE(missile->getComponent<Rigidbody>()->velocity().magnitude(), 7.5f + 1e-4f) << "frame " << i;
    }
    EXPECT_NEAR(homing->topSpeed, 7.5f, 1e-3f);
    EXPECT_LE(homing->worstSpeed, 7.5f + 1e-4f);
    // It flew toward the target, not along its first heading.
    EXPECT_GT(missile->transform().position().x, 5.0f);
}

TEST_F(PhysicsTest, HeadingOfBodyAndTransformAgree) {
    SceneNode* n = node("Car", 0.0f, 0.0f);
    n->transform().setRotation(Quaternion::euler(0.0f, 90.0f, 0.0f));  // forward is +x
    Rigidbody* rb = body(n);
    circle(n, 0.5f);
    rb->addForce(n->transform().forward() * 10.0f, ForceMode::VelocityChange);
    rb->addTorque({0.0f, 1.0f, 0.0f}, ForceMode::VelocityChange);
    // 10 steps are 0.2 seconds: 10 units/s give about 2 units of travel, and 1 radian a second
    // gives about 11 degrees of turn. The bounds below are looser and leave room for damping.
    mRuntime.step(10);
    const Vector3 v = rb->velocity();
    EXPECT_NEAR(v.x, 10.0f, 1e-3f);
    EXPECT_NEAR(v.z, 0.0f, 1e-3f);
    EXPECT_GT(n->transform().position().x, 1.5f);
    // A positive turn about +y grows the euler y angle.
    EXPECT_GT(n->transform().eulerAngles().y, 90.5f);
    EXPECT_GT(rb->angularVelocity().y, 0.5f);
}

TEST_F(PhysicsTest, RelativeForceAndTorqueActInTheBodysAxes) {
    SceneNode* n = node("Body", 0.0f, 0.0f);
    n->transform().setRotation(Quaternion::euler(0.0f, -90.0f, 0.0f));  // forward is -x
    Rigidbody* rb = body(n);
    rb->setMass(2.0f);
    rb->setAngularDrag(0.0f);
    box(n, 1.0f, 1.0f);
    // An impulse is divided by the mass, 4 / 2 = 2, while the velocity change on the next line
    // ignores it.
    rb->addRelativeForce({0.0f, 0.0f, 4.0f}, ForceMode::Impulse);         // along its nose: 2 units/s
    rb->addRelativeForce({3.0f, 0.0f, 0.0f}, ForceMode::VelocityChange);  // its right is +z
    mRuntime.step();
    EXPECT_NEAR(rb->velocity().x, -2.0f, 1e-3f);
    EXPECT_NEAR(rb->velocity().z, 3.0f, 1e-3f);

    const float before = n->transform().eulerAngles().y;
    for (int i = 0; i < 5; ++i) {
        rb->addRelativeTorque({0.0f, 1.0f, 0.0f});
        mRuntime.step();
    }
    EXPECT_GT(rb->angularVelocity().y, 0.0f);
    float turned = n->transform().eulerAngles().y - before;
    // Brings the difference into -180..180 so that passing 360 does not matter: from 359 to 2 is
    // -357, plus 540 is 183, minus 180 is 3.
    turned = std::fmod(turned + 540.0f, 360.0f) - 180.0f;
    EXPECT_GT(turned, 0.1f);
}

TEST_F(PhysicsTest, FrozenRotationHoldsAgainstTorqueAndHits) {
    SceneNode* a = node("A", 0.0f, 0.0f);
    Rigidbody* rb = body(a);
    rb->setFreezeRotation(true);
    box(a, 1.0f, 1.0f);
    // Set off by 0.4 so that the hit lands beside A's centre and would spin a body that is free to
    // turn.
    SceneNode* b = node("B", 3.0f, 0.4f);
    body(b)->setVelocity({-10.0f, 0.0f, 0.0f});
    circle(b, 0.5f);
    for (int i = 0; i < 30; ++i) {
        rb->addTorque({0.0f, 50.0f, 0.0f});
        // Set again before every step, so freezing has to cancel a spin set directly as well as
        // one caused by torque.
        rb->setAngularVelocity({0.0f, 3.0f, 0.0f});
        mRuntime.step();
    }
    EXPECT_NEAR(a->transform().eulerAngles().y, 0.0f, 1e-4f);
    EXPECT_EQ(rb->angularVelocity().y, 0.0f);
    EXPECT_LT(a->transform().position().x, -0.1f);  // it was hit and moved
}

TEST_F(PhysicsTest, TransformMovedByCodeMovesTheBody) {
    SceneNode* n = node("Body", 0.0f, 0.0f);
    Rigidbody* rb = body(n);
    circle(n, 0.5f);
    // One step first, so the body already has a settled pose and the change below is seen as a
    // move made by code.
    mRuntime.step();
    n->transform().setPosition({5.0f, 1.0f, -2.0f});
    n->transform().setRotation(Quaternion::euler(0.0f, 30.0f, 0.0f));
    mRuntime.step();
    EXPECT_NEAR(rb->position().x, 5.0f, 1e-5f);
    EXPECT_NEAR(rb->position().z, -2.0f, 1e-5f);
    EXPECT_NEAR(n->transform().position().y, 1.0f, 1e-6f);  // height is kept
    EXPECT_NEAR(n->transform().eulerAngles().y, 30.0f, 1e-3f);
    EXPECT_NEAR(rb->rotation().eulerAngles().y, 30.0f, 1e-3f);
}

// The step writes a moving, turning body's pose over what code last set: a height changed alone,
// and a parent moved under it, are both kept.
TEST_F(PhysicsTest, MovingBodyKeepsHeightAndParentMovesSetByCode) {
    SceneNode* holder = node("Holder", 0.0f, 0.0f);
    SceneNode* n = node("Body", 0.0f, 0.0f);
    n->setParent(holder);
    Rigidbody* rb = body(n);
    circle(n, 0.5f);
    rb->setVelocity({1.0f, 0.0f, 0.0f});
    rb->setAngularVelocity({0.0f, 1.0f, 0.0f});
    mRuntime.step();
    n->transform().setPosition({n->transform().position().x, 2.0f, 0.0f});
    mRuntime.step();
    EXPECT_FLOAT_EQ(n->transform().position().y, 2.0f);
    // Two steps at 1 unit/s make 0.04. The height was set with x left as it was, so the travel
    // must go on undisturbed.
    EXPECT_NEAR(n->transform().position().x, 0.04f, 1e-4f);
    holder->transform().setPosition({10.0f, 0.0f, 0.0f});
    mRuntime.step();
    // The parent's move carries the body from 0.04 to 10.04, and the step adds its usual 0.02.
    EXPECT_NEAR(rb->position().x, 10.06f, 1e-4f);
    EXPECT_NEAR(n->transform().position().x, 10.06f, 1e-4f);
    EXPECT_NEAR(n->transform().eulerAngles().y, 3.0f * 0.02f * 57.29578f, 0.05f);
}

TEST_F(PhysicsTest, DragSlowsAsTheStepDamps) {
    SceneNode* n = node("Body", 0.0f, 0.0f);
    Rigidbody* rb = body(n);
    rb->setDrag(1.0f);
    circle(n, 0.5f);
    rb->setVelocity({10.0f, 0.0f, 0.0f});
    mRuntime.step();
    // The step divides by 1 + drag * dt, giving 9.8039. The tolerance is tight enough to tell this
    // from multiplying by 0.98, which gives 9.8.
    EXPECT_NEAR(rb->velocity().x, 10.0f / (1.0f + 0.02f), 1e-3f);
}

TEST_F(PhysicsTest, NothingMovesAtTimeScaleZero) {
    SceneNode* n = node("Body", 0.0f, 0.0f);
    Rigidbody* rb = body(n);
    circle(n, 0.5f);
    rb->setVelocity({5.0f, 0.0f, 0.0f});
    Time::setTimeScale(0.0f);
    mRuntime.step(20);
    EXPECT_EQ(n->transform().position().x, 0.0f);
    Time::setTimeScale(1.0f);
    // The velocity outlasts the pause: nothing is set again, yet the first step at normal scale
    // moves the body.
    mRuntime.step();
    EXPECT_GT(n->transform().position().x, 0.0f);
}

TEST_F(PhysicsTest, KinematicBodyFollowsMovePositionAndIgnoresForces) {
    SceneNode* n = node("Kin", 0.0f, 0.0f);
    Rigidbody* rb = body(n, true);
    circle(n, 0.5f);
    // Would show as extra travel in x if the force were not ignored.
    rb->addForce({100.0f, 0.0f, 0.0f});
    rb->movePosition({0.5f, 0.0f, 1.0f});
    mRuntime.step();
    EXPECT_NEAR(n->transform().position().x, 0.5f, 1e-4f);
    EXPECT_NEAR(n->transform().position().z, 1.0f, 1e-4f);
    // A second step without a new target: a velocity left over from the move would carry the body
    // on to x = 1.
    mRuntime.step();
    EXPECT_NEAR(n->transform().position().x, 0.5f, 1e-4f);  // the move velocity ended
    rb->movePosition({10.0f, 0.0f, 1.0f});                  // too far for one step: placed there
    mRuntime.step();
    EXPECT_NEAR(n->transform().position().x, 10.0f, 1e-4f);
}

TEST_F(PhysicsTest, DeactivatingRemovesTheBodyAndDestroyingFreesIt) {
    SceneNode* n = node("Body", 0.0f, 0.0f);
    body(n)->setVelocity({1.0f, 0.0f, 0.0f});
    circle(n, 0.5f);
    SceneNode* child = SceneNode::create("Child", n);
    box(child, 1.0f, 1.0f);
    PhysicsWorld* world = PhysicsWorld::current();
    ASSERT_NE(world, nullptr);
    // Two colliders but one body: the child's shape belongs to the body above it and so is not
    // counted as static.
    EXPECT_EQ(world->bodyCount(), 1u);
    EXPECT_EQ(world->staticCount(), 0u);
    n->setActive(false);
    // Checked before any step, since deactivation must take effect at once.
    EXPECT_EQ(world->bodyCount(), 0u);
    EXPECT_EQ(world->staticCount(), 0u);
    mRuntime.step();
    // The body still had a velocity of 1, so standing still proves that it took no part in the
    // step.
    EXPECT_EQ(n->transform().position().x, 0.0f);
    n->setActive(true);
    EXPECT_EQ(world->bodyCount(), 1u);
    EXPECT_EQ(child->getComponent<Collider>()->attachedRigidbody(), n->getComponent<Rigidbody>());
    Object::destroy(n);
    // destroy takes effect at the end of the frame, so a step is needed before counting.
    mRuntime.step();
    EXPECT_EQ(world->bodyCount(), 0u);
    EXPECT_EQ(world->staticCount(), 0u);
}

TEST_F(PhysicsTest, CollidersOfARemovedBodyBecomeStatic) {
    SceneNode* n = node("Body", 0.0f, 0.0f);
    Rigidbody* rb = body(n);
    SphereCollider* shape = circle(n, 0.5f);
    PhysicsWorld* world = PhysicsWorld::current();
    Object::destroyImmediate(rb);
    EXPECT_EQ(world->bodyCount(), 0u);
    // The collider outlives its body and stays in the world as static; disabling it below takes it
    // out.
    EXPECT_EQ(world->staticCount(), 1u);
    EXPECT_EQ(shape->attachedRigidbody(), nullptr);
    shape->setEnabled(false);
    EXPECT_EQ(world->staticCount(), 0u);
}

TEST_F(PhysicsTest, ChildShapeSitsAtItsPoseOnATurnedBody) {
    SceneNode* car = node("Car", 0.0f, 0.0f);
    car->transform().setRotation(Quaternion::euler(0.0f, 90.0f, 0.0f));  // forward is +x
    Rigidbody* rb = body(car);
    box(car, 2.0f, 2.0f);  // keeps the centre of mass near the origin
    SceneNode* nose = SceneNode::create("Nose", car);
    nose->transform().setLocalPosition({0.0f, 0.0f, 2.0f});  // world (2, 0, 0)
    circle(nose, 0.25f);
    recorder(nose);
    SceneNode* probe = node("Probe", 2.0f, 0.0f);
    circle(probe, 0.1f, true);
    recorder(probe);
    mRuntime.step();
    EXPECT_EQ(count("Nose:TriggerEnter:Probe"), 1);
    rb->addTorque({0.0f, 10.0f, 0.0f}, ForceMode::VelocityChange);
    // 10 radians a second for 0.2 seconds is about 115 degrees, which swings the nose well away
    // from the probe and ends the overlap.
    mRuntime.step(10);
    // Worked out from the car's final pose, so the check holds whatever angle the damping leaves.
    const Vector3 expected = car->transform().transformPoint({0.0f, 0.0f, 2.0f});
    EXPECT_NEAR(nose->transform().position().x, expected.x, 1e-4f);
    EXPECT_NEAR(nose->transform().position().z, expected.z, 1e-4f);
    EXPECT_EQ(count("Nose:TriggerExit:Probe"), 1);
    EXPECT_LT(nose->transform().position().x, 1.0f);
}

}  // namespace
}  // namespace engine::test
