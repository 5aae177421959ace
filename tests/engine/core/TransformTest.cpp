/*
 * Checks world and local values through a parent chain, movement and turning in both spaces, the
 * spread of changes to descendants, and sibling order. The fixture gives Parent an offset, a
 * quarter turn about y and a scale of 2, and leaves Child as created, so mixing up the two spaces
 * gives visibly wrong numbers. Comparisons allow a small tolerance, because chained float
 * rotations don't come out exact.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneNode.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// A failure is reported at a line in this helper, so the text has to say which check it was.
void expectNear(const Vector3& actual, const Vector3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

class TransformTest : public ::testing::Test {
public:
    // The runtime is built in the initializer because create returns null without one.
    TransformTest() : mRuntime(quiet()) {
        mParent = SceneNode::create("Parent");
        mChild = SceneNode::create("Child", mParent);
        Transform& p = mParent->transform();
        p.setLocalPosition({1.0f, 2.0f, 3.0f});
        p.setLocalRotation(Quaternion::euler(0.0f, 90.0f, 0.0f));
        p.setLocalScale({2.0f, 2.0f, 2.0f});
    }

    static RuntimeOptions quiet() {
        RuntimeOptions o;
        o.logToConsole = false;
        return o;
    }

    Runtime mRuntime;
    // The nodes live in the runtime's world, so these pointers own nothing and must not be
    // deleted.
    SceneNode* mParent = nullptr;
    SceneNode* mChild = nullptr;
};

TEST_F(TransformTest, WorldValuesThroughTheParentChain) {
    Transform& c = mChild->transform();
    // Traced through the parent: scaled to (2, 0, 0), turned to (0, 0, -2), then moved by (1, 2,
    // 3) to (1, 2, 1).
    c.setLocalPosition({1.0f, 0.0f, 0.0f});
    // Turning 90 degrees about y takes x to -z; the parent's scale doubles the offset.
    expectNear(c.position(), {1.0f, 2.0f, 1.0f}, "position");
    expectNear(c.forward(), {1.0f, 0.0f, 0.0f}, "forward");
    expectNear(c.right(), {0.0f, 0.0f, -1.0f}, "right");
    expectNear(c.up(), {0.0f, 1.0f, 0.0f}, "up");
    expectNear(c.lossyScale(), {2.0f, 2.0f, 2.0f}, "lossy scale");
    // A change of the parent reaches the cached world values of the child.
    mParent->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    // With the parent at the origin only the turned and scaled offset is left.
    expectNear(c.position(), {0.0f, 0.0f, -2.0f}, "after the parent moved");
}

TEST_F(TransformTest, WorldAndLocalRoundTrips) {
    Transform& c = mChild->transform();
    // The local value is found by undoing the parent: minus (1, 2, 3) gives (4, -3, -1), turned
    // back (1, -3, 4), halved (0.5, -1.5, 2).
    c.setPosition({5.0f, -1.0f, 2.0f});
    expectNear(c.position(), {5.0f, -1.0f, 2.0f}, "set world position");
    c.setRotation(Quaternion::euler(10.0f, 20.0f, 30.0f));
    EXPECT_TRUE(c.rotation() == Quaternion::euler(10.0f, 20.0f, 30.0f));
    expectNear(c.eulerAngles(), {10.0f, 20.0f, 30.0f}, "euler angles");
    // Each axis has its own size and one is negative, so a swapped axis or a lost sign would show
    // in the round trips.
    const Vector3 p(0.3f, -4.0f, 7.5f);
    expectNear(c.inverseTransformPoint(c.transformPoint(p)), p, "point");
    expectNear(c.inverseTransformDirection(c.transformDirection(p)), p, "direction");
    expectNear(c.inverseTransformVector(c.transformVector(p)), p, "vector");
    c.setLocalEulerAngles({0.0f, 0.0f, 45.0f});
    expectNear(c.localEulerAngles(), {0.0f, 0.0f, 45.0f}, "local euler angles");
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocalValues) {
    SceneNode* n = SceneNode::create("N");
    Transform& t = n->transform();
    t.setLocalPosition({3.0f, 0.0f, 0.0f});
    t.setLocalRotation(Quaternion::euler(0.0f, 0.0f, 30.0f));

    // Keeping world values means new local ones: the scale becomes 1 / 2 = 0.5 and the position
    // (1.5, -1, 1).
    n->setParent(mParent, true);
    expectNear(t.position(), {3.0f, 0.0f, 0.0f}, "world position kept");
    EXPECT_TRUE(t.rotation() == Quaternion::euler(0.0f, 0.0f, 30.0f));
    expectNear(t.lossyScale(), {1.0f, 1.0f, 1.0f}, "world scale kept");
    expectNear(t.localScale(), {0.5f, 0.5f, 0.5f}, "local scale made up");

    // At the root local and world values are the same again, which also restores the start for the
    // next case.
    n->setParent(nullptr, true);
    expectNear(t.localPosition(), {3.0f, 0.0f, 0.0f}, "back at the root");

    // The local (3, 0, 0) now goes through the parent: doubled and turned it is (0, 0, -6), and
    // the offset makes it (1, 2, -3).
    n->setParent(mParent, false);
    expectNear(t.localPosition(), {3.0f, 0.0f, 0.0f}, "local position kept");
    expectNear(t.position(), {1.0f, 2.0f, -3.0f}, "world position moved");
}

TEST_F(TransformTest, TranslateRotateAndLookAt) {
    Transform& t = mChild->transform();
    t.setPosition({0.0f, 0.0f, 0.0f});
    t.setRotation(Quaternion::euler(0.0f, 90.0f, 0.0f));
    t.translate({0.0f, 0.0f, 1.0f});  // along its own forward, which is world x
    // One unit, not two: the offset is turned by the node's rotation but not stretched by the
    // parent's scale.
    expectNear(t.position(), {1.0f, 0.0f, 0.0f}, "translate self");
    t.translate({0.0f, 0.0f, 1.0f}, Space::World);
    expectNear(t.position(), {1.0f, 0.0f, 1.0f}, "translate world");

    // Sets the world rotation, so the node faces world z although its parent is turned.
    t.setRotation(Quaternion::identity());
    t.rotate({0.0f, 90.0f, 0.0f}, Space::World);
    expectNear(t.forward(), {1.0f, 0.0f, 0.0f}, "rotate world");
    t.rotate({90.0f, 0.0f, 0.0f}, Space::Self);  // pitch about its own x (world -z): nose down
    expectNear(t.forward(), {0.0f, -1.0f, 0.0f}, "rotate self");

    // The direction is taken from the node's position, so it goes back to the origin to make the
    // expected forward exactly -z.
    t.setPosition({0.0f, 0.0f, 0.0f});
    t.lookAt(Vector3(0.0f, 0.0f, -5.0f));
    expectNear(t.forward(), {0.0f, 0.0f, -1.0f}, "look at");

    t.setRotation(Quaternion::identity());
    t.setPosition({1.0f, 0.0f, 0.0f});
    // The pivot is the origin, so a quarter turn about y carries x to -z.
    t.rotateAround({0.0f, 0.0f, 0.0f}, Vector3::up(), 90.0f);
    expectNear(t.position(), {0.0f, 0.0f, -1.0f}, "rotate around");
}

// A chain moved twice a step from its root, with some of it read and some changed marks cleared
// between the two moves: every node follows whatever was read.
TEST_F(TransformTest, RepeatedMovesReachEveryDescendant) {
    SceneNode* root = SceneNode::create("Root");
    SceneNode* child = SceneNode::create("C", root);
    SceneNode* grandchild = SceneNode::create("G", child);
    SceneNode* sibling = SceneNode::create("S", root);
    child->transform().setLocalPosition({1.0f, 0.0f, 0.0f});
    grandchild->transform().setLocalPosition({0.0f, 1.0f, 0.0f});
    sibling->transform().setLocalPosition({0.0f, 0.0f, 1.0f});
    // What happens between the two moves: nodes whose world position is read, then nodes whose
    // changed mark is reset.
    struct Between {
        std::vector<SceneNode*> read;
        std::vector<SceneNode*> cleared;
    };
    // The cases differ in which world values have been read when the second move comes, from none
    // to both ends of the chain. Root read with both children cleared is the sharpest test of the
    // marks: the children haven't been read since the first move, yet the second must mark them
    // again.
    const std::vector<Between> steps = {
        {{}, {}},
        {{root}, {root}},
        {{child}, {child}},
        {{grandchild}, {grandchild}},
        {{sibling}, {}},
        {{root}, {child, sibling}},
        {{root, grandchild}, {}},
        {{grandchild, root}, {grandchild}},
        {{sibling}, {grandchild}},
    };
    for (std::size_t step = 0; step < steps.size(); ++step) {
        const Vector3 at(static_cast<float>(step), 0.0f, 0.0f);
        // Stops half a unit short, so both moves are real changes and a value left over from the
        // first is 0.5 off. Step 3 goes to 2.5, then to 3.
        root->transform().setPosition(at - Vector3(0.5f, 0.0f, 0.0f));
        for (SceneNode* n : steps[step].read) {
            // Called only to bring the world value up to date; the result isn't needed.
            n->transform().position();
        }
        for (SceneNode* n : steps[step].cleared) {
            n->transform().setHasChanged(false);
        }
        root->transform().setPosition(at);
        // A root moved while clean marks its children changed.
        if (std::find(steps[step].read.begin(), steps[step].read.end(), root) != steps[step].read.end()) {
            EXPECT_TRUE(child->transform().hasChanged()) << "step " << step;
            EXPECT_TRUE(sibling->transform().hasChanged()) << "step " << step;
        }
        // None of the nodes is turned or scaled, so local offsets simply add up: at step 3 the
        // child is at (4, 0, 0), the grandchild at (4, 1, 0) and the sibling at (3, 0, 1).
        expectNear(child->transform().position(), at + Vector3(1.0f, 0.0f, 0.0f), "child");
        expectNear(grandchild->transform().position(), at + Vector3(1.0f, 1.0f, 0.0f), "grandchild");
        expectNear(sibling->transform().position(), at + Vector3(0.0f, 0.0f, 1.0f), "sibling");
    }
}

TEST_F(TransformTest, SiblingOrder) {
    SceneNode* b = SceneNode::create("B", mParent);
    SceneNode* c = SceneNode::create("C", mParent);
    // The order goes from Child, B, C to C, Child, B, then C, B, Child, and ends as B, C, Child.
    EXPECT_EQ(mChild->siblingIndex(), 0);
    EXPECT_EQ(c->siblingIndex(), 2);
    c->transform().setAsFirstSibling();
    EXPECT_EQ(mParent->child(0), c);
    EXPECT_EQ(mChild->siblingIndex(), 1);
    mChild->transform().setAsLastSibling();
    EXPECT_EQ(mParent->child(2), mChild);
    // A negative index is taken as 0.
    b->setSiblingIndex(-3);
    EXPECT_EQ(mParent->child(0), b);
    EXPECT_EQ(mParent->transform().find("Child"), &mChild->transform());
}

TEST_F(TransformTest, ParentingIntoOwnSubtreeIsRefused) {
    SceneNode* grandchild = SceneNode::create("G", mChild);
    // Accepting this would close a loop of Parent, Child and G with no root. The call must leave
    // the existing links as they were.
    mParent->setParent(grandchild);
    EXPECT_EQ(mParent->parent(), nullptr);
    EXPECT_EQ(grandchild->parent(), mChild);
    // A node counts as part of its own subtree.
    mParent->setParent(mParent);
    EXPECT_EQ(mParent->parent(), nullptr);
}

}  // namespace
}  // namespace engine
