/*
 * Checks lookups that start from the whole scene, from a parent or from the root canvas, as
 * opposed to a node in hand. They differ in which nodes they see: the search by name or path skips
 * inactive nodes, while a step down to a child and findInActiveObjectByName do not. The component
 * variants first find the node and then ask it for the component, so null can mean that either was
 * absent. Each test builds its own small scene.
 */
#include <gtest/gtest.h>

#include "Assets/Scripts/UUtility/Util/UCanvasGetUtil.h"
#include "Assets/Scripts/UUtility/Util/UGetUtil.h"
#include "Assets/Scripts/UUtility/Util/UI_RootUtil.h"
#include "engine/core/Component.h"
#include "engine/core/SceneNode.h"
#include "tests/UUtility/Util/Marker.h"
#include "tests/UUtility/UtilityRuntimeFixture.h"

namespace Assets::Scripts::UUtility::test {
namespace {

using Util::UCanvasGetUtil;
using Util::UGetUtil;
using Util::UI_RootUtil;

class UGetUtilTest : public UtilityRuntimeFixture {};

TEST_F(UGetUtilTest, SceneLookUpsByNameOrPathSeeActiveNodesOnly) {
    engine::SceneNode* canvas = engine::SceneNode::create("Canvas");
    engine::SceneNode* group = engine::SceneNode::create("GroupBack", canvas);
    group->addComponent<Marker>();
    engine::SceneNode* hidden = engine::SceneNode::create("Hidden", canvas);
    hidden->setActive(false);

    // With a leading slash the path starts at a root node, which is why "/GroupBack" finds nothing
    // further down.
    EXPECT_EQ(UGetUtil::getSceneNode("/Canvas/GroupBack"), group);
    EXPECT_EQ(UGetUtil::getSceneNode("Canvas"), canvas);
    EXPECT_EQ(UGetUtil::getSceneNode("/Canvas/Hidden"), nullptr);
    EXPECT_EQ(UGetUtil::getSceneNode("/GroupBack"), nullptr);  // not a root
    EXPECT_EQ(UGetUtil::getComponent<Marker>("/Canvas/GroupBack"), group->getComponent<Marker>());
    // The node is found here but carries no Marker; the one on its child does not count.
    EXPECT_EQ(UGetUtil::getComponent<Marker>("/Canvas"), nullptr);
    EXPECT_EQ(UGetUtil::getChildSceneNode("/Canvas", "Hidden"), hidden);  // the child step sees inactive ones
    EXPECT_EQ(UGetUtil::getChildComponent<Marker>("/Canvas", "GroupBack"), group->getComponent<Marker>());
    // When the starting path fails the child step has nothing to search, and null comes back.
    EXPECT_EQ(UGetUtil::getChildSceneNode("/Nothing", "GroupBack"), nullptr);
}

TEST_F(UGetUtilTest, FindInActiveObjectByNameSearchesEveryNodeButHiddenOnes) {
    engine::SceneNode* root = engine::SceneNode::create("Root");
    engine::SceneNode* flagged = engine::SceneNode::create("Panel", root);
    // A nonzero hide flag takes the node out of this search, although it is active and comes
    // first.
    flagged->setHideFlags(1);
    engine::SceneNode* inactive = engine::SceneNode::create("Panel", root);
    inactive->setActive(false);

    // The inactive node is the expected result, so being inactive does not rule a node out here as
    // it does for getSceneNode.
    EXPECT_EQ(UGetUtil::findInActiveObjectByName("Panel"), inactive);
    EXPECT_EQ(UGetUtil::findInActiveObjectByName("Missing"), nullptr);
    // With the flag cleared both panels qualify and the earlier one wins, which shows that the
    // flag alone had excluded it.
    flagged->setHideFlags(0);
    EXPECT_EQ(UGetUtil::findInActiveObjectByName("Panel"), flagged);
}

TEST_F(UGetUtilTest, ParentAndSiblings) {
    engine::SceneNode* root = engine::SceneNode::create("Root");
    root->addComponent<Marker>();
    engine::SceneNode* left = engine::SceneNode::create("Left", root);
    engine::SceneNode* right = engine::SceneNode::create("Right", root);
    right->addComponent<Marker>();

    EXPECT_EQ(UGetUtil::getParentSceneNode(left), root);
    // A root has no parent, and a null node is answered the same way, so both cases look alike to
    // the caller.
    EXPECT_EQ(UGetUtil::getParentSceneNode(root), nullptr);
    EXPECT_EQ(UGetUtil::getParentSceneNode(nullptr), nullptr);
    EXPECT_EQ(UGetUtil::getParentComponent<Marker>(left), root->getComponent<Marker>());
    EXPECT_EQ(UGetUtil::getParentComponent<Marker>(root), nullptr);

    // Siblings are found by going up to the parent and searching its children, which is why a node
    // can find itself by name.
    EXPECT_EQ(UGetUtil::getParallelSceneNode(left, "Right"), right);
    EXPECT_EQ(UGetUtil::getParallelSceneNode(left, "Left"), left);     // itself
    EXPECT_EQ(UGetUtil::getParallelSceneNode(root, "Root"), nullptr);  // a root has no parent
    EXPECT_EQ(UGetUtil::getParallelComponent<Marker>(left, "Right"), right->getComponent<Marker>());
    EXPECT_EQ(UGetUtil::getParallelComponent<Marker>(left, "Missing"), nullptr);
}

TEST_F(UGetUtilTest, RootCanvasLookUpsStartAtTheRootObjectNamedCanvas) {
    // Run before any Canvas exists: the lookup that builds on getCanvas must pass its null on
    // instead of using it.
    EXPECT_EQ(UCanvasGetUtil::getCanvas(), nullptr);
    EXPECT_EQ(UCanvasGetUtil::getSceneNodeFrom_RootCanvas("PanelPause"), nullptr);

    engine::SceneNode* other = engine::SceneNode::create("Other");
    // Created before the real one, so a search that took the first node of this name anywhere
    // would return the wrong Canvas.
    engine::SceneNode::create("Canvas", other);  // not a root: never the interface root
    engine::SceneNode* canvas = engine::SceneNode::create("Canvas");
    engine::SceneNode* panel = engine::SceneNode::create("PanelPause", canvas);
    // Inactive from here on, so the lookups below also show that panels can be reached while they
    // are hidden.
    panel->setActive(false);
    engine::SceneNode* button = engine::SceneNode::create("ButtonResume", panel);
    engine::SceneNode* label = engine::SceneNode::create("Text", button);
    label->addComponent<Marker>();

    EXPECT_EQ(UCanvasGetUtil::getCanvas(), canvas);
    EXPECT_EQ(UCanvasGetUtil::getSceneNodeFrom_RootCanvas("PanelPause"), panel);
    EXPECT_EQ(UCanvasGetUtil::getSceneNodeFrom_RootCanvas("PanelPause", "ButtonResume"), button);
    EXPECT_EQ(UCanvasGetUtil::getChildSceneNodeFrom_RootCanvas("PanelPause", "Missing"), nullptr);
    // The arguments are the steps down from the canvas, and the component is read from the last
    // node only.
    EXPECT_EQ(UCanvasGetUtil::getComponentFrom_RootCanvas<Marker>("PanelPause", "ButtonResume", "Text"),
              label->getComponent<Marker>());
    // The Marker sits two levels below the panel; neither the panel nor the button may answer with
    // a component of a descendant.
    EXPECT_EQ(UCanvasGetUtil::getComponentFrom_RootCanvas<Marker>("PanelPause"), nullptr);
    EXPECT_EQ(UCanvasGetUtil::getChildComponentFrom_RootCanvas<Marker>("PanelPause", "ButtonResume"),
              nullptr);
}

TEST_F(UGetUtilTest, UI_RootLooksUpNothingSinceNoObjectHasTheEmptyName) {
    engine::SceneNode* unnamed = engine::SceneNode::create("");
    engine::SceneNode* panel = engine::SceneNode::create("Panel", unnamed);
    engine::SceneNode::create("Child", panel);
    EXPECT_EQ(UI_RootUtil::getSceneNodeFromUI_Root("Panel"), nullptr);
    EXPECT_EQ(UI_RootUtil::getChildSceneNodeFromUI_Root("Panel", "Child"), nullptr);
    EXPECT_EQ(UI_RootUtil::getComponentFromUI_Root<Marker>("Panel"), nullptr);
    // The setter returns nothing, so its effect is judged by the panel's own flag, which must
    // still be set.
    UI_RootUtil::setIsActiveSceneNodeFromUI_Root("Panel", false);
    EXPECT_TRUE(panel->activeSelf());
}

}  // namespace
}  // namespace Assets::Scripts::UUtility::test
