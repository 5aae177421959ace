#pragma once

#include "Assets/Scripts/VeltraBaseProject/GUIEffects/GUIEffect.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

// Breathes: the scale swings between its size and maxDilatationOffset above it until the object is
// disabled.
class Pulsate : public GUIEffect {
    ENGINE_CLONEABLE(Pulsate)
public:
    Pulsate() = default;
    Pulsate(const Pulsate& other)
        : GUIEffect(other),
          enlargmentVelocity(other.enlargmentVelocity),
          maxDilatationOffset(other.maxDilatationOffset) {}

    // The object's local scale on creation: the low end of the swing.
    engine::Vector3 finalSize;
    engine::Rect elementRect;
    // Scale units per unscaled second.
    float enlargmentVelocity = 0.25f;
    float maxDilatationOffset = 0.06f;
    bool reachedMaxDilatation = false;
    engine::Vector2 originalSize;

    // Executing from the current scale; ends one frame later.
    engine::Routine startEffect() override;
    void EffectUpdate() override;

protected:
    void onCreate() override;
    void onEnable() override;
};
