/*
 * Blends the text colour between opaque and transparent white in an endless routine started on
 * each enable, turning round at the end of each fade. It counts scaled time, unlike the GUIEffect
 * classes, so it slows and stops with the game's time scale.
 */
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/FadeText.h"

#include "engine/core/EndOfFrame.h"
#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"

void FadeText::onEnable() {
    startRoutine(fade());
}

engine::Routine FadeText::fade() {
    const engine::Color opaque = engine::Color::white();
    const engine::Color transparent(1.0f, 1.0f, 1.0f, 0.0f);
    float progress = 0.0f;
    bool isFadingOut = true;
    while (true) {
        // A duration of 0 or less jumps to the end of each fade (no division by zero).
        progress += effectTime > 0.0f ? engine::Time::deltaTime() / effectTime : 2.0f;
        co_await engine::endOfFrame();
        // Looked up each frame, so a missing text is passed over while the fade keeps its timing.
        if (engine::Text* text = getComponent<engine::Text>()) {
            text->setColor(isFadingOut ? engine::Color::lerp(opaque, transparent, progress)
                                       : engine::Color::lerp(transparent, opaque, progress));
        }
        // The excess is dropped, not carried over. With effectTime 1 and frames of 0.25 s,
        // progress reaches 1.0 in the fourth frame and the direction turns in the fifth, at 1.25.
        if (progress > 1.0f) {
            progress = 0.0f;
            isFadingOut = !isFadingOut;
        }
    }
}
