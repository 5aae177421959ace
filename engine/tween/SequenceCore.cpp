/*
 * Keeps a timeline of steps, each a tween or a callback with a start time, and plays it by moving
 * one time position along it. The editing methods check the request, then addStep() files the step
 * by start time and lengthens the sequence where needed. In playback, apply() turns loop time into
 * a position and moveInternal() walks the steps between the old position and the new one. That
 * walk relies on the steps staying sorted.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine::detail {

namespace {

// NaN would break the ordering by start time, and an infinite time would make the duration
// infinite.
bool validTime(float t) {
    return std::isfinite(t) && t >= 0.0f;
}

}  // namespace

bool SequenceCore::canAdd(const std::shared_ptr<TweenCore>& tween, const char* what) {
    if (!canChange(what)) {
        return false;
    }
    if (tween == nullptr) {
        tweenError(std::string(what) + " ignored: the tween no longer exists");
        return false;
    }
    if (tween->isKilled() || tween->hasStarted() || tween->isInSequence()) {
        tweenError(std::string(what) +
                   " ignored: the tween was killed, has started or is already in a sequence");
        return false;
    }
    // Catches nesting at any depth: if B already holds A, adding B to A is refused. Such a ring
    // would make the walks through nested steps recurse without end.
    if (tween->contains(this)) {
        tweenError(std::string(what) + " ignored: a sequence cannot contain itself");
        return false;
    }
    return true;
}

void SequenceCore::addStep(Step step) {
    step.order = mNextOrder++;
    if (step.tween) {
        step.tween->adoptIntoSequence();
        mDuration = std::max(mDuration, step.start + step.tween->totalDuration());
    } else {
        mDuration = std::max(mDuration, step.start);
    }
    // upper_bound places a step behind those with the same start, so steps that start together
    // play in the order they were added.
    const auto at = std::upper_bound(mSteps.begin(), mSteps.end(), step.start,
                                     [](float t, const Step& s) { return t < s.start; });
    mSteps.insert(at, std::move(step));
}

void SequenceCore::shiftAll(float by) {
    for (Step& s : mSteps) {
        s.start += by;
    }
    // Moved along with the steps, so that a join() after prependInterval() still lines up with the
    // same step.
    mLastStart += by;
    mDuration += by;
}

bool SequenceCore::append(const std::shared_ptr<TweenCore>& tween) {
    if (!canAdd(tween, "append")) {
        return false;
    }
    // Taken before addStep() raises mDuration; otherwise a later join() would start at the end of
    // this step. After a 2 s tween and a 1 s interval, a 0.5 s tween starts at 3 and the sequence
    // lasts 3.5 s.
    mLastStart = mDuration;
    addStep({mDuration, tween, nullptr, 0});
    return true;
}

bool SequenceCore::join(const std::shared_ptr<TweenCore>& tween) {
    if (!canAdd(tween, "join")) {
        return false;
    }
    // mLastStart stays as it is, so several joins in a row all start together. Callbacks leave it
    // alone too: a join after appendCallback() lines up with the last tween, not with the
    // callback.
    addStep({mLastStart, tween, nullptr, 0});
    return true;
}

bool SequenceCore::insert(float atTime, const std::shared_ptr<TweenCore>& tween) {
    if (!validTime(atTime)) {
        tweenError("insert ignored: the time must be a number of at least 0");
        return false;
    }
    if (!canAdd(tween, "insert")) {
        return false;
    }
    mLastStart = atTime;
    addStep({atTime, tween, nullptr, 0});
    return true;
}

bool SequenceCore::prepend(const std::shared_ptr<TweenCore>& tween) {
    if (!canAdd(tween, "prepend")) {
        return false;
    }
    // The shift comes before the new step is added, so that step itself stays at 0.
    shiftAll(tween->totalDuration());
    mLastStart = 0.0f;
    addStep({0.0f, tween, nullptr, 0});
    return true;
}

bool SequenceCore::appendInterval(float interval) {
    if (!canChange("appendInterval")) {
        return false;
    }
    if (validTime(interval)) {
        // An interval is no step, only extra length: the next append starts after it, and at the
        // end of the sequence it remains as a pause.
        mDuration += interval;
    }
    return true;
}

bool SequenceCore::prependInterval(float interval) {
    if (!canChange("prependInterval")) {
        return false;
    }
    if (validTime(interval)) {
        shiftAll(interval);
    }
    return true;
}

bool SequenceCore::appendCallback(std::function<void()> callback) {
    if (!canChange("appendCallback")) {
        return false;
    }
    addStep({mDuration, nullptr, std::move(callback), 0});
    return true;
}

bool SequenceCore::insertCallback(float atTime, std::function<void()> callback) {
    if (!validTime(atTime)) {
        tweenError("insertCallback ignored: the time must be a number of at least 0");
        return false;
    }
    if (!canChange("insertCallback")) {
        return false;
    }
    addStep({atTime, nullptr, std::move(callback), 0});
    return true;
}

bool SequenceCore::prependCallback(std::function<void()> callback) {
    if (!canChange("prependCallback")) {
        return false;
    }
    addStep({0.0f, nullptr, std::move(callback), 0});
    return true;
}

bool SequenceCore::contains(const TweenCore* other) const {
    if (other == this) {
        return true;
    }
    return std::any_of(mSteps.begin(), mSteps.end(),
                       [other](const Step& s) { return s.tween && s.tween->contains(other); });
}

void SequenceCore::startup() {
    // The start times and mDuration were worked out from the steps' lengths when they were added,
    // and are not computed again.
    for (Step& s : mSteps) {
        if (s.tween) {
            s.tween->lockSettings();
        }
    }
}

void SequenceCore::apply(int loop, float loopTime, bool silent) {
    const bool backward = loopType() == LoopType::Yoyo && loop % 2 == 1;
    // The sequence's own ease maps its time (Linear unless set).
    const float f = easedFraction(loop, loopTime);
    float time = f * mDuration;
    // A forward loop that has used up its time lands exactly on the end, whatever the ease
    // returned, so the last steps finish and callbacks placed at the end are reached.
    if (!backward && loopTime >= mDuration) {
        time = mDuration;
    }
    // Eases such as Back and Elastic leave the range 0 to 1; the clamp keeps the position on the
    // timeline.
    moveInternal(std::clamp(time, 0.0f, mDuration), silent);
}

void SequenceCore::beginLoop(int /*loop*/) {
    // A Yoyo loop goes on from where the last one ended. The other kinds rewind first, silently,
    // so that no callbacks run on the way back.
    if (loopType() != LoopType::Yoyo) {
        moveInternal(0.0f, true);
    }
}

