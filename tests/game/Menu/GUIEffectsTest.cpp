/*
 * Steps small hand-built screens frame by frame to check how entry and exit effects scale an
 * element and how the canvas switches itself and its buttons. Activating the screen starts the
 * element's spawn effects, and deactivateCanvas locks the buttons, lets the element vanish and
 * turns the screen off after a wait. Frame length is fixed by the fixture, so step counts stand
 * for exact times. The last test repeats the frozen-time case on the real language screen.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Assets/Scripts/VeltraBaseProject/GUIEffects/Enlarge.h"
#include "Assets/Scripts/VeltraBaseProject/GUIEffects/GUICanvas.h"
#include "Assets/Scripts/VeltraBaseProject/GUIEffects/GUIElement.h"
#include "Assets/Scripts/VeltraBaseProject/GUIEffects/Pulsate.h"
#include "MenuFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace {

using engine::Vector3;

// A headless runtime with a screen of its own: a canvas object holding one element with its
// effects and a button.
class GUIEffectsTest : public ::testing::Test {
protected:
    // The frame time is a parameter so that a derived fixture can pick another one. At the default
    // of 0.05 s, 10 steps make half a second.
    explicit GUIEffectsTest(double pFrame = 0.05) {
        engine::RuntimeOptions options;
        options.logToConsole = false;
        options.frameTime = pFrame;
        runtime = std::make_unique<engine::Runtime>(options);
    }

    // An inactive screen with one element (an image at scale 1) and a button; pOffset the
    // overshoot of the element's effect of kind T.
    template <class T>
    T* screenWith(float pVelocity, float pOffset) {
        screen = engine::SceneNode::create("Screen");
        screen->addComponent<engine::RectTransform>();
        // The screen stays inactive while it is put together, so the effect's values and
        // spawnEffects are in place before activation starts the entry. A test can also change the
        // time scale in between.
        screen->setActive(false);
        engine::SceneNode* node = engine::SceneNode::create("Element", screen);
        node->addComponent<engine::RectTransform>();
        image = node->addComponent<engine::Image>();
        auto* effect = node->addComponent<T>();
        effect->enlargmentVelocity = pVelocity;
        effect->maxDilatationOffset = pOffset;
        element = node->addComponent<GUIElement>();
        element->spawnEffects = {engine::Ref<GUIEffect>(effect)};
        engine::SceneNode* buttonNode = engine::SceneNode::create("Button", screen);
        buttonNode->addComponent<engine::RectTransform>();
        button = buttonNode->addComponent<engine::Button>();
        canvas = screen->addComponent<GUICanvas>();
        canvas->secondsToWaitBeforeDeactivating = 0.5f;
        return effect;
    }
    float scaleX() const { return element->transform().localScale().x; }

    // The fixture owns just the runtime. The pointers below are plain ones, null until screenWith
    // or the test itself fills them.
    std::unique_ptr<engine::Runtime> runtime;
    engine::SceneNode* screen = nullptr;
    engine::Image* image = nullptr;
    GUIElement* element = nullptr;
    engine::Button* button = nullptr;
    GUICanvas* canvas = nullptr;
};

TEST_F(GUIEffectsTest, EnlargePopsInPastItsSizeAndSettlesEvenWhileTheGameIsPaused) {
    Enlarge* enlarge = screenWith<Enlarge>(2.0f, 0.2f);
    engine::Time::setTimeScale(0.0f);
    screen->setActive(true);
    EXPECT_FLOAT_EQ(scaleX(), 0.0f) << "hidden until its entry";
    float highest = 0.0f;
    // The bound of 40 frames, 2 s at 0.05 s each, makes an effect that never ends fail the checks
    // below instead of looping forever. Tracking the highest value catches the peak, which is gone
    // by the time the effect has finished.
    for (int i = 0; i < 40 && !enlarge->isFinished(); ++i) {
        runtime->step();
        highest = std::max(highest, scaleX());
    }
    EXPECT_TRUE(enlarge->isFinished());
    EXPECT_FALSE(enlarge->isExecuting());
    // The peak is the full size plus the offset, 1 + 0.2, and no frame may go past it.
    EXPECT_FLOAT_EQ(highest, 1.2f);
    // The settled scale has a z of 0, not 1, so the comparison with the whole vector pins that
    // too.
    EXPECT_EQ(element->transform().localScale(), Vector3(1.0f, 1.0f, 0.0f));
}

TEST_F(GUIEffectsTest, EnlargeWithoutOvershootFinishesTheFrameAfterItArrives) {
    // At this speed one frame is enough to arrive, and an offset of 0 leaves no way back to
    // travel.
    Enlarge* enlarge = screenWith<Enlarge>(1000.0f, 0.0f);
    screen->setActive(true);
    // The entry doesn't start in the call that activates the screen, so the test steps until the
    // effect runs and counts frames from there.
    while (!enlarge->isExecuting()) {
        runtime->step();
    }
    runtime->step();
    EXPECT_FLOAT_EQ(scaleX(), 1.0f);
    // Arriving and finishing are separate frames: the scale is already 1 here, yet isFinished
    // turns true one step later.
    EXPECT_FALSE(enlarge->isFinished());
    runtime->step();
    EXPECT_TRUE(enlarge->isFinished());
}

// Uses frames of 10 s, far longer than one swing of the pulse lasts.
class GUIEffectsLongFrameTest : public GUIEffectsTest {
protected:
    GUIEffectsLongFrameTest() : GUIEffectsTest(10.0) {}
};

TEST_F(GUIEffectsLongFrameTest, AVeryLongFrameLandsOnEachTargetExactly) {
    Pulsate* pulse = screenWith<Pulsate>(0.37f, 0.13f);
    screen->setActive(true);
    while (!pulse->isExecuting()) {
        runtime->step();
    }
    // Each frame must stop at the next turning point, 1 + 0.13 or 1, and not carry leftover time
    // past it. The comparison is exact, so no rounding error may build up from swing to swing.
    for (const float target : {1.13f, 1.0f, 1.13f, 1.0f}) {
        runtime->step();
        EXPECT_EQ(scaleX(), target);
    }
}

TEST_F(GUIEffectsTest, PulsateBreathesUntilDisabledAndComesBackFinishedWhereItStopped) {
    Pulsate* pulse = screenWith<Pulsate>(0.5f, 0.1f);
    screen->setActive(true);
    int turns = 0;
    bool rising = true;
    float last = scaleX();
    for (int i = 0; i < 200; ++i) {
        runtime->step();
        const float now = scaleX();
        // The scale must stay between 1 and 1 + 0.1; the slack of 1e-6 covers float rounding.
        EXPECT_GE(now, 1.0f - 1e-6f);
        EXPECT_LE(now, 1.1f + 1e-6f);
        // A turn is counted when the scale moves against the current direction. Equal values in
        // two frames, as before the entry begins, count as no turn.
        if ((rising && now < last) || (!rising && now > last)) {
            rising = !rising;
            ++turns;
        }
        last = now;
    }
    EXPECT_GE(turns, 4) << "it keeps swinging";
    EXPECT_TRUE(pulse->isExecuting());
    // Disabling the element ends the pulse in the same call. Enabling it again reports the effect
    // as finished and leaves the scale where it was, without a jump back to 1.
    element->node().setActive(false);
    EXPECT_FALSE(pulse->isExecuting());
    const float stopped = scaleX();
    element->node().setActive(true);
    EXPECT_TRUE(pulse->isFinished());
    EXPECT_EQ(scaleX(), stopped);
}

TEST_F(GUIEffectsTest, DeactivatingStopsTheButtonsHidesTheElementsAndSwitchesOffAfterItsWait) {
    screenWith<Enlarge>(5.0f, 0.1f);
    // With no exit effect left, the element has nothing to play and must turn transparent inside
    // deactivateCanvas.
    element->disappearEffects.clear();
    screen->setActive(true);
    runtime->step(10);
    EXPECT_TRUE(button->interactable());
    engine::Time::setTimeScale(0.0f);
    canvas->deactivateCanvas();
    EXPECT_FALSE(button->interactable());
    EXPECT_FLOAT_EQ(image->rendererAlpha(), 0.0f) << "no exit effect: transparent at once";
    // The wait is 0.5 s: nine frames stay below it, and two more reach 0.55 s, clear of the frame
    // on the boundary.
    runtime->step(9);  // 0.45 s
    EXPECT_TRUE(screen->activeSelf());
    runtime->step(2);
    EXPECT_FALSE(screen->activeSelf()) << "switched off after its unscaled wait";

    // Shown again, the element comes back and the buttons react.
    canvas->activateCanvas();
    EXPECT_TRUE(screen->activeSelf());
    EXPECT_TRUE(button->interactable());
    EXPECT_FLOAT_EQ(image->rendererAlpha(), 1.0f);
}

TEST_F(GUIEffectsTest, AnElementWithExitEffectsKeepsItsOpacityWhileTheyRun) {
    Enlarge* enlarge = screenWith<Enlarge>(5.0f, 0.1f);
    screen->setActive(true);
    runtime->step(10);
    // The exit list gets the same effect object that played the entry, so the effect has to be
    // able to run a second time. It is assigned before deactivateCanvas, which starts the exit.
    element->disappearEffects = {engine::Ref<GUIEffect>(enlarge)};
    canvas->deactivateCanvas();
    // No frame has passed since the call, so this shows that the element isn't made transparent
    // first when an exit effect exists.
    EXPECT_FLOAT_EQ(image->rendererAlpha(), 1.0f);
    EXPECT_TRUE(enlarge->isExecuting()) << "the exit effect runs";
}

TEST_F(GUIEffectsTest, ACanvasWithoutElementsStillSwitchesItsButtons) {
    screen = engine::SceneNode::create("Screen");
    screen->setActive(false);
    engine::SceneNode* buttonNode = engine::SceneNode::create("Button", screen);
    buttonNode->addComponent<engine::RectTransform>();
    button = buttonNode->addComponent<engine::Button>();
    // The button starts switched off so that activation has something to change; otherwise the
    // check after it would pass without the canvas doing anything.
    button->setInteractable(false);
    canvas = screen->addComponent<GUICanvas>();
    canvas->secondsToWaitBeforeDeactivating = 0.2f;
    screen->setActive(true);
    EXPECT_TRUE(canvas->guiElements.empty());
    EXPECT_TRUE(button->interactable());
    canvas->deactivateCanvas();
    EXPECT_FALSE(button->interactable());
    // Five frames are 0.25 s, just past the wait of 0.2 s.
    runtime->step(5);
    EXPECT_FALSE(screen->activeSelf());
}

// The menus' own entries count unscaled time too: with the game frozen, the language screen
// still pops in and takes clicks.
class MenuEntryTest : public MenuFixture {};

TEST_F(MenuEntryTest, TheLanguageScreenPopsInWhileTheTimeScaleIsZero) {
    engine::Time::setTimeScale(0.0f);
    openLanguageScreen();
    const engine::SceneNode* frame = languageChild("PanelSelectLanguage/GroupBack/ImageBlack/Frame");
    ASSERT_NE(frame, nullptr);
    EXPECT_FLOAT_EQ(frame->transform().localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(languageToggle(4)->transform().localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(languageReturn()->transform().localScale().x, 1.0f);
    press(languageToggle(2));
    EXPECT_TRUE(languageToggle(2)->isOn());
    // The time scale is set through a static call and not on an object of this test, so it is put
    // back to normal speed.
    engine::Time::setTimeScale(1.0f);
}

}  // namespace
