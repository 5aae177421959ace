/*
 * Checks the camera's conversions between world, screen and viewport coordinates, its pixel
 * rectangle and aspect, and the choice of the main camera. The first test compares single points
 * with values worked out by hand, and the second sends points there and back through cameras of
 * different kinds. Screen coordinates are in pixels from the bottom left, viewport coordinates run
 * from 0 to 1, and z holds the distance in front of the camera in both.
 */
#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "tests/engine/render/RenderFixture.h"

namespace engine::test {
namespace {

using CameraTest = RenderFixture;

// The tolerance applies to each component by itself, not to the distance between the points.
void expectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(CameraTest, TopDownViewMapsGroundXAcrossAndZUp) {
    // The camera stands at (1, 10, 2) with a half height of 5. Its half width is 5 x 540 / 960 =
    // 2.8125.
    Camera* camera = topDownCamera(1.0f, 2.0f);
    EXPECT_FLOAT_EQ(camera->aspect(), 540.0f / 960.0f);
    // Centre, right edge and top edge of the view, 10 units below the camera.
    expectNear(camera->worldToScreenPoint(Vector3(1.0f, 0.0f, 2.0f)), Vector3(270.0f, 480.0f, 10.0f));
    expectNear(camera->worldToScreenPoint(Vector3(1.0f + 2.8125f, 0.0f, 2.0f)),
               Vector3(540.0f, 480.0f, 10.0f));
    // z = 7 is the camera's 2 plus the half height of 5, so it lands on the top row, 960.
    expectNear(camera->worldToScreenPoint(Vector3(1.0f, 0.0f, 7.0f)), Vector3(270.0f, 960.0f, 10.0f));
    // z = -3 is the bottom edge, and a point at height 4 is 10 - 4 = 6 below the camera.
    expectNear(camera->worldToViewportPoint(Vector3(1.0f, 4.0f, -3.0f)), Vector3(0.5f, 0.0f, 6.0f));
    expectNear(camera->screenToWorldPoint(Vector3(0.0f, 0.0f, 10.0f)), Vector3(1.0f - 2.8125f, 0.0f, -3.0f));
}

TEST_F(CameraTest, WorldScreenAndViewportRoundTrips) {
    Camera* topDown = topDownCamera(3.0f, -4.0f);

    SceneNode* turnedNode = SceneNode::create("Turned");
    turnedNode->transform().setPosition(Vector3(-2.0f, 5.0f, 1.0f));
    turnedNode->transform().setRotation(Quaternion::euler(70.0f, 30.0f, 10.0f));
    auto* turned = turnedNode->addComponent<Camera>();
    turned->setOrthographicSize(8.0f);
    // A viewport rectangle off the centre makes the round trip depend on its offset and its size
    // as well.
    turned->setRect(Rect(0.25f, 0.1f, 0.5f, 0.8f));

    SceneNode* perspectiveNode = SceneNode::create("Perspective");
    perspectiveNode->transform().setPosition(Vector3(0.0f, 20.0f, -10.0f));
    perspectiveNode->transform().setRotation(Quaternion::euler(60.0f, -15.0f, 0.0f));
    auto* perspective = perspectiveNode->addComponent<Camera>();
    perspective->setOrthographic(false);
    perspective->setFieldOfView(45.0f);

    const Vector3 points[] = {
        {0.0f, 0.0f, 0.0f}, {3.5f, 0.0f, -2.0f}, {-7.0f, 1.5f, 9.0f}, {12.0f, -3.0f, 4.0f}};
    for (Camera* camera : {topDown, turned, perspective}) {
        for (const Vector3& p : points) {
            const Vector3 screen = camera->worldToScreenPoint(p);
            expectNear(camera->screenToWorldPoint(screen), p);
            const Vector3 viewport = camera->worldToViewportPoint(p);
            expectNear(camera->viewportToWorldPoint(viewport), p);
            // The looser tolerance allows for float rounding on pixel values in the hundreds.
            expectNear(camera->viewportToScreenPoint(viewport), screen, 1e-2f);
        }
        // The same trip starting from the screen, with a chosen depth of 12.
        const Vector3 screen(100.0f, 700.0f, 12.0f);
        expectNear(camera->worldToScreenPoint(camera->screenToWorldPoint(screen)), screen, 1e-2f);
    }
}

TEST_F(CameraTest, ViewportRectAndScreenSize) {
    Camera* camera = topDownCamera();
    camera->setRect(Rect(0.05f, 0.0f, 0.9f, 1.0f));
    Screen::setResolution(1920, 1080);
    // 0.05 x 1920 = 96 and 0.9 x 1920 = 1728, so the aspect is 1728 / 1080 = 1.6. The margins are
    // equal, which keeps the world origin at the screen's centre.
    const Rect r = camera->pixelRect();
    EXPECT_FLOAT_EQ(r.x, 96.0f);
    EXPECT_FLOAT_EQ(r.width, 1728.0f);
    EXPECT_FLOAT_EQ(r.height, 1080.0f);
    EXPECT_FLOAT_EQ(camera->aspect(), 1.6f);
    expectNear(camera->worldToScreenPoint(Vector3(0.0f, 0.0f, 0.0f)), Vector3(960.0f, 540.0f, 10.0f));
    // Beyond the screen the rect is clipped.
    camera->setRect(Rect(0.5f, 0.5f, 1.0f, 1.0f));
    // The rectangle starts at half the screen and would run to 1.5, so half of 1920 x 1080 is
    // left.
    EXPECT_EQ(camera->pixelWidth(), 960);
    EXPECT_EQ(camera->pixelHeight(), 540);
    // A set aspect overrides the one derived from the pixel rectangle until it is reset.
    camera->setAspect(2.0f);
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
    camera->resetAspect();
    EXPECT_FLOAT_EQ(camera->aspect(), 960.0f / 540.0f);

    // A refused value leaves the old one in place. This call and the zero size below account for
    // the two log messages counted at the end.
    Screen::setResolution(0, 100);
    EXPECT_EQ(Screen::width(), 1920) << "refused";
    camera->setOrthographicSize(0.0f);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 5.0f) << "refused";
    EXPECT_EQ(mLog.size(), 2u);
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* untagged = topDownCamera(0.0f, 0.0f, "Untagged");
    untagged->setDepth(5.0f);
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = topDownCamera();
    Camera* second = topDownCamera();
    // The lower depth does not make this camera the main one; it only moves it to the front of
    // allCameras, which is sorted by rising depth.
    second->setDepth(-1.0f);
    EXPECT_EQ(Camera::main(), first);
    first->setEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    first->setEnabled(true);
    EXPECT_EQ(Camera::main(), second) << "re-enabled cameras come last";

    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{second, first, untagged}));
    second->node().setActive(false);
    EXPECT_EQ(Camera::allCamerasCount(), 2);
    EXPECT_EQ(Camera::main(), first);
}

}  // namespace
}  // namespace engine::test
