/*
 * Checks the size of a text's box, its place relative to the node for different anchors, and its
 * effect on visibility. The text and the mesh renderer are components of one node, and the
 * renderer takes its bounds from the text.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "tests/engine/render/RenderFixture.h"

namespace engine::test {
namespace {

using TextMeshTest = RenderFixture;

TEST_F(TextMeshTest, TheAnchorPlacesTheBoxAndTheMeshRendererUsesIt) {
    SceneNode* node = SceneNode::create("Caption");
    auto* text = node->addComponent<TextMesh>();
    auto* renderer = node->addComponent<MeshRenderer>();
    text->setCharacterSize(0.5f);
    text->setFontSize(20);  // one em is 1 world unit
    text->setText("+40\n中文");
    // Three narrow characters (1.8 em) and two wide ones (2 em) over two lines.
    EXPECT_FLOAT_EQ(text->size().x, 2.0f);
    // Two lines of one em each; the width above is that of the wider line.
    EXPECT_FLOAT_EQ(text->size().y, 2.0f);

    struct Case {
        TextAnchor anchor;
        Vector3 min;
    };
    // The anchor is the point of the 2 x 2 box that lies on the node, so UpperLeft puts the box's
    // lowest corner at y = -2.
    const Case cases[] = {
        {TextAnchor::UpperLeft, {0.0f, -2.0f, 0.0f}},
        {TextAnchor::MiddleCenter, {-1.0f, -1.0f, 0.0f}},
        {TextAnchor::LowerRight, {-2.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        text->setAnchor(c.anchor);
        EXPECT_EQ(renderer->localBounds().min(), c.min);
    }

    topDownCamera();
    // Lays the text flat so that it faces the camera looking down.
    node->transform().setRotation(Quaternion::euler(90.0f, 0.0f, 0.0f));
    mRuntime.step();
    EXPECT_TRUE(renderer->isVisible());
    text->setText("");
    mRuntime.step();
    EXPECT_FALSE(renderer->isVisible()) << "no text, nothing to draw";
}

}  // namespace
}  // namespace engine::test
