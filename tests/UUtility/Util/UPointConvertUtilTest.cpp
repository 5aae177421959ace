/*
 * Checks turning a screen point into a world point through the main camera. One helper takes the
 * depth from a target node, the other from the z of the point it is given, and both must agree
 * when the depths do. Without a main camera they return zero and log an error.
 */
#include <gtest/gtest.h>

#include "Assets/Scripts/UUtility/Util/UPointConvertUtil.h"
#include "Assets/Scripts/UUtility/Util/USceneUtil.h"
#include "engine/core/SceneNode.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "tests/UUtility/UtilityRuntimeFixture.h"

namespace Assets::Scripts::UUtility::test {
namespace {

using Util::UPointConvertUtil;
using Util::USceneUtil;

class UPointConvertUtilTest : public UtilityRuntimeFixture {
protected:
    // The top-down game camera 10 above the ground, looking down -y.
    engine::Camera* topDownCamera() {
        engine::SceneNode* node = engine::SceneNode::create("Main Camera");
        // The helpers take no camera argument, so it is this tag that makes them use the camera
        // built here.
        node->setTag(engine::Camera::kMainCameraTag);
        node->transform().setLocalPosition(engine::Vector3(0.0f, 10.0f, 0.0f));
        node->transform().setLocalEulerAngles(engine::Vector3(90.0f, 0.0f, 0.0f));
        return node->addComponent<engine::Camera>();
    }
};

TEST_F(UPointConvertUtilTest, ScreenPointLandsInTheTargetsDepthPlane) {
    engine::Camera* camera = topDownCamera();
    engine::SceneNode* target = engine::SceneNode::create("Target");
    target->transform().setLocalPosition(engine::Vector3(3.0f, 2.0f, 5.0f));

    const engine::Vector3 mouse(100.0f, 200.0f, 55.0f);  // the pointer's z is not used
    const engine::Vector3 world = UPointConvertUtil::ScreenToWorldPoint(mouse, target);
    // The depth is the target's distance along the view direction: from y = 10 down to y = 2 makes
    // 8. Its x of 3 and z of 5 lie across that direction and add nothing.
    EXPECT_EQ(world, camera->screenToWorldPoint(engine::Vector3(100.0f, 200.0f, 8.0f)));
    EXPECT_NEAR(world.y, 2.0f, 1e-4f);
    EXPECT_EQ(USceneUtil::ScreenToWorldPoint(engine::Vector3(100.0f, 200.0f, 8.0f)), world);

    // A target behind the camera: the projection's length, so the same plane distance.
    target->transform().setLocalPosition(engine::Vector3(0.0f, 18.0f, 0.0f));
    EXPECT_EQ(UPointConvertUtil::ScreenToWorldPoint(mouse, target),
              camera->screenToWorldPoint(engine::Vector3(100.0f, 200.0f, 8.0f)));
    EXPECT_TRUE(mLog.empty());
}

TEST_F(UPointConvertUtilTest, WithoutAMainCameraZeroAndAnErrorLine) {
    engine::SceneNode* target = engine::SceneNode::create("Target");
    EXPECT_EQ(UPointConvertUtil::ScreenToWorldPoint(engine::Vector3(1.0f, 2.0f, 0.0f), target),
              engine::Vector3::zero());
    EXPECT_EQ(USceneUtil::ScreenToWorldPoint(engine::Vector3(1.0f, 2.0f, 3.0f)), engine::Vector3::zero());
    // One line for each of the two calls; ASSERT guards the indexing below.
    ASSERT_EQ(mLog.size(), 2u);
    EXPECT_EQ(mLog[0].type, engine::LogType::Error);
    EXPECT_EQ(mLog[1].type, engine::LogType::Error);
}

}  // namespace
}  // namespace Assets::Scripts::UUtility::test
