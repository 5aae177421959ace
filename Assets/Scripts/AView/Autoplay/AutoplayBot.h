#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector3.h"

namespace engine {
class Button;
}

namespace Assets::Scripts::AView::Autoplay {

// Plays the game as a player would, by the player's own inputs fed to the input state (never by
// changing the game's state): on the main menu it clicks play, closes the tutorial, steers the car
// with the arrow keys during a run and clicks play again on the game-over screen. It steers half
// away from the police cars and hazards near the car (each weighing more the nearer it is) and half
// across their line, and towards shields and coins when nothing threatens. Its decisions follow from the
// scene alone, so a seeded game plays the same way each time. It stays still while a replay plays. Placed in
// the scene while enabled.
class AutoplayBot : public engine::Behaviour {
    ENGINE_CLONEABLE(AutoplayBot)
public:
    // Seconds a screen shows before the bot clicks its button (its buttons have popped in).
    static constexpr float kScreenWaitSeconds = 1.5f;
    // Field units within which police and hazards count.
    static constexpr float kThreatRadius = 11.0f;
    // Within which shields and coins draw the car.
    static constexpr float kPickupRadius = 9.0f;
    // Degrees off the wanted heading before the bot steers.
    static constexpr float kSteerDeadBand = 12.0f;

    static void setEnabled(bool pEnabled) { sIsEnabled = pEnabled; }
    static bool isEnabled() { return sIsEnabled; }

    AutoplayBot() = default;
    AutoplayBot(const AutoplayBot& other) : engine::Behaviour(other) {}

protected:
    void onUpdate() override;
    void onDisable() override;

private:
    // Clicks the button once the screen it is on has shown for kScreenWaitSeconds.
    void clickWhenShown(const engine::Button* pButton);
    void steer();
    // The heading the car should take, on the ground plane; zero when any heading will do.
    engine::Vector3 wantedHeading(const engine::Vector3& pAt) const;
    void holdKey(engine::KeyCode pKey);

    static inline bool sIsEnabled = false;

    float mShownSeconds = 0.0f;
    const engine::Button* mWaitingOn = nullptr;
    bool mIsPressing = false;
    float mPressX = 0.0f;
    float mPressY = 0.0f;
    engine::KeyCode mHeld = engine::KeyCode::None;
    // Frames of wandering left before the turn changes side, when nothing is near.
    int mWanderFrames = 0;
    engine::KeyCode mWanderKey = engine::KeyCode::None;
};

}  // namespace Assets::Scripts::AView::Autoplay
