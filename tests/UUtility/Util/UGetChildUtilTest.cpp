/*
 * Checks looking up children by name, one level or several levels down, and fetching a component
 * from the node reached. The tests share one small tree built anew for each of them, with
 * duplicate names, an inactive branch and a name containing a slash. Lookups compare against the
 * stored node pointers, since names alone could not tell the three nodes called "A" apart. A
 * failed step gives null and, in the component test, no log line either.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Assets/Scripts/UUtility/Util/UGetChildUtil.h"
#include "engine/core/Component.h"
#include "engine/core/SceneNode.h"
#include "tests/UUtility/Util/Marker.h"
#include "tests/UUtility/UtilityRuntimeFixture.h"

namespace Assets::Scripts::UUtility::test {
namespace {

using Util::UGetChildUtil;

// Root
//   A (first)          -> child A (grandchild)
//   B (inactive)       -> child C -> D -> E
//   A (second, Marker)
//   GroupBack          -> ImageFrame (Marker)
//   GroupBack/ImageFrame
class UGetChildUtilTest : public UtilityRuntimeFixture {
protected:
    // Creation order is part of the test data: siblings are searched in the order they were added,
    // so mFirstA has to be created before mSecondA.
    UGetChildUtilTest() {
        mRoot = engine::SceneNode::create("Root");
        mFirstA = engine::SceneNode::create("A", mRoot);
        mGrandA = engine::SceneNode::create("A", mFirstA);
        mB = engine::SceneNode::create("B", mRoot);
        mC = engine::SceneNode::create("C", mB);
        mD = engine::SceneNode::create("D", mC);
        mE = engine::SceneNode::create("E", mD);
        // Only B itself is switched off; C, D and E below it keep their own flags but sit in an
        // inactive branch.
        mB->setActive(false);
        mSecondA = engine::SceneNode::create("A", mRoot);
        mSecondA->addComponent<Marker>();
        mGroupBack = engine::SceneNode::create("GroupBack", mRoot);
        mFrame = engine::SceneNode::create("ImageFrame", mGroupBack);
        mFrame->addComponent<Marker>();
        // Has the same text as the path from the root to mFrame, so a lookup that split names at
        // the slash would return mFrame instead of this node.
        mSlashed = engine::SceneNode::create("GroupBack/ImageFrame", mRoot);
    }

    // Plain pointers into the tree, filled by the constructor; the tests never delete them.
    engine::SceneNode* mRoot = nullptr;
    engine::SceneNode* mFirstA = nullptr;
    engine::SceneNode* mGrandA = nullptr;
    engine::SceneNode* mB = nullptr;
    engine::SceneNode* mC = nullptr;
    engine::SceneNode* mD = nullptr;
    engine::SceneNode* mE = nullptr;
    engine::SceneNode* mSecondA = nullptr;
    engine::SceneNode* mGroupBack = nullptr;
    engine::SceneNode* mFrame = nullptr;
    engine::SceneNode* mSlashed = nullptr;
};

TEST_F(UGetChildUtilTest, OneLevelFindsTheFirstDirectChildByExactName) {
    struct Case {
        const char* name;
        engine::SceneNode* expected;
    };
    const std::vector<Case> cases = {
        {"A", mFirstA},                      // first of two, never the grandchild
        {"B", mB},                           // inactive children are found
        {"GroupBack/ImageFrame", mSlashed},  // a name, not a path
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UGetChildUtil::getChildSceneNode(mRoot, c.name), c.expected) << c.name;
    }
    // Each name fails for its own reason: "C" and "ImageFrame" lie deeper than one level, "a"
    // differs in case, "A " has a trailing space, and "Root" is the starting node itself.
    for (const char* missing : {"C", "a", "A ", "", "Root", "ImageFrame"}) {
        EXPECT_EQ(UGetChildUtil::getChildSceneNode(mRoot, missing), nullptr) << '"' << missing << '"';
    }
    EXPECT_EQ(UGetChildUtil::getChildSceneNode(nullptr, "A"), nullptr);
    // The same name gives another node from another start: below the first A it is the grandchild.
    EXPECT_EQ(UGetChildUtil::getChildSceneNode(mFirstA, "A"), mGrandA);
    EXPECT_EQ(UGetChildUtil::getChildSceneNode(mE, "A"), nullptr);  // no children at all
}

TEST_F(UGetChildUtilTest, PathsWalkOneLevelAtATimeAndStopAtTheFirstMissingStep) {
    EXPECT_EQ(UGetChildUtil::getChildSceneNode(mRoot, "GroupBack", "ImageFrame"), mFrame);
    // The differently named two-step form must agree with the overload above.
    EXPECT_EQ(UGetChildUtil::getChildChildSceneNode(mRoot, "GroupBack", "ImageFrame"), mFrame);
    EXPECT_EQ(UGetChildUtil::getChildSceneNode(mRoot, "A", "A"), mGrandA);  // through the first A
    EXPECT_EQ(UGetChildUtil::getChildSceneNode(mRoot, "B", "C", "D"), mD);  // inside an inactive branch
    EXPECT_EQ(UGetChildUtil::getChildSceneNode(mRoot, "B", "C", "D", "E"), mE);

    // The missing step is tried in first, middle and last place; any of them makes the whole
    // result null, with no partial match returned.
    EXPECT_EQ(UGetChildUtil::getChildSceneNode(mRoot, "Missing", "ImageFrame"), nullptr);
    EXPECT_EQ(UGetChildUtil::getChildSceneNode(mRoot, "GroupBack", "Missing"), nullptr);
    EXPECT_EQ(UGetChildUtil::getChildSceneNode(mRoot, "B", "Missing", "D"), nullptr);
    EXPECT_EQ(UGetChildUtil::getChildSceneNode(mRoot, "B", "C", "D", "Missing"), nullptr);
    // D exists, but under C and not directly under B, so the walk ends at its second step although
    // E lies further down.
    EXPECT_EQ(UGetChildUtil::getChildSceneNode(mRoot, "B", "D", "E", "A"), nullptr);  // skipping a level
    EXPECT_EQ(UGetChildUtil::getChildSceneNode(nullptr, "B", "C"), nullptr);
}

TEST_F(UGetChildUtilTest, ComponentsOfTheNodeReached) {
    EXPECT_EQ(UGetChildUtil::getComponent<Marker>(mSecondA), mSecondA->getComponent<Marker>());
    EXPECT_EQ(UGetChildUtil::getComponent<Marker>(mFirstA), nullptr);
    // A null node gives a null component, which lets a failed node lookup be passed straight on.
    EXPECT_EQ(UGetChildUtil::getComponent<Marker>(nullptr), nullptr);

    // The first "A" has no marker: the second one's is not looked at.
    EXPECT_EQ(UGetChildUtil::getChildComponent<Marker>(mRoot, "A"), nullptr);
    EXPECT_EQ(UGetChildUtil::getChildComponent<Marker>(mRoot, "GroupBack", "ImageFrame"),
              mFrame->getComponent<Marker>());
    EXPECT_EQ(UGetChildUtil::getChildChildComponent<Marker>(mRoot, "GroupBack", "ImageFrame"),
              mFrame->getComponent<Marker>());
    // The node lookup fails before a component is asked for, and the caller gets the same null as
    // for a node without the component.
    EXPECT_EQ(UGetChildUtil::getChildComponent<Marker>(mRoot, "Missing"), nullptr);
    EXPECT_EQ(UGetChildUtil::getChildChildComponent<Marker>(mRoot, "Missing", "ImageFrame"), nullptr);
    // An absent child or component counts as a normal answer, so nothing may have been logged.
    EXPECT_TRUE(mLog.empty());
}

}  // namespace
}  // namespace Assets::Scripts::UUtility::test
