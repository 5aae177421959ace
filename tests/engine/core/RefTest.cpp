/*
 * Checks that a Ref to a node or component turns false once its object is gone, whether destroyed
 * at once, at the end of a frame, after a delay or together with its Runtime. It also checks how
 * Refs of related types convert and compare. Base, Derived and Other exist for those conversions.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneNode.h"

namespace engine {
namespace {

class Base : public Behaviour {};
class Derived : public Base {
public:
    int value = 3;
};
// A sibling of Base, so casting a reference that holds a Derived to this type has to give null.
class Other : public Behaviour {};

TEST(RefTest, TurnsFalseWhenTheObjectIsDestroyed) {
    Runtime runtime;
    SceneNode* node = SceneNode::create("N");
    Derived* d = node->addComponent<Derived>();
    const Ref<SceneNode> nodeRef = node;
    const Ref<Derived> componentRef = d;
    EXPECT_TRUE(nodeRef);
    EXPECT_EQ(componentRef->value, 3);

    Object::destroy(node);
    EXPECT_TRUE(nodeRef) << "destroy takes effect at the end of the frame";
    // The raw pointer may still be used here, because the node lives until the step below.
    EXPECT_TRUE(node->isDestroyRequested());
    runtime.step();
    EXPECT_FALSE(nodeRef);
    EXPECT_FALSE(componentRef) << "components go with their node";
    EXPECT_EQ(componentRef.get(), nullptr);
    EXPECT_TRUE(componentRef == nullptr);

    SceneNode* other = SceneNode::create("O");
    const Ref<SceneNode> otherRef = other;
    Object::destroyImmediate(other);
    EXPECT_FALSE(otherRef);
}

TEST(RefTest, StaleRefNeverFindsALaterObject) {
    Runtime runtime;
    SceneNode* first = SceneNode::create("First");
    const Ref<SceneNode> stale = first;
    Object::destroyImmediate(first);
    runtime.step();
    // New objects take the freed slots; the stale ref's generation does not match them.
    for (int i = 0; i < 16; ++i) {
        SceneNode::create("Later");
    }
    EXPECT_FALSE(stale);
}

TEST(RefTest, RefFromAnEarlierRuntimeStaysFalse) {
    // Declared outside the block so that it outlives the first Runtime.
    Ref<SceneNode> kept;
    {
        Runtime first;
        kept = SceneNode::create("Kept");
        EXPECT_TRUE(kept);
    }
    EXPECT_FALSE(kept);
    Runtime second;
    // The new node may take the same slot the old one had in the first Runtime, and the kept Ref
    // must still not match it.
    SceneNode::create("New");
    EXPECT_FALSE(kept);
}

TEST(RefTest, ConversionsAndComparison) {
    Runtime runtime;
    SceneNode* node = SceneNode::create("N");
    Derived* d = node->addComponent<Derived>();
    Other* o = node->addComponent<Other>();
    const Ref<Derived> derived = d;
    const Ref<Base> base = derived;
    const Ref<Component> component = base;
    EXPECT_EQ(base.get(), d);
    EXPECT_TRUE(base == derived);
    EXPECT_TRUE(component == d);
    // Both components sit on the same node, so this shows that the comparison is about the
    // component and not its owner.
    EXPECT_FALSE(component == Ref<Other>(o));
    EXPECT_EQ(refCast<Derived>(component).get(), d);
    // refCast goes by the object's real type, a Derived, and gives an empty Ref instead of
    // failing.
    EXPECT_FALSE(refCast<Other>(component));
    EXPECT_TRUE(Ref<Base>() == nullptr);
    Object::destroyImmediate(d);
    EXPECT_TRUE(base == Ref<Other>()) << "all refs to destroyed objects equal null";
}

TEST(RefTest, DestroyingAComponentLeavesTheNode) {
    Runtime runtime;
    SceneNode* node = SceneNode::create("N");
    const Ref<Derived> d = node->addComponent<Derived>();
    node->addComponent<Other>();
    Object::destroy(d.get());
    runtime.step();
    EXPECT_FALSE(d);
    EXPECT_EQ(node->componentCount(), 1u);
    EXPECT_EQ(node->getComponent<Derived>(), nullptr);
    EXPECT_NE(node->getComponent<Other>(), nullptr);
}

TEST(RefTest, DelayedDestroyUsesGameTime) {
    RuntimeOptions options;
    options.frameTime = 0.1;
    Runtime runtime(options);
    const Ref<SceneNode> node = SceneNode::create("N");
    Object::destroy(node.get(), 0.5f);
    // Four frames of 0.1 s make 0.4 s, short of the 0.5 s delay. The ten frames at scale 0 add no
    // game time, and the single frame after them reaches 0.5 s.
    runtime.step(4);
    EXPECT_TRUE(node);
    runtime.clock().setTimeScale(0.0);
    runtime.step(10);
    EXPECT_TRUE(node);
    runtime.clock().setTimeScale(1.0);
    runtime.step();
    EXPECT_FALSE(node);
}

}  // namespace
}  // namespace engine
