/*
 * Drives one timeline through three pieces of state: time spent in the delay, whole loops done and
 * time into the current loop. Forward moves from advance and moveTo go through advanceBy, which
 * consumes the delay, starts the tween once, walks the loops and ends in finish. Backward moves go
 * through moveBackward, which computes the state directly and shows it silently. Moves and kills
 * bump mSerial, so a walk that called out to user code can tell that its state is stale and must
 * return without touching it.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>
#include <string>

namespace engine::detail {

namespace {

// A frame that passes more loops than this plays only the last ones of them.
constexpr int kMaxLoopsPerMove = 256;

}  // namespace

void tweenError(std::string_view message) {
    std::cerr << "Tween: " << message << '\n';
}

TweenCore::TweenCore(float duration, Ease ease)
    : mDuration(std::isfinite(duration) && duration > 0.0f ? duration : 0.0f), mEase(ease) {}

bool TweenCore::canChange(std::string_view what) const {
    if (mLocked || mKilled) {
        tweenError(std::string(what) + " ignored: the tween has already started or was killed");
        return false;
    }
    return true;
}

void TweenCore::setEase(Ease ease, float overshoot, float period) {
    if (!canChange("setEase")) {
        return;
    }
    mEase = ease;
    mOvershoot = overshoot;
    mPeriod = period;
    // easedFraction prefers a custom curve, so a stale one would hide the ease just set.
    mCustomEase = nullptr;
}

void TweenCore::setCustomEase(std::function<float(float)> curve) {
    if (!canChange("setEase")) {
        return;
    }
    mCustomEase = std::move(curve);
}

void TweenCore::setRelative(bool /*relative*/) {
    tweenError("setRelative ignored: a sequence has no value of its own");
}

void TweenCore::makeFromEnd(bool /*relative*/) {
    tweenError("from ignored: a sequence has no value of its own");
}

void TweenCore::setDelay(float delay) {
    if (!canChange("setDelay")) {
        return;
    }
    mDelay = std::isfinite(delay) && delay > 0.0f ? delay : 0.0f;
}

void TweenCore::setLoops(int loops, LoopType type) {
    if (!canChange("setLoops")) {
        return;
    }
    // Any negative count is stored as -1; 0 is kept and read as 1 by effectiveLoops.
    mLoops = loops < 0 ? -1 : loops;
    mLoopType = type;
}

int TweenCore::effectiveLoops() const {
    if (mLoops == 0) {
        return 1;
    }
    // Endless loops of nothing would never end a frame; inside a sequence they would never end it.
    if (mLoops < 0 && (mDuration <= 0.0f || mInSequence)) {
        return 1;
    }
    return mLoops;
}

// Delay 1, duration 2 and 3 loops give 1 + 2 * 3 = 7.
float TweenCore::totalDuration() const {
    const int loops = effectiveLoops();
    if (loops < 0) {
        return std::numeric_limits<float>::infinity();
    }
    return mDelay + mDuration * static_cast<float>(loops);
}

float TweenCore::position() const {
    // A completed tween reports exactly the total, so moveTo sees any smaller position as a
    // backward move.
    if (mCompleted) {
        return totalDuration();
    }
    return mDelayElapsed + static_cast<float>(mCompletedLoops) * mDuration + mLoopTime;
}

float TweenCore::elapsed() const {
    return position() - mDelayElapsed;
}

void TweenCore::adoptIntoSequence() {
    mInSequence = true;
    // A child must survive its own end, because a later loop of the sequence may play it again.
    mAutoKill = false;
    ++mSerial;
}

// A zero-length loop counts as fully played. Odd yoyo loops are mirrored before easing: with
// duration 2, time 0.5 of loop 1 gives 0.25, then 0.75. Custom curves are not called at or beyond
// the ends, which are pinned to 0 and 1.
float TweenCore::easedFraction(int loop, float loopTime) const {
    float t = mDuration > 0.0f ? loopTime / mDuration : 1.0f;
    if (mLoopType == LoopType::Yoyo && loop % 2 == 1) {
        t = 1.0f - t;
    }
    if (mCustomEase) {
        if (t <= 0.0f) {
            return 0.0f;
        }
        if (t >= 1.0f) {
            return 1.0f;
        }
        return mCustomEase(t);
    }
    return EaseCurve::evaluate(mEase, t, mOvershoot, mPeriod);
}

