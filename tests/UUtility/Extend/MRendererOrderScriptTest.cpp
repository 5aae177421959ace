/*
 * Checks how two components write a sorting layer and order to a renderer as frames are stepped.
 * MAllChildRendererOrderScript writes its settings as they are, while MMeshRendererOrderScript
 * leaves out an empty name or a 0 and writes again on later frames while its flag is set. The
 * tests fill the public fields after addComponent and before mRuntime.step, because the step
 * applies them, and then read the renderer back.
 */
#include <gtest/gtest.h>

#include "Assets/Scripts/UUtility/Extend/MAllChildRendererOrderScript.h"
#include "Assets/Scripts/UUtility/Extend/MMeshRendererOrderScript.h"
#include "engine/core/SceneNode.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/UUtility/UtilityRuntimeFixture.h"

namespace Assets::Scripts::UUtility::test {
namespace {

using Extend::MAllChildRendererOrderScript;
using Extend::MMeshRendererOrderScript;

class MRendererOrderScriptTest : public UtilityRuntimeFixture {
protected:
    // Gives the renderer a layer and order that differ from the script's settings, so a value that
    // was written can be told from one that was left alone.
    static engine::MeshRenderer* meshOn(engine::SceneNode* pNode, const char* pLayer, int pOrder) {
        auto* renderer = pNode->addComponent<engine::MeshRenderer>();
        renderer->setSortingLayerName(pLayer);
        renderer->setSortingOrder(pOrder);
        return renderer;
    }
};

TEST_F(MRendererOrderScriptTest, AllChildOrderSetsOnlyTheOwnObjectsRendererOnTheFirstFrame) {
    engine::SceneNode* node = engine::SceneNode::create("Effect");
    auto* own = node->addComponent<engine::SpriteRenderer>();
    auto* child = meshOn(engine::SceneNode::create("Child", node), "Back", 2);
    auto* script = node->addComponent<MAllChildRendererOrderScript>();
    script->P_SortingLayerName = "Front";
    script->P_SortingOrder = 7;
    EXPECT_EQ(own->sortingOrder(), 0);  // not before the first frame
    mRuntime.step(1);
    EXPECT_EQ(own->sortingLayerName(), "Front");
    EXPECT_EQ(own->sortingOrder(), 7);
    EXPECT_EQ(child->sortingLayerName(), "Back");
    EXPECT_EQ(child->sortingOrder(), 2);

    // The settings apply as they stand, the empty name and 0 included; an object without a
    // renderer is left alone.
    auto* plain = meshOn(engine::SceneNode::create("Plain"), "Back", 3);
    plain->node().addComponent<MAllChildRendererOrderScript>();
    engine::SceneNode::create("Empty")->addComponent<MAllChildRendererOrderScript>();
    mRuntime.step(1);
    EXPECT_EQ(plain->sortingLayerName(), engine::Renderer::kDefaultSortingLayer);
    EXPECT_EQ(plain->sortingOrder(), 0);
}

TEST_F(MRendererOrderScriptTest, MeshOrderSkipsEmptySettingsAndReappliesOnEachPassWithTheFlag) {
    engine::SceneNode* node = engine::SceneNode::create("Caption");
    auto* renderer = meshOn(node, "Back", 3);
    auto* script = node->addComponent<MMeshRendererOrderScript>();
    EXPECT_TRUE(script->P_IsRejustedOnGUI);
    // The renderer is bound as soon as the script is added, before a frame has run, so meshOn has
    // to come first.
    EXPECT_EQ(script->mMeshRenderer.get(), renderer);
    mRuntime.step(1);
    EXPECT_EQ(renderer->sortingLayerName(), "Back");  // empty name and order 0: nothing set
    EXPECT_EQ(renderer->sortingOrder(), 3);

    // Name and order are judged separately: "Front" is written while the order, still 0, leaves
    // the renderer's 3 in place.
    script->P_SortingLayerName = "Front";
    mRuntime.step(1);
    EXPECT_EQ(renderer->sortingLayerName(), "Front");
    EXPECT_EQ(renderer->sortingOrder(), 3);
    script->P_SortingOrder = 9;
    mRuntime.step(1);
    EXPECT_EQ(renderer->sortingOrder(), 9);

    renderer->setSortingOrder(1);  // changed elsewhere: back at the next interface pass
    mRuntime.step(1);
    EXPECT_EQ(renderer->sortingOrder(), 9);
    // The setting is still 9, but without the flag the 1 written from outside stays.
    script->P_IsRejustedOnGUI = false;
    renderer->setSortingOrder(1);
    mRuntime.step(1);
    EXPECT_EQ(renderer->sortingOrder(), 1);
}

TEST_F(MRendererOrderScriptTest, MeshOrderWithoutAMeshRendererWarnsOnce) {
    auto* script = engine::SceneNode::create("Bare")->addComponent<MMeshRendererOrderScript>();
    script->P_SortingLayerName = "Front";
    script->P_SortingOrder = 4;
    // The flag is on by default, so a warning on each pass would give three lines here instead of
    // one.
    mRuntime.step(3);
    ASSERT_EQ(mLog.size(), 1u);
    EXPECT_EQ(mLog[0].type, engine::LogType::Warning);
}

}  // namespace
}  // namespace Assets::Scripts::UUtility::test
