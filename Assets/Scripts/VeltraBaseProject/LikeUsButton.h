#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

namespace engine {
class Text;
}

// The like button: its text pulses, a click opens the social page to like (FBLikeToUnlock), and
// the button goes away once the page has been liked.
class LikeUsButton : public engine::Behaviour {
    ENGINE_CLONEABLE(LikeUsButton)
public:
    // How far the text shrinks at the low point of the pulse, on each axis.
    static constexpr float kPulseDepth = 0.1f;

    // The button's text, which pulses.
    engine::Ref<engine::Text> descriptionText;
    // Scale units per second of the pulse (a straight move of the scale vector).
    float animationVelocity = 0.25f;
    // The text's resting scale, recorded the first time the button is enabled.
    engine::Vector3 initialScale = engine::Vector3::zero();

    LikeUsButton() = default;
    LikeUsButton(const LikeUsButton& other) = default;

    // The button sound, then the like component's LikePage; without a like component the player is
    // told that the page is not available.
    void onClickButton_Like();

protected:
    void onEnable() override;
    void onUpdate() override;

private:
    // Down to initialScale less the depth and back, for ever, moved at the end of each frame. Counts
    // unscaled time, so that the button pulses on a paused screen too.
    engine::Routine pulse();
};
