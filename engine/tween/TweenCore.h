#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/tween/Ease.h"
#include "engine/tween/EaseCurve.h"

namespace engine::detail {

// The shared timeline of a tween or a sequence: delay, loops, easing, callbacks and play state.
// Its position runs from 0 to totalDuration() (the delay included). Moving forward applies the
// end value of every loop it passes and fires the callbacks on the way; moving backward only
// applies values. Callbacks may kill, restart or move any tween, this one included: a move
// that sees its tween changed under it stops at once.
class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    virtual ~TweenCore() = default;

    // Settings: refused with a log line once the tween has started (or is inside a sequence
    // that has started).
    void setEase(Ease ease, float overshoot, float period);
    void setCustomEase(std::function<float(float)> curve);
    void setDelay(float delay);
    void setLoops(int loops, LoopType type);
    void setAutoKill(bool autoKill) { mAutoKill = autoKill; }
    void setLink(std::function<bool()> isAlive) { mLink = std::move(isAlive); }
    void setTimeScale(float scale) { mTimeScale = scale > 0.0f ? scale : 0.0f; }
    void setOnStart(std::function<void()> f) { mOnStart = std::move(f); }
    void setOnUpdate(std::function<void()> f) { mOnUpdate = std::move(f); }
    void setOnStepComplete(std::function<void()> f) { mOnStepComplete = std::move(f); }
    void setOnComplete(std::function<void()> f) { mOnComplete = std::move(f); }
    void setOnKill(std::function<void()> f) { mOnKill = std::move(f); }
    // Value tweens only: the end value is added to the start value.
    virtual void setRelative(bool relative);
    // Value tweens only: plays from the end value given at creation back to the current value.
    virtual void makeFromEnd(bool relative);

    // Control.
    void kill(bool complete);
    void pause() { mPlaying = false; }
    void play() { mPlaying = true; }
    void complete();
    void restart(bool includeDelay);
    void rewind();
    void goTo(float position, bool andPlay);

    // Called by the manager each frame with the game's delta time.
    void advance(float deltaTime);
    // Moves the timeline to position (clamped to 0..totalDuration). silent: no callbacks.
    void moveTo(float position, bool silent);

    bool isKilled() const { return mKilled; }
    bool isPaused() const { return !mPlaying; }
    bool isPlaying() const { return !mKilled && mPlaying && !mCompleted; }
    bool isComplete() const { return mCompleted; }
    bool hasStarted() const { return mStarted; }
    bool isInSequence() const { return mInSequence; }
    bool isLinkAlive() const { return !mLink || mLink(); }
    float delay() const { return mDelay; }
    float duration() const { return mDuration; }
    int loops() const { return effectiveLoops(); }
    int completedLoops() const { return mCompletedLoops; }
    // Delay plus every loop; infinite for endless loops.
    float totalDuration() const;
    // The position on the timeline, delay included.
    float position() const;
    // Time played after the delay, every loop included.
    float elapsed() const;

    // Marks this tween as a step of a sequence: it is then driven by the sequence alone. A
    // sequence plays endless child loops as one loop.
    void adoptIntoSequence();
    // No more changes of settings (the tween, or the sequence holding it, has started).
    void lockSettings() { mLocked = true; }
    // Whether other is this tween or one of its steps.
    virtual bool contains(const TweenCore* other) const { return other == this; }

protected:
    explicit TweenCore(float duration, Ease ease);

    // Called once when the timeline first passes its delay: take start values.
    virtual void startup() {}
    // Shows loop number loop at time loopTime (0..duration) of that loop.
    virtual void apply(int loop, float loopTime, bool silent) = 0;
    // Called when a new loop begins after loop - 1 ended (restart loops rewind here).
    virtual void beginLoop(int /*loop*/) {}
    // Called once when the tween is killed.
    virtual void onKilled() {}
    // The eased fraction of a loop for time loopTime, direction of yoyo loops included.
    float easedFraction(int loop, float loopTime) const;
    // Whether the settings may still change; logs a line naming what when not.
    bool canChange(std::string_view what) const;
    LoopType loopType() const { return mLoopType; }
    // Changes whenever the tween is moved, restarted or killed: a walk compares it after each call out.
    std::uint32_t serial() const { return mSerial; }

    float mDuration = 0.0f;

private:
    int effectiveLoops() const;
    // Runs a callback; false when it changed this tween's state and the move must stop.
    bool fire(const std::function<void()>& callback, std::uint32_t serial) const;

    Ease mEase;
    float mOvershoot = EaseCurve::kDefaultOvershoot;
    float mPeriod = EaseCurve::kDefaultPeriod;
    std::function<float(float)> mCustomEase;
    float mDelay = 0.0f;
    int mLoops = 1;
    LoopType mLoopType = LoopType::Restart;
    bool mAutoKill = true;
    float mTimeScale = 1.0f;
    std::function<bool()> mLink;
    std::function<void()> mOnStart;
    std::function<void()> mOnUpdate;
    std::function<void()> mOnStepComplete;
    std::function<void()> mOnComplete;
    std::function<void()> mOnKill;

    void advanceBy(float delta, bool silent);
    void moveBackward(float position);
    void finish(bool silent, std::uint32_t serial);

    // The timeline: time spent in the delay, whole loops done, time into the current loop.
    float mDelayElapsed = 0.0f;
    int mCompletedLoops = 0;
    float mLoopTime = 0.0f;
    bool mPlaying = true;
    bool mKilled = false;
    bool mStarted = false;
    bool mCompleted = false;
    bool mInSequence = false;
    bool mLocked = false;
    // Bumped by every change of position or state that a running move must notice.
    std::uint32_t mSerial = 0;
};

// One line on the error stream, prefixed "Tween: ".
void tweenError(std::string_view message);

}  // namespace engine::detail
