#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class Transform;
}

// The base of the interface's entry and exit effects. By itself it does nothing visible: its
// effect waits one frame. The per-frame work (EffectUpdate) runs only while the effect is
// executing. Effects count unscaled time, so they play while the game is paused.
class GUIEffect : public engine::Behaviour {
    ENGINE_CLONEABLE(GUIEffect)
public:
    GUIEffect() = default;
    GUIEffect(const GUIEffect& other)
        : engine::Behaviour(other),
          startAfterThisEffect(other.startAfterThisEffect),
          secondsToWaitToStart(other.secondsToWaitToStart) {}
    void remapReferences(const engine::CloneMap& map) override;

    // Set up in the scene; nothing reads it.
    engine::Ref<GUIEffect> startAfterThisEffect;
    // The delay of the base start routine, in unscaled seconds.
    float secondsToWaitToStart = 0.0f;

    virtual engine::RectTransform* rect() const { return mRect.get(); }
    virtual void setRect(engine::RectTransform* pRect);
    virtual bool isExecuting() const { return mIsExecuting; }
    virtual void setIsExecuting(bool pIsExecuting) { mIsExecuting = pIsExecuting; }
    virtual bool isFinished() const { return mIsFinished; }
    virtual void setIsFinished(bool pIsFinished) { mIsFinished = pIsFinished; }

    // rect becomes getRect().
    virtual void Initialize();
    // The per-frame work while executing; nothing in the base.
    virtual void EffectUpdate() {}
    // Waits secondsToWaitToStart, then runs effect() to its end.
    virtual engine::Routine startEffect();
    virtual void reset() {}
    // Waits one frame.
    virtual engine::Routine effect();
    // The rectangle of the effect's own object.
    virtual engine::RectTransform* getRect() const;

    // One frame of a swing of the object's scale (x and y) from finalSize up to the overshoot
    // (finalSize + pOffset) and back, at pVelocity scale units per unscaled second. Depth is
    // written as 0. True in the frame the way back lands on finalSize, which clears
    // pReachedMax; pReachedMax is set in the frame the overshoot is reached.
    static bool swingStep(engine::Transform& pTransform, const engine::Vector3& pFinalSize, float pOffset,
                          float pVelocity, bool& pReachedMax);

protected:
    void onUpdate() override;
    void onDisable() override;

private:
    engine::Ref<engine::RectTransform> mRect;
    bool mIsExecuting = false;
    bool mIsFinished = false;
};
