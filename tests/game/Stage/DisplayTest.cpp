// The in-game display of the real scene: lives, the last life, and the police markers.
#include <algorithm>
#include <vector>

#include "Assets/GameEngine/FollowIcons.h"
#include "Assets/GameEngine/MarkerOverlayScript.h"
#include "Assets/Leaderboard/Leaderboard.h"
#include "Assets/Scripts/SteeringWheel.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/PlayerLifeScript.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/LeaderboardService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/Stage/StageFixture.h"

namespace {

// The place of a graphic in the interface's drawing order.
std::ptrdiff_t drawIndex(const engine::Graphic* pGraphic) {
    // A higher index is drawn later and so lies on top. The list is held in a local because both
    // iterators must come from the same vector; a graphic that is not in it gets the list's size,
    // one past the last index.
    const std::vector<engine::Graphic*> order =
        engine::SceneNode::find("Canvas")->getComponent<engine::Canvas>()->graphicsInDrawOrder();
    return std::find(order.begin(), order.end(), pGraphic) - order.begin();
}

// The placeholder keeps a missing display from being dereferenced and makes the failed comparison
// readable.
std::string lifeText() {
    const PlayerLifeScript* lives = PlayerLifeScript::instance.get();
    return lives != nullptr && lives->mTextLife ? lives->mTextLife->text() : "<none>";
}

TEST_F(StageFixture, TheDisplayShowsTheCarsLivesFromItsFirstFrame) {
    engine::SceneNode* text = engine::SceneNode::find("Canvas")->findChild("InGameGUI");
    ASSERT_NE(text, nullptr);
    // What the scene authored is replaced on the display's first frame.
    text->findChild("LifeDisplay")->findChild("TextLife")->getComponent<engine::Text>()->setText("");
    startRun();
    runtime->step();
    // The text was emptied before the run, so "x4" can only have been written since then.
    EXPECT_EQ(lifeText(), "x4");

    struct Case {
        int lives;
        const char* text;
        bool warning;
    };
    PlayerLifeScript* lives = PlayerLifeScript::instance.get();
    ASSERT_NE(lives, nullptr);
    // The order matters: 1 switches the warning image on, so the 2 after it shows that the image
    // is switched off again. No lives left shows no warning either.
    for (const Case& c : {Case{1, "x1", true}, Case{2, "x2", false}, Case{0, "x0", false}}) {
        lives->reflashImageLife(c.lives);
        EXPECT_EQ(lifeText(), c.text);
        EXPECT_EQ(lives->mImageBlood->enabled(), c.warning) << c.lives;
    }
}

TEST_F(StageFixture, TheBlackOverlayCoversTheWholeScreen) {
    startRun();
    runtime->step();
    const engine::SceneNode* black = engine::SceneNode::find("Canvas/InGameGUI/BlackClear");
    ASSERT_NE(black, nullptr);
    // Corners 0 and 2 are opposite each other, expected at the screen's origin and at its full
    // width and height, so these two are enough to fix the rectangle.
    const auto corners = black->getComponent<engine::RectTransform>()->getWorldCorners();
    EXPECT_NEAR(corners[0].x, 0.0f, 0.5f);
    EXPECT_NEAR(corners[0].y, 0.0f, 0.5f);
    EXPECT_NEAR(corners[2].x, static_cast<float>(engine::Screen::width()), 0.5f);
    EXPECT_NEAR(corners[2].y, static_cast<float>(engine::Screen::height()), 0.5f);
}

TEST_F(StageFixture, TwoHitsInOneStepOnTheLastLifeEndTheRunOnce) {
    startQuietRun();
    // One bomb at a time takes the car down to its last life. The null check ends the loop if the
    // car is lost early, and the assertion below then reports it.
    while (car() != nullptr && car()->getLifeCount() > 1) {
        placeAhead(FieldPrefabs::kBomb, 0.5f);
        seconds(3.5);
    }
    ASSERT_NE(car(), nullptr);
    // Two bombs on the same spot: both touch the car in the same physics step.
    placeAhead(FieldPrefabs::kBomb, 0.6f);
    placeAhead(FieldPrefabs::kBomb, 0.6f);
    seconds(4.0);  // the slowed second, then the game-over screen
    EXPECT_EQ(car(), nullptr);
    EXPECT_EQ(lifeText(), "x0");
    auto* service = engine::LeaderboardService::current();
    ASSERT_NE(service, nullptr);
    // Each report adds an entry, so a run ended by both bombs would leave two scores here.
    EXPECT_EQ(service->recentScores(Leaderboard::instance->leaderboardIdToUse).size(), 1u)
        << "one game over, one score report";
    // The hit slows the game down; the end of the run has to bring the time scale back to 1.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(StageFixture, PoliceMarkersSitOnTheScreenEdgeAndPointAtTheirCars) {
    startRun();
    FollowIcons* icons = FollowIcons::instance.get();
    ASSERT_NE(icons, nullptr);
    const auto* overlay = icons->getComponent<MarkerOverlayScript>();
    ASSERT_NE(overlay, nullptr);
    const engine::Graphic* wheel = SteeringWheel::instance->UI_Element.get();
    const engine::Camera* camera = engine::Camera::main();
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // Police come from 5 s on, spawned out of sight, and close in: every frame one is off screen,
    // its marker is checked.
    int checked = 0;
    // Ends after 30 s of frames or once 60 markers have been checked. The count is of markers, not
    // frames, so two cars out of view in one frame add two.
    for (int frame = 0; frame < frames(30.0) && checked < 60; ++frame) {
        drive(1.0 / 60.0);
        // The two lists run in parallel: marker i belongs to police car i. There may be spare
        // markers, but never fewer markers than cars.
        ASSERT_GE(icons->mListPoliceIcon.size(), icons->SpawnedPolice.size());
        for (std::size_t i = 0; i < icons->SpawnedPolice.size(); ++i) {
            const engine::SpriteRenderer* police = icons->SpawnedPolice[i].get();
            // Entries that are gone or in view are passed over without being removed, so the later
            // cars keep the index of their marker.
            if (police == nullptr || police->isVisible()) {
                continue;
            }
            const engine::SpriteRenderer* marker = icons->mListPoliceIcon[i].get();
            ASSERT_NE(marker, nullptr);
            ASSERT_TRUE(marker->enabled());
            ASSERT_NE(marker->node().parent(), nullptr);
            // The marker hangs under a pivot node, and it is the pivot that is placed on the edge
            // and turned, so position and direction are both read from the parent.
            const engine::Transform& pivot = marker->node().parent()->transform();
            const engine::Vector3 at = camera->worldToScreenPoint(pivot.position());
            // The pivot sits 10 pixels inside one of the four sides, give or take half a pixel. On
            // a screen 540 wide, x would be near 10 or 530, or else y is near its own limits.
            const bool onEdge = std::abs(at.x - 10.0f) < 0.5f || std::abs(at.x - (w - 10.0f)) < 0.5f ||
                                std::abs(at.y - 10.0f) < 0.5f || std::abs(at.y - (h - 10.0f)) < 0.5f;
            ASSERT_TRUE(onEdge) << at.x << ", " << at.y;
            const engine::Vector3 toPolice = (police->transform().position() - pivot.position()).normalized();
            // Both vectors have length 1, so a dot product above 0.99 means the marker points
            // within about 8 degrees of the car.
            ASSERT_GT(engine::Vector3::dot(pivot.forward(), toPolice), 0.99f);
            // Drawn once more on the interface, over the driving controls.
            ASSERT_GT(overlay->copies().size(), 4 + i);
            const engine::Image* copy = overlay->copies()[4 + i].image.get();
            ASSERT_NE(copy, nullptr);
            ASSERT_TRUE(copy->enabled());
            engine::Vector2 copyAt;
            // The copy's own origin, converted to screen pixels, has to land where the camera
            // projects the pivot, or the two drawings would come apart.
            ASSERT_TRUE(copy->getComponent<engine::RectTransform>()->localToScreen({0.0f, 0.0f}, copyAt));
            ASSERT_NEAR(copyAt.x, at.x, 0.5f);
            ASSERT_NEAR(copyAt.y, at.y, 0.5f);
            ASSERT_GT(drawIndex(copy), drawIndex(wheel));
            ++checked;
        }
    }
    // Without this the test would pass with no marker checked at all.
    EXPECT_GT(checked, 0) << "no police car was off screen";
}

TEST_F(StageFixture, InABossFightTheTankHasItsMarkerOnTheScreenEdge) {
    // The second value is the highest stage cleared, and startBossFight() presses the button of
    // that stage, here 2, whose boss in the stage table is the tank.
    relaunchWith(3, 2);
    startBossFight();
    drive(2.2);  // the tank takes its target
    FollowIcons* icons = FollowIcons::instance.get();
    ASSERT_NE(boss(), nullptr);
    const engine::SpriteRenderer* body = icons->mSpriteBoss.get();
    ASSERT_NE(body, nullptr) << "the tank shows itself to the markers";
    ASSERT_FALSE(body->isVisible()) << "the tank enters out of sight";
    const engine::SpriteRenderer* marker = icons->P_BossIcon.get();
    ASSERT_TRUE(marker->enabled());
    const engine::Transform& pivot = marker->node().parent()->transform();
    const engine::Vector3 at = engine::Camera::main()->worldToScreenPoint(pivot.position());
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // The boss marker keeps 15 pixels from the edge, where the police markers keep 10.
    EXPECT_TRUE(std::abs(at.x - 15.0f) < 0.5f || std::abs(at.x - (w - 15.0f)) < 0.5f ||
                std::abs(at.y - 15.0f) < 0.5f || std::abs(at.y - (h - 15.0f)) < 0.5f)
        << at.x << ", " << at.y;
    const engine::Vector3 toBoss = (body->transform().position() - pivot.position()).normalized();
    EXPECT_GT(engine::Vector3::dot(pivot.forward(), toBoss), 0.99f);
    // Outside normal play only the police and boss markers show.
    EXPECT_FALSE(icons->pointIcon->enabled());
    EXPECT_FALSE(icons->bonusIcon->enabled());
    EXPECT_FALSE(icons->missileIcon->enabled());
}

}  // namespace
