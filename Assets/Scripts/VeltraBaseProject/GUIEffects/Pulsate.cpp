/*
 * Swings the scale endlessly through the base's swingStep, starting from whatever scale the object
 * has, until disabling it clears executing.
 */
#include "Assets/Scripts/VeltraBaseProject/GUIEffects/Pulsate.h"

#include "engine/core/NextFrame.h"
#include "engine/core/Transform.h"

void Pulsate::onCreate() {
    finalSize = transform().localScale();
}

void Pulsate::onEnable() {
    setIsFinished(true);
}

engine::Routine Pulsate::startEffect() {
    reachedMaxDilatation = false;
    setIsFinished(false);
    setIsExecuting(true);
    co_await engine::nextFrame();
}

void Pulsate::EffectUpdate() {
    // The result is ignored, so each completed swing leads into the next. With the default
    // settings the diagonal is about 0.085 long, so at 0.25 per second each way takes about 0.34
    // s.
    swingStep(transform(), finalSize, maxDilatationOffset, enlargmentVelocity, reachedMaxDilatation);
}
