#include <gtest/gtest.h>

#include <array>

#include "Assets/GameEngine/FollowIcons.h"
#include "Assets/Scripts/AView/GUI/LandscapeLayoutScript.h"
#include "RunFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using Assets::Scripts::AView::GUI::LandscapeLayoutScript;

// A rectangle's placement in the column is where it would be in a parent as wide as the column.
TEST(LandscapeLayoutTest, TheColumnPlacesARectangleAsAParentOfItsWidthWould) {
    using Placement = LandscapeLayoutScript::Placement;
    struct Case {
        const char* what;
        Placement portrait;
        float left;  // the rectangle's left edge from the middle of the parent, in the column
        float width;
    };
    const Case cases[] = {
        {"at the left edge",
         {{0.0f, 1.0f}, {0.0f, 1.0f}, {0.5f, 0.5f}, {46.0f, -168.0f}, {68.0f, 68.0f}},
         -270.0f + 12.0f,
         68.0f},
        {"at the right edge",
         {{1.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {-46.0f, -168.0f}, {68.0f, 68.0f}},
         270.0f - 80.0f,
         68.0f},
        {"across with a margin and its pivot on the left",
         {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 0.5f}, {10.0f, 20.0f}, {-40.0f, 50.0f}},
         -270.0f + 10.0f,
         500.0f},
        {"in the middle",
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {30.0f, 0.0f}, {100.0f, 10.0f}},
         -20.0f,
         100.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Placement p = LandscapeLayoutScript::inColumn(c.portrait);
        EXPECT_EQ(p.anchorMin.x, 0.5f);
        EXPECT_EQ(p.anchorMax.x, 0.5f);
        EXPECT_NEAR(p.sizeDelta.x, c.width, 1e-3f);
        EXPECT_NEAR(p.anchoredPosition.x - p.pivot.x * p.sizeDelta.x, c.left, 1e-3f);
        // Heights stay as built.
        EXPECT_EQ(p.anchorMin.y, c.portrait.anchorMin.y);
        EXPECT_EQ(p.anchoredPosition.y, c.portrait.anchoredPosition.y);
        EXPECT_EQ(p.sizeDelta.y, c.portrait.sizeDelta.y);
    }
}

class LandscapeRunTest : public RunFixture {
protected:
    LandscapeRunTest() {
        close();
        screenWidth = 1920;
        screenHeight = 1080;
        open();
    }
    void resize(int pWidth, int pHeight) {
        engine::Screen::setResolution(pWidth, pHeight);
        runtime->step();
    }
    // The rectangle's left and right edges in screen pixels.
    static std::array<float, 2> span(const char* pPath) {
        const engine::SceneNode* node = engine::SceneNode::find(pPath);
        EXPECT_NE(node, nullptr) << pPath;
        if (node == nullptr) {
            return {0.0f, 0.0f};
        }
        const auto corners = node->getComponent<engine::RectTransform>()->getWorldCorners();
        return {corners[0].x, corners[2].x};
    }
    // Whether the rectangle lies outside the middle of the screen, where the car drives.
    static bool isBesideTheCar(const char* pPath) {
        const auto [left, right] = span(pPath);
        const float middle = static_cast<float>(engine::Screen::width()) * 0.5f;
        const float clear = 270.0f * static_cast<float>(engine::Screen::height()) / 960.0f;
        return right < middle - clear || left > middle + clear;
    }
};

// In landscape the steering controls stand at the sides, clear of the field around the car, and the
// display's buttons stay by its panel; turned upright the phone's layout comes back, and again.
TEST_F(LandscapeRunTest, TheControlsStandBesideTheFieldAndFollowTheScreensShape) {
    startRun();
    const char* kControls[] = {"/Canvas/GameWheelControl/SteeringWheel",
                               "/Canvas/GameWheelControl/ButtonPanel/ImageLeft",
                               "/Canvas/GameWheelControl/ButtonPanel/ImageRight"};
    const auto expectLandscape = [&] {
        for (const char* path : kControls) {
            EXPECT_TRUE(isBesideTheCar(path)) << path;
        }
        const auto [barLeft, barRight] = span("/Canvas/InGameGUI/TopBar");
        for (const char* path : {"/Canvas/InGameGUI/ButtonPause", "/Canvas/InGameGUI/ButtonTutorial",
                                 "/Canvas/InGameGUI/LifeDisplay"}) {
            const auto [left, right] = span(path);
            EXPECT_GE(left, barLeft - 1.0f) << path;
            EXPECT_LE(right, barRight + 1.0f) << path;
        }
    };
    expectLandscape();
    // The camera sees as far ahead as on a phone, and much more to the sides.
    const engine::Camera* eye = engine::Camera::main();
    ASSERT_NE(eye, nullptr);
    EXPECT_NEAR(eye->orthographicSize() * 2.0f * eye->aspect(), 30.2f, 0.1f);

    resize(540, 960);
    const auto [wheelLeft, wheelRight] = span(kControls[0]);
    EXPECT_NEAR((wheelLeft + wheelRight) * 0.5f, 270.0f, 1.0f) << "the wheel between the buttons";
    EXPECT_LT(span(kControls[1])[1], wheelLeft);
    EXPECT_GT(span(kControls[2])[0], wheelRight);
    EXPECT_NEAR(span("/Canvas/InGameGUI/ButtonPause")[1], 540.0f - 12.0f, 1.0f) << "by the screen's edge";

    resize(1366, 768);
    expectLandscape();
}

// A police car far off to the side is marked at the screen's edge, also after the window changes
// shape.
TEST_F(LandscapeRunTest, MarkersKeepToTheEdgesOfAResizedScreen) {
    startRun();
    // The police come from 5 s on, the first at the spawner's next tick.
    auto police = engine::SceneNode::findObjectsOfType<Assets::GameEngine::PoliceScript>();
    for (int second = 0; second < 15 && police.empty(); ++second) {
        seconds(1.0);
        police = engine::SceneNode::findObjectsOfType<Assets::GameEngine::PoliceScript>();
    }
    ASSERT_FALSE(police.empty());
    const auto markAt = [&](float pWidth) {
        police.front()->transform().setPosition(car()->transform().position() +
                                                engine::Vector3(60.0f, 0.0f, 0.0f));
        runtime->step(2);  // seen by no camera at the first frame's end, marked at the second's
        const FollowIcons* icons = FollowIcons::instance.get();
        ASSERT_NE(icons, nullptr);
        ASSERT_FALSE(icons->mListPoliceIcon.empty());
        const engine::SpriteRenderer* marker = icons->mListPoliceIcon.front().get();
        ASSERT_TRUE(marker != nullptr && marker->enabled());
        const engine::Vector3 at =
            engine::Camera::main()->worldToScreenPoint(marker->node().parent()->transform().position());
        EXPECT_NEAR(at.x, pWidth - 10.0f, 2.0f);
    };
    markAt(1920.0f);
    resize(540, 960);
    markAt(540.0f);
    resize(2560, 1080);
    markAt(2560.0f);
}

}  // namespace
