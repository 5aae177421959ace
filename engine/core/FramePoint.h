#pragma once

namespace engine {

// The points of the frame where subsystems hook in (Runtime::addFrameHook). The argument of a hook
// is the delta of that point: the frame's scaled delta, or the fixed step for FixedStep.
enum class FramePoint {
    Input,       // after the backend polled the devices, before onStart
    FixedStep,   // after each step's onFixedUpdate: physics step and contact hooks
    Tweens,      // after onUpdate and the routines waiting on time or the next frame
    Render,      // after onLateUpdate, before the backend renders: decides visibility
    EndOfFrame,  // after the end-of-frame routines, before pending destroys
};

}  // namespace engine
