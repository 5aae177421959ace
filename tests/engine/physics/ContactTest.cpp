/*
 * Checks which contact hooks fire, on which nodes and how often, when bodies, static colliders and
 * triggers meet in the running physics world. A typical test builds nodes with the fixture's
 * helpers, steps the runtime a fixed number of frames and then counts the "Node:Hook:Other"
 * entries its recorders left in the shared log. The step counts are worked out from speed and
 * distance at 0.02 seconds a frame, so changing a speed, a size or the frame time means working
 * them out again. Later tests end nodes or colliders from inside a hook, where the order of
 * delivery matters.
 */
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::test {
namespace {

TEST_F(PhysicsTest, TwoDynamicBodiesThatMeetBothHearTheCollision) {
    SceneNode* a = node("A", -2.0f, 0.0f);
    SceneNode* b = node("B", 2.0f, 0.0f);
    body(a)->setVelocity({5.0f, 0.0f, 0.0f});
    body(b)->setVelocity({-5.0f, 0.0f, 0.0f});
    circle(a, 0.5f);
    box(b, 1.0f, 1.0f);
    recorder(a);
    recorder(b);
    // Used as a marker here: it turns to one when A's collision hook runs, and holds no measured
    // velocity.
    Vector3 relative;
    a->getComponent<ContactRecorder>()->onContact = [&](ContactRecorder&, const std::string& hook) {
        if (hook == "CollisionEnter") {
            relative = Vector3::one();
        }
    };
    // The centres start 4 apart and touch at 1; closing at 0.2 a step takes about 15 steps, so 40
    // leave ample room.
    mRuntime.step(40);
    EXPECT_EQ(count("A:CollisionEnter:B"), 1);
    EXPECT_EQ(count("B:CollisionEnter:A"), 1);
    EXPECT_EQ(relative, Vector3::one());
    EXPECT_LT(a->transform().position().x, b->transform().position().x);
}

// Checks the relative velocity handed with a collision.
class VelocityProbe : public Component {
public:
    Vector3 relative;
    // Stays null until a collision arrives, so a missed contact fails the comparison with the
    // wall's collider.
    Collider* other = nullptr;

protected:
    void onCollisionEnter(const Collision& c) override {
        relative = c.relativeVelocity;
        other = c.collider;
    }
};

TEST_F(PhysicsTest, CollisionGivesTheOtherColliderAndTheRelativeVelocity) {
    SceneNode* a = node("A", -1.0f, 0.0f);
    body(a)->setVelocity({4.0f, 0.0f, 0.0f});
    circle(a, 0.5f);
    auto* probe = a->addComponent<VelocityProbe>();
    SceneNode* wall = node("Wall", 1.0f, 0.0f);
    BoxCollider* wallShape = box(wall, 0.5f, 4.0f);
    // The gap is 2 - 0.5 - 0.25 = 1.25 units, covered at 0.08 a step in about 16 steps.
    mRuntime.step(30);
    EXPECT_EQ(probe->other, wallShape);
    // The relative velocity is the other side's minus the listener's own: the wall's 0 minus 4
    // gives -4.
    EXPECT_NEAR(probe->relative.x, -4.0f, 1e-3f);
}

TEST_F(PhysicsTest, StaticTriggerTouchedByADynamicBody) {
    SceneNode* zone = node("Zone", 0.0f, 0.0f);
    box(zone, 2.0f, 2.0f, true);
    recorder(zone);
    SceneNode* car = node("Car", -3.0f, 0.0f);
    body(car)->setVelocity({5.0f, 0.0f, 0.0f});  // 0.1 a step
    circle(car, 0.25f);
    recorder(car);
    // 70 steps carry the car from -3 to about 4, through the zone and well out of it, so the exit
    // is seen too.
    mRuntime.step(70);
    EXPECT_EQ(count("Zone:TriggerEnter:Car"), 1);
    EXPECT_EQ(count("Car:TriggerEnter:Zone"), 1);
    EXPECT_EQ(count("Zone:TriggerExit:Car"), 1);
    EXPECT_EQ(count("Car:TriggerExit:Zone"), 1);
    // Overlapping over a span of 2.5 units: about 25 steps, one stay each after the enter.
    EXPECT_GE(count("Car:TriggerStay:Zone"), 20);
    EXPECT_LE(count("Car:TriggerStay:Zone"), 26);
    // Both sides must hear every stay, so their counts match whatever the exact number is.
    EXPECT_EQ(count("Zone:TriggerStay:Car"), count("Car:TriggerStay:Zone"));
    EXPECT_EQ(count("Car:CollisionEnter:Zone"), 0);
    // Enter, stays, exit in that order.
    std::vector<std::string> car_side;
    for (const auto& e : mLog) {
        // rfind with start 0 can match at the front alone, so this keeps the entries heard by the
        // car and not those that merely name it.
        if (e.rfind("Car:", 0) == 0) {
            car_side.push_back(e);
        }
    }
    ASSERT_FALSE(car_side.empty());
    EXPECT_EQ(car_side.front(), "Car:TriggerEnter:Zone");
    EXPECT_EQ(car_side.back(), "Car:TriggerExit:Zone");
    EXPECT_GT(car->transform().position().x, 3.0f);  // a trigger pushes nothing
}

// Moves its node one step along x each frame.
class Slider : public Component {
public:
    float speed = 0.1f;

protected:
    // The move is per frame and not scaled by time. With one physics step a frame it comes to 0.1
    // units a step, without any velocity set on the body.
    void onUpdate() override { transform().translate(speed, 0.0f, 0.0f, Space::World); }
};

struct KinematicCase {
    const char* name;
    bool otherDynamic;
    bool otherTrigger;
    bool expectContact;
};

// Runs one sweep for each kind of partner: a dynamic body, a static collider and a static trigger.
class KinematicTriggerTest : public PhysicsTest, public ::testing::WithParamInterface<KinematicCase> {};

TEST_P(KinematicTriggerTest, KinematicTriggerMovedByItsTransform) {
    const KinematicCase& c = GetParam();
    SceneNode* sweeper = node("Sweeper", -3.0f, 0.0f);
    // The body is what makes the sweeper count: two colliders without any body give no contacts,
    // as StaticPairsGiveNothing shows.
    body(sweeper, true);
    box(sweeper, 1.0f, 1.0f, true);
    sweeper->addComponent<Slider>();
    recorder(sweeper);
    SceneNode* other = node("Other", 0.0f, 0.0f);
    if (c.otherDynamic) {
        body(other);
    }
    circle(other, 0.5f, c.otherTrigger);
    recorder(other);
    // The shapes overlap while the sweeper's x is between -1 and 1, about 20 steps; after 70 it
    // stands near 4, so the exit has come.
    mRuntime.step(70);
    const int expected = c.expectContact ? 1 : 0;
    EXPECT_EQ(count("Sweeper:TriggerEnter:Other"), expected);
    EXPECT_EQ(count("Other:TriggerEnter:Sweeper"), expected);
    EXPECT_EQ(count("Sweeper:TriggerExit:Other"), expected);
    EXPECT_EQ(count("Other:TriggerExit:Sweeper"), expected);
    if (c.expectContact) {
        EXPECT_GE(count("Other:TriggerStay:Sweeper"), 5);
    }
    EXPECT_EQ(count("Other:CollisionEnter:Sweeper"), 0);
}

INSTANTIATE_TEST_SUITE_P(Pairs, KinematicTriggerTest,
                         ::testing::Values(KinematicCase{"OverDynamic", true, false, true},
                                           KinematicCase{"OverStatic", false, false, true},
                                           KinematicCase{"OverStaticTrigger", false, true, true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(PhysicsTest, KinematicOverKinematicTrigger) {
    SceneNode* sweeper = node("Sweeper", -3.0f, 0.0f);
    body(sweeper, true);
    circle(sweeper, 0.5f, true);
    sweeper->addComponent<Slider>();
    recorder(sweeper);
    SceneNode* other = node("Other", 0.0f, 0.0f);
    // Neither body is moved by forces here, yet the pair must still be reported because one side
    // is a trigger.
    body(other, true);
    circle(other, 0.5f);
    recorder(other);
    mRuntime.step(70);
    EXPECT_EQ(count("Sweeper:TriggerEnter:Other"), 1);
    EXPECT_EQ(count("Other:TriggerExit:Sweeper"), 1);
}

TEST_F(PhysicsTest, StaticPairsGiveNothing) {
    SceneNode* a = node("A", 0.0f, 0.0f);
    circle(a, 1.0f, true);
    recorder(a);
    SceneNode* b = node("B", 0.5f, 0.0f);
    circle(b, 1.0f);
    recorder(b);
    // The circles overlap from the start, 0.5 apart with radius 1, so the empty log comes from the
    // lack of a body and not from distance.
    mRuntime.step(5);
    EXPECT_TRUE(mLog.empty());
}

TEST_F(PhysicsTest, NoContactIsDeliveredAtTimeScaleZero) {
    SceneNode* zone = node("Zone", 0.0f, 0.0f);
    box(zone, 2.0f, 2.0f, true);
    recorder(zone);
    SceneNode* car = node("Car", 0.0f, 0.0f);
    body(car);
    circle(car, 0.25f);
    Time::setTimeScale(0.0f);
    // The car already overlaps the zone, but with time stopped no physics step runs to find it.
    // The enter must be held back, not lost: the first step at normal scale delivers it.
    mRuntime.step(10);
    EXPECT_TRUE(mLog.empty());
    Time::setTimeScale(1.0f);
    mRuntime.step();
    EXPECT_EQ(count("Zone:TriggerEnter:Car"), 1);
}

TEST_F(PhysicsTest, DestroyingTheOwnNodeInsideAContactHookIsSafe) {
    SceneNode* zone = node("Zone", 0.0f, 0.0f);
    box(zone, 2.0f, 2.0f, true);
    recorder(zone)->onContact = [](ContactRecorder& self, const std::string&) {
        Object::destroy(&self.node());
    };
    SceneNode* car = node("Car", 0.0f, 0.0f);
    body(car);
    circle(car, 0.25f);
    recorder(car)->onContact = [](ContactRecorder& self, const std::string&) {
        Object::destroyImmediate(&self.node());
    };
    // The raw pointers say nothing about whether the nodes still exist; these references turn
    // false once their node is destroyed.
    Ref<SceneNode> zoneRef(zone);
    Ref<SceneNode> carRef(car);
    mRuntime.step(5);
    // The zone hears first and asks to go at the end of the frame; the car still hears the same
    // contact and destroys itself at once. Both are gone, and no pair is left.
    EXPECT_EQ(mLog, (std::vector<std::string>{"Zone:TriggerEnter:Car", "Car:TriggerEnter:Zone"}));
    EXPECT_FALSE(zoneRef);
    EXPECT_FALSE(carRef);
    EXPECT_EQ(PhysicsWorld::current()->contactCount(), 0u);
}

class OtherSideTest : public PhysicsTest, public ::testing::WithParamInterface<int> {};

// Whichever side hears first destroys, deactivates or disables the other at once; the other hears
// nothing, and no pair is left. Asking for the other's destruction at the end of the frame leaves
// it to hear the contact too.
TEST_P(OtherSideTest, EndingTheOtherSideInAHook) {
    SceneNode* zone = node("Zone", 0.0f, 0.0f);
    box(zone, 2.0f, 2.0f, true);
    SceneNode* car = node("Car", 0.0f, 0.0f);
    body(car);
    circle(car, 0.25f);
    const int action = GetParam();
    auto endOther = [action](ContactRecorder& self, const std::string&) {
        // The hook receives no pointer to the other side, so it is looked up by name. In the
        // deferred case both lookups succeed, because both nodes live until the frame ends.
        SceneNode* other = SceneNode::find(self.node().name() == "Car" ? "Zone" : "Car");
        if (action == 0) {
            Object::destroyImmediate(other);
        } else if (action == 1) {
            Object::destroy(other);
        } else if (action == 2) {
            other->setActive(false);
        } else {
            other->getComponent<Collider>()->setEnabled(false);
        }
    };
    recorder(car)->onContact = endOther;
    recorder(zone)->onContact = endOther;
    mRuntime.step(5);
    if (action == 1) {
        // Each side asked for the other's end: both heard the one contact, both are gone.
        EXPECT_EQ(mLog.size(), 2u);
        EXPECT_EQ(SceneNode::find("Car"), nullptr);
        EXPECT_EQ(SceneNode::find("Zone"), nullptr);
        return;
    }
    // Stops the test here on a wrong size, since the next check reads the first entry.
    ASSERT_EQ(mLog.size(), 1u);
    // Which side hears first is left open; the test asks only that the second one stays silent.
    EXPECT_TRUE(mLog[0] == "Car:TriggerEnter:Zone" || mLog[0] == "Zone:TriggerEnter:Car") << mLog[0];
    EXPECT_EQ(PhysicsWorld::current()->contactCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Actions, OtherSideTest, ::testing::Values(0, 1, 2, 3));

TEST_F(PhysicsTest, ChildColliderBelongsToTheBodyAbove) {
    SceneNode* car = node("Car", -3.0f, 0.0f);
    recorder(car);
    SceneNode* nose = SceneNode::create("Nose", car);
    nose->transform().setLocalPosition({0.0f, 0.0f, 1.0f});
    circle(nose, 0.25f);
    recorder(nose);
    Rigidbody* rb = body(car);  // made after the child's collider: takes it over
    // Stepping has not begun yet: the child's collider must be attached as soon as the body is
    // added.
    ASSERT_NE(nose->getComponent<Collider>()->attachedRigidbody(), nullptr);
    EXPECT_EQ(nose->getComponent<Collider>()->attachedRigidbody(), rb);
    SceneNode* zone = node("Zone", 0.0f, 1.0f);
    box(zone, 1.0f, 1.0f, true);
    rb->setVelocity({5.0f, 0.0f, 0.0f});
    // The nose starts at x = -3 and touches the zone at about -0.75, after some 23 steps of 0.1;
    // 30 steps bring it to the zone's centre.
    mRuntime.step(30);
    // A contact of a child collider is heard on the collider's own node and on the node that holds
    // the body.
    EXPECT_EQ(count("Nose:TriggerEnter:Zone"), 1);
    EXPECT_EQ(count("Car:TriggerEnter:Zone"), 1);
    // The child moved with the body.
    EXPECT_NEAR(nose->transform().position().x, car->transform().position().x, 1e-4f);
}

TEST_F(PhysicsTest, DeactivatedNodeLeavesItsPairsWithoutExit) {
    SceneNode* zone = node("Zone", 0.0f, 0.0f);
    box(zone, 2.0f, 2.0f, true);
    recorder(zone);
    SceneNode* car = node("Car", 0.0f, 0.0f);
    body(car);
    circle(car, 0.25f);
    mRuntime.step(2);
    EXPECT_EQ(count("Zone:TriggerEnter:Car"), 1);
    car->setActive(false);
    mRuntime.step(3);
    // Deactivation drops the pair silently. A component that pairs enters with exits must not
    // count on an exit in this case.
    EXPECT_EQ(count("Zone:TriggerExit:Car"), 0);
    const int stays = count("Zone:TriggerStay:Car");
    mRuntime.step(3);
    EXPECT_EQ(count("Zone:TriggerStay:Car"), stays);
    car->setActive(true);
    mRuntime.step(1);
    // The old pair was forgotten, so the same overlap counts as a new one and gives a second enter
    // without the car having moved.
    EXPECT_EQ(count("Zone:TriggerEnter:Car"), 2);
}

}  // namespace
}  // namespace engine::test
