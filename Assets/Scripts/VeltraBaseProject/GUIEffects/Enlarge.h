#pragma once

#include "Assets/Scripts/VeltraBaseProject/GUIEffects/GUIEffect.h"
#include "engine/math/Rect.h"

// Pops its object in from nothing: the scale grows past its size by maxDilatationOffset, then
// settles on it, and the effect is finished.
class Enlarge : public GUIEffect {
    ENGINE_CLONEABLE(Enlarge)
public:
    Enlarge() = default;
    Enlarge(const Enlarge& other)
        : GUIEffect(other),
          enlargmentVelocity(other.enlargmentVelocity),
          maxDilatationOffset(other.maxDilatationOffset) {}

    // The object's local scale on creation: the size the effect settles on.
    engine::Vector3 finalSize;
    engine::Rect elementRect;
    // Scale units per unscaled second.
    float enlargmentVelocity = 4.0f;
    // How far above finalSize (x and y) the scale overshoots.
    float maxDilatationOffset = 0.15f;
    bool reachedMaxDilatation = false;

    // The scale to 0, then executing; ends one frame later.
    engine::Routine startEffect() override;
    void EffectUpdate() override;

protected:
    void onCreate() override;
    void onEnable() override;
};
