/*
 * Supplies the frame loop and the scale swing that the concrete effects share. A caller runs
 * Initialize and then startEffect; an effect that needs per-frame work turns executing on there,
 * and onUpdate then calls EffectUpdate until executing is cleared or the object is disabled. The
 * base start routine only waits and runs effect(), without touching the executing flag. swingStep
 * keeps no state of its own: its phase lives in a flag that the caller owns and must pass back
 * each frame.
 */
#include "Assets/Scripts/VeltraBaseProject/GUIEffects/GUIEffect.h"

#include <cmath>

#include "engine/core/CloneMap.h"
#include "engine/core/NextFrame.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/WaitSecondsRealtime.h"
#include "engine/ui/RectTransform.h"

namespace {

// The scale's x and y moved straight toward the target by at most pStep: exactly onto it when the
// distance is 0 or within a non-negative step.
engine::Vector3 moveToward(const engine::Vector3& pFrom, float pTargetX, float pTargetY, float pStep) {
    const float dx = pTargetX - pFrom.x;
    const float dy = pTargetY - pFrom.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    // The zero test also prevents a division by zero below.
    if (distance == 0.0f || (pStep >= 0.0f && distance <= pStep)) {
        // Returns the target itself instead of a computed sum, so that swingStep can detect
        // arrival with an exact comparison.
        return {pTargetX, pTargetY, 0.0f};
    }
    // The step is measured along the diagonal: with equal distances on both axes, a step of 0.08
    // moves x and y by about 0.057 each.
    return {pFrom.x + dx / distance * pStep, pFrom.y + dy / distance * pStep, 0.0f};
}

}  // namespace

void GUIEffect::remapReferences(const engine::CloneMap& map) {
    map.remap(startAfterThisEffect);
}

void GUIEffect::setRect(engine::RectTransform* pRect) {
    mRect = pRect;
}

void GUIEffect::Initialize() {
    setRect(getRect());
}

engine::Routine GUIEffect::startEffect() {
    // Another object's routine may run this one: the effect may go first.
    const engine::Ref<GUIEffect> self(this);
    co_await engine::waitSecondsRealtime(secondsToWaitToStart);
    if (self) {
        co_await effect();
    }
}

engine::Routine GUIEffect::effect() {
    co_await engine::nextFrame();
}

engine::RectTransform* GUIEffect::getRect() const {
    return getComponent<engine::RectTransform>();
}

void GUIEffect::onUpdate() {
    // The flag is read through the virtual getter, so a subclass that overrides it also controls
    // whether the work runs.
    if (isExecuting()) {
        EffectUpdate();
    }
}

void GUIEffect::onDisable() {
    // Enabling the object again does not resume the effect; it has to be started anew.
    setIsExecuting(false);
}

bool GUIEffect::swingStep(engine::Transform& pTransform, const engine::Vector3& pFinalSize, float pOffset,
                          float pVelocity, bool& pReachedMax) {
    // From scale 0 to a top of 1.15 on both axes the path is about 1.63 long; at velocity 4 and
    // 0.02 s frames each step is 0.08, so the way up takes 21 frames.
    const float step = pVelocity * engine::Time::unscaledDeltaTime();
    const engine::Vector3 scale = pTransform.localScale();
    if (!pReachedMax) {
        const float topX = pFinalSize.x + pOffset;
        const engine::Vector3 next = moveToward(scale, topX, pFinalSize.y + pOffset, step);
        pTransform.setLocalScale(next);
        // topX is the very value handed to moveToward, so equality holds on arrival despite
        // rounding.
        if (next.x == topX) {
            pReachedMax = true;
        }
        // The way back starts in the next frame, so the full overshoot is shown for one frame.
        return false;
    }
    const engine::Vector3 next = moveToward(scale, pFinalSize.x, pFinalSize.y, step);
    pTransform.setLocalScale(next);
    if (next.x == pFinalSize.x) {
        // Clearing the flag lets a caller that keeps calling go straight into the next swing up.
        pReachedMax = false;
        return true;
    }
    return false;
}
