#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Routine.h"

// A text that fades out and in for ever (blinking labels). Its colour is replaced by white.
class FadeText : public engine::Behaviour {
    ENGINE_CLONEABLE(FadeText)
public:
    FadeText() = default;
    FadeText(const FadeText& other) = default;

    // Seconds of one fade.
    float effectTime = 1.0f;

protected:
    void onEnable() override;

private:
    engine::Routine fade();
};