bool TweenCore::fire(const std::function<void()>& callback, std::uint32_t serial) const {
    if (callback) {
        // The callback may destroy the last owner of this tween: keep it alive meanwhile.
        auto keepAlive = shared_from_this();
        callback();
    }
    // Pausing or changing settings leaves the serial alone, so the move goes on after such a
    // callback.
    return !mKilled && mSerial == serial;
}

void TweenCore::advance(float deltaTime) {
    // The negated comparison also rejects NaN, which would otherwise poison the timeline.
    if (!isPlaying() || !(deltaTime > 0.0f) || !std::isfinite(deltaTime)) {
        return;
    }
    advanceBy(deltaTime * mTimeScale, false);
}

void TweenCore::moveTo(float position, bool silent) {
    if (mKilled) {
        return;
    }
    // Written so that NaN becomes 0 as well.
    if (!(position > 0.0f)) {
        position = 0.0f;
    }
    const float total = totalDuration();
    if (position >= total) {
        // Reaching the end must end the tween, whatever rounding the subtraction below does.
        advanceBy(std::numeric_limits<float>::infinity(), silent);
        return;
    }
    const float current = this->position();
    if (position < current) {
        moveBackward(position);
    } else if (position > current) {
        // No move is needed when the positions are equal, except to start a tween that stands at
        // the end of its delay: goTo(0) without a delay must still read and show the start value.
        advanceBy(position - current, silent);
    } else if (!mStarted && position >= mDelay) {
        advanceBy(0.0f, silent);
    }
}

void TweenCore::advanceBy(float delta, bool silent) {
    if (mKilled || mCompleted) {
        return;
    }
    // Taking a new serial makes an outer move of the same tween stop when a callback inside it
    // moves the tween again.
    const std::uint32_t serial = ++mSerial;
    if (mDelayElapsed < mDelay) {
        const float need = mDelay - mDelayElapsed;
        if (delta < need) {
            mDelayElapsed += delta;
            return;
        }
        // Time beyond the delay flows into the first loop: with 0.1 of delay left, a delta of 0.3
        // plays 0.2.
        delta -= need;
        mDelayElapsed = mDelay;
    }
    if (!mStarted) {
        mStarted = true;
        // Locked before startup and onStart run, so neither can change the settings the walk
        // relies on.
        mLocked = true;
        startup();
        if (!silent && !fire(mOnStart, serial)) {
            return;
        }
    }
    const int loops = effectiveLoops();
    float remaining = delta;
    while (true) {
        const bool lastLoop = loops >= 0 && mCompletedLoops + 1 >= loops;
        const float left = mDuration - mLoopTime;
        // An infinite remaining never takes this branch, so the walk runs to the last loop. With
        // zero duration, left is 0 and a loop ends at once.
        if (remaining < left) {
            mLoopTime += remaining;
            apply(mCompletedLoops, mLoopTime, silent);
            if (mSerial != serial || mKilled) {
                return;
            }
            break;
        }
        // This loop ends within the move: show its end, then go on into the next.
        remaining -= left;
        mLoopTime = mDuration;
        apply(mCompletedLoops, mDuration, silent);
        if (mSerial != serial || mKilled) {
            return;
        }
        if (lastLoop) {
            finish(silent, serial);
            return;
        }
        // Counted before onStepComplete, so the callback sees the finished loop included and a
        // position at the start of the next.
        ++mCompletedLoops;
        mLoopTime = 0.0f;
        if (!silent && !fire(mOnStepComplete, serial)) {
            return;
        }
        // Skip loops a huge frame would pass in vain; the skipped ones change nothing visible.
        if (mDuration > 0.0f) {
            const double passable = std::isfinite(remaining) ? std::floor(remaining / mDuration) : 1e18;
            double limit = passable;
            if (loops >= 0) {
                // A jump to the end has infinite time left, so the loops still to play set the
                // limit: after 1 of 1000 loops it is 999, the skip is 743, and loops 744 to 999
                // are played.
                limit = std::min(limit, static_cast<double>(loops - mCompletedLoops));
            }
            if (limit > kMaxLoopsPerMove) {
                const double skip = limit - kMaxLoopsPerMove;
                // Capped so the conversion to int stays in range.
                mCompletedLoops += static_cast<int>(std::min(skip, 1e9));
                if (std::isfinite(remaining)) {
                    remaining -= static_cast<float>(skip) * mDuration;
                    if (remaining < 0.0f) {
                        remaining = 0.0f;
                    }
                }
            }
        }
        beginLoop(mCompletedLoops);
        if (mSerial != serial || mKilled) {
            return;
        }
    }
    if (!silent) {
        // Fires once per move, however many loops were passed; finish does the same for a move
        // that reaches the end.
        fire(mOnUpdate, serial);
    }
}

