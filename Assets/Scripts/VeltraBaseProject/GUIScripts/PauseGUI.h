#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"

// The pause screen over a run: it freezes the game (time scale 0) and shows the banner ad. Its
// close button goes on at the time scale the run had; its home button reports the score, fades the
// music out and reloads the scene, back to the main menu. Escape closes it too.
//
// Named children: "Panel/ButtonResume" (selected when the screen comes on) and "Panel/ButtonHome".
class PauseGUI : public engine::Behaviour {
    ENGINE_CLONEABLE(PauseGUI)
public:
    PauseGUI() = default;
    PauseGUI(const PauseGUI& other) = default;

    // The time scale in force when the screen opened.
    float timeScaleBeforePause = 1.0f;

    // Remembers the time scale, freezes time, shows the screen and the banner. While the screen is
    // already open it keeps the time scale it remembered then (the one before the pause).
    void Activate();
    // Sets the time scale to newTimeScale, hides the screen and the banner.
    void Deactivate(float newTimeScale);
    void OnCloseButtonClick();
    void onHomeButtonClick();

protected:
    void onEnable() override;
    void onUpdate() override;

private:
    // The frame the screen opened in: the Escape that opened it does not close it.
    std::int64_t mOpenedFrame = -1;
};