void SequenceCore::moveInternal(float time, bool silent) {
    const float from = mTime;
    // Set before the walk, so a callback that moves this sequence again starts from the new
    // position.
    mTime = time;
    // Steps may kill, restart or move this sequence: hold it while walking, stop when that happens.
    // The steps themselves cannot change once the sequence has started.
    auto keepAlive = shared_from_this();
    const std::uint32_t mark = serial();
    auto interrupted = [this, mark] { return isKilled() || serial() != mark; };
    if (time >= from) {
        const bool fresh = mFreshPass;
        mFreshPass = false;
        for (std::size_t i = 0; i < mSteps.size() && !interrupted(); ++i) {
            const Step& s = mSteps[i];
            if (!s.tween) {
                // The old position is excluded and the new one included, so a callback runs once
                // per crossing: moving from 1 to 1.5 runs one at 1.5 but not one at 1. A callback
                // at 0 would never be due that way, which is why a fresh pass also accepts the
                // starting position.
                const bool due = (from < s.start && s.start <= time) || (fresh && s.start == from);
                if (due && !silent && s.callback) {
                    const auto callback = s.callback;
                    callback();
                }
                continue;
            }
            const float total = s.tween->totalDuration();
            // Skips steps not yet reached and those that ended before this move. A step jumped
            // over as a whole is still driven to its end: from 0 to 5, a step lasting from 1 to 2
            // is moved to min(4, 1) = 1.
            if (s.tween->isKilled() || s.start > time || s.start + total < from) {
                continue;
            }
            s.tween->moveTo(std::min(time - s.start, total), silent);
        }
        return;
    }
    // Backwards the steps are undone last first, so where several drive the same value, the
    // earliest has the final say.
    for (std::size_t i = mSteps.size(); i-- > 0 && !interrupted();) {
        const Step& s = mSteps[i];
        if (!s.tween) {
            if (time <= s.start && s.start < from && !silent && s.callback) {
                const auto callback = s.callback;
                callback();
            }
            continue;
        }
        if (s.tween->isKilled() || s.start > from || s.start + s.tween->totalDuration() < time) {
            continue;
        }
        s.tween->moveTo(std::max(time - s.start, 0.0f), silent);
    }
    if (silent && time == 0.0f) {
        // Only a silent rewind makes the pass fresh. A backward move with callbacks has already
        // run those at 0, and they would otherwise run again when the sequence turns round.
        mFreshPass = true;
    }
}

void SequenceCore::onKilled() {
    // Once added, the steps are driven by this sequence alone, so they end with it.
    for (Step& s : mSteps) {
        if (s.tween) {
            s.tween->kill(false);
        }
    }
}

}  // namespace engine::detail
