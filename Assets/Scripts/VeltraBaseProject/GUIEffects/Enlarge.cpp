/*
 * Pops the object in once: starting zeroes the scale and turns executing on, then each frame the
 * base's swingStep carries it past the size captured on creation and back.
 */
#include "Assets/Scripts/VeltraBaseProject/GUIEffects/Enlarge.h"

#include "engine/core/NextFrame.h"
#include "engine/core/Transform.h"

void Enlarge::onCreate() {
    finalSize = transform().localScale();
}

void Enlarge::onEnable() {
    transform().setLocalScale(engine::Vector3::zero());
}

engine::Routine Enlarge::startEffect() {
    transform().setLocalScale(engine::Vector3::zero());
    reachedMaxDilatation = false;
    setIsFinished(false);
    setIsExecuting(true);
    co_await engine::nextFrame();
}

void Enlarge::EffectUpdate() {
    if (swingStep(transform(), finalSize, maxDilatationOffset, enlargmentVelocity, reachedMaxDilatation)) {
        // Stopping here matters: swingStep has just cleared its flag, so another call would begin
        // a second swing.
        setIsExecuting(false);
        setIsFinished(true);
    }
}