// The state is final before any callback runs, so onComplete sees a completed tween and can
// restart it. The order is onUpdate, onStepComplete, onComplete, then the auto-kill.
void TweenCore::finish(bool silent, std::uint32_t serial) {
    mCompletedLoops = effectiveLoops();
    mLoopTime = 0.0f;
    mCompleted = true;
    if (silent) {
        return;
    }
    if (!fire(mOnUpdate, serial) || !fire(mOnStepComplete, serial)) {
        return;
    }
    // onComplete may restart the tween: only a tween still complete afterwards is killed.
    if (!fire(mOnComplete, serial)) {
        return;
    }
    // setAutoKill still works after adoption, so the sequence flag is checked too.
    if (mAutoKill && !mInSequence) {
        kill(false);
    }
}

// Leaves mStarted set, so replaying neither runs startup nor fires onStart again.
void TweenCore::moveBackward(float position) {
    ++mSerial;
    mCompleted = false;
    if (!mStarted) {
        // Nothing shown yet: only the delay can be moved back in.
        mDelayElapsed = std::min(position, mDelay);
        mCompletedLoops = 0;
        mLoopTime = 0.0f;
        return;
    }
    if (position < mDelay) {
        mDelayElapsed = position;
        mCompletedLoops = 0;
        mLoopTime = 0.0f;
        apply(0, 0.0f, true);
        return;
    }
    mDelayElapsed = mDelay;
    const float loopPos = position - mDelay;
    int loop = 0;
    if (mDuration > 0.0f) {
        // With delay 1 and duration 2, position 6 gives loopPos 5, hence loop 2 at time 1.
        // Rounding may reach one loop too many, so the index is clamped to the last loop.
        const double whole = std::floor(static_cast<double>(loopPos) / mDuration);
        loop = static_cast<int>(std::min(whole, 1e9));
        const int loops = effectiveLoops();
        if (loops >= 0 && loop > loops - 1) {
            loop = loops - 1;
        }
    }
    mCompletedLoops = loop;
    mLoopTime = std::min(loopPos - static_cast<float>(loop) * mDuration, mDuration);
    if (mLoopTime < 0.0f) {
        mLoopTime = 0.0f;
    }
    apply(mCompletedLoops, mLoopTime, true);
}

void TweenCore::kill(bool complete) {
    if (mKilled) {
        return;
    }
    if (complete) {
        this->complete();
        // Completing may already have killed the tween through auto-kill or a callback; going on
        // would call onKill twice.
        if (mKilled) {
            return;
        }
    }
    // Marked before the callbacks, so a kill from inside onKill returns at once.
    mKilled = true;
    ++mSerial;
    auto keepAlive = shared_from_this();
    onKilled();
    if (mOnKill) {
        mOnKill();
    }
}

void TweenCore::complete() {
    if (mKilled || mCompleted) {
        return;
    }
    if (effectiveLoops() < 0) {
        // Endless: the current loop becomes the last one.
        mLoops = mCompletedLoops + 1;
    }
    moveTo(totalDuration(), false);
}

void TweenCore::restart(bool includeDelay) {
    if (mKilled) {
        return;
    }
    // Starting at mDelay counts the delay as already spent, even for a tween that has not started.
    moveBackward(includeDelay ? 0.0f : mDelay);
    mPlaying = true;
}

void TweenCore::rewind() {
    if (mKilled) {
        return;
    }
    moveBackward(0.0f);
    mPlaying = false;
}

void TweenCore::goTo(float position, bool andPlay) {
    if (mKilled) {
        return;
    }
    // Set before the move, so a callback fired on the way that pauses or plays the tween has the
    // last word.
    mPlaying = andPlay;
    moveTo(position, false);
}

}  // namespace engine::detail
