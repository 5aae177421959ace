/*
 * Builds a small node tree in a Runtime and checks how the alpha and flags of nested canvas groups
 * reach a leaf graphic, and which raycast defaults Text and Image start with.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/SceneNode.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

RuntimeOptions quiet() {
    RuntimeOptions o;
    o.logToConsole = false;
    return o;
}

TEST(CanvasGroupTest, NestedGroupsMultiplyAlphaAndAndTheFlags) {
    Runtime runtime(quiet());
    SceneNode* outer = SceneNode::create("Outer");
    SceneNode* inner = SceneNode::create("Inner", outer);
    SceneNode* leaf = SceneNode::create("Leaf", inner);
    auto* og = outer->addComponent<CanvasGroup>();
    auto* ig = inner->addComponent<CanvasGroup>();
    auto* image = leaf->addComponent<Image>();
    og->setAlpha(0.5f);
    ig->setAlpha(0.5f);
    og->setInteractable(false);
    image->setColor({1.0f, 0.0f, 0.0f, 0.8f});
    image->setTint({0.5f, 1.0f, 1.0f, 1.0f});
    // The alpha is 0.8 * 0.5 * 0.5 = 0.2, from the colour and both groups. The tint halves the
    // red.
    EXPECT_EQ(image->drawColor(), Color(0.5f, 0.0f, 0.0f, 0.2f));
    image->setRendererAlpha(0.5f);
    EXPECT_EQ(image->drawColor(), Color(0.5f, 0.0f, 0.0f, 0.1f));
    image->setRendererAlpha(1.0f);
    EXPECT_FALSE(CanvasGroup::effectiveInteractable(*leaf));
    // The flags are combined separately, so the outer group's interactable setting does not affect
    // this one.
    EXPECT_TRUE(CanvasGroup::effectiveBlocksRaycasts(*leaf));

    ig->setIgnoreParentGroups(true);
    EXPECT_TRUE(CanvasGroup::effectiveInteractable(*leaf));
    // The outer 0.5 no longer counts, only the inner one.
    EXPECT_FLOAT_EQ(CanvasGroup::effectiveAlpha(*leaf), 0.5f);
    ig->setEnabled(false);  // a disabled group counts for nothing
    // With the inner group off, its ignore setting is off too and the outer flag applies again.
    EXPECT_FALSE(CanvasGroup::effectiveInteractable(*leaf));
    ig->setAlpha(7.0f);
    // Alpha is held within 1, even while the group is disabled.
    EXPECT_FLOAT_EQ(ig->alpha(), 1.0f);
}

TEST(CanvasGroupTest, TextIsNoRaycastTargetByDefault) {
    Runtime runtime(quiet());
    SceneNode* n = SceneNode::create("Label");
    auto* text = n->addComponent<Text>();
    EXPECT_FALSE(text->raycastTarget());
    text->setFontSize(0);
    // A font size of 0 is raised to 1.
    EXPECT_EQ(text->fontSize(), 1);
    EXPECT_TRUE(n->addComponent<Image>()->raycastTarget());
}

}  // namespace
}  // namespace engine
