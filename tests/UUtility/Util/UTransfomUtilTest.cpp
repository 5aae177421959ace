/*
 * Checks the flat helpers for rotation, scale and position on a scene node: they work on the local
 * transform, turn about z only, and accept a null node.
 */
#include <gtest/gtest.h>

#include "Assets/Scripts/UUtility/Util/UTransfomUtil.h"
#include "engine/core/SceneNode.h"
#include "engine/math/Vector3.h"
#include "tests/UUtility/UtilityRuntimeFixture.h"

namespace Assets::Scripts::UUtility::test {
namespace {

using Util::UTransfomUtil;

class UTransfomUtilTest : public UtilityRuntimeFixture {};

TEST_F(UTransfomUtilTest, FlatRotationScaleAndPositionAreLocal) {
    // The parent is moved and turned by 45 degrees, so a value taken in world space would differ
    // from the local one expected below.
    engine::SceneNode* parent = engine::SceneNode::create("Parent");
    parent->transform().setLocalPosition(engine::Vector3(10.0f, 20.0f, 30.0f));
    parent->transform().setLocalEulerAngles(engine::Vector3(0.0f, 0.0f, 45.0f));
    engine::SceneNode* node = engine::SceneNode::create("Node", parent);
    node->transform().setLocalPosition(engine::Vector3(1.0f, 2.0f, 3.0f));
    node->transform().setLocalScale(engine::Vector3(4.0f, 4.0f, 4.0f));

    UTransfomUtil::setRotaion(node, -90.0f);
    EXPECT_NEAR(UTransfomUtil::getRotaion(node), 270.0f, 1e-3f);  // 0 to 360
    EXPECT_NEAR(node->transform().localEulerAngles().x, 0.0f, 1e-3f);
    EXPECT_NEAR(node->transform().localEulerAngles().y, 0.0f, 1e-3f);
    // One full turn drops out when the angle is read back: 400 - 360 = 40.
    UTransfomUtil::setRotaion(node, 400.0f);
    EXPECT_NEAR(UTransfomUtil::getRotaion(node), 40.0f, 1e-3f);

    // The node comes in with z 4 for scale and z 3 for position; the helpers overwrite them with 1
    // and 0.
    UTransfomUtil::setScale(node, 2.5f);
    EXPECT_EQ(node->transform().localScale(), engine::Vector3(2.5f, 2.5f, 1.0f));
    UTransfomUtil::setLocalPosition(node, -1.5f, 7.0f);
    EXPECT_EQ(node->transform().localPosition(), engine::Vector3(-1.5f, 7.0f, 0.0f));

    EXPECT_EQ(UTransfomUtil::getRotaion(nullptr), 0.0f);
    UTransfomUtil::setRotaion(nullptr, 1.0f);
    UTransfomUtil::setScale(nullptr, 1.0f);
    UTransfomUtil::setLocalPosition(nullptr, 1.0f, 1.0f);
}

}  // namespace
}  // namespace Assets::Scripts::UUtility::test
