#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine::detail {

// A timeline of steps: tweens placed at times, and callbacks at times. One loop of the sequence
// lasts until its last step ends (intervals count as steps without content). Playing forward
// moves the steps in order of their start times and calls each callback the move passes;
// playing backward (yoyo loops) does it in reverse. A restart loop rewinds the steps to their
// start values without calling anything. Incremental loops play as restart loops.
class SequenceCore final : public TweenCore {
public:
    SequenceCore() : TweenCore(0.0f, Ease::Linear) {}

    // Each returns false, with a log line, when refused: the sequence has started, or the tween
    // is empty, killed, started, already a step somewhere or would contain the sequence itself.
    bool append(const std::shared_ptr<TweenCore>& tween);
    bool join(const std::shared_ptr<TweenCore>& tween);
    bool insert(float atTime, const std::shared_ptr<TweenCore>& tween);
    bool prepend(const std::shared_ptr<TweenCore>& tween);
    bool appendInterval(float interval);
    bool prependInterval(float interval);
    bool appendCallback(std::function<void()> callback);
    bool insertCallback(float atTime, std::function<void()> callback);
    bool prependCallback(std::function<void()> callback);

    bool contains(const TweenCore* other) const override;
    std::size_t stepCount() const { return mSteps.size(); }

protected:
    void startup() override;
    void apply(int loop, float loopTime, bool silent) override;
    void beginLoop(int loop) override;
    void onKilled() override;

private:
    struct Step {
        float start = 0.0f;
        std::shared_ptr<TweenCore> tween;  // null for a callback
        std::function<void()> callback;
        std::size_t order = 0;  // insertion order, to keep equal start times stable
    };

    bool canAdd(const std::shared_ptr<TweenCore>& tween, const char* what);
    void addStep(Step step);
    void shiftAll(float by);
    // Moves the sequence's own time to time, driving the steps between.
    void moveInternal(float time, bool silent);

    std::vector<Step> mSteps;
    std::size_t mNextOrder = 0;
    float mLastStart = 0.0f;
    float mTime = 0.0f;
    // The next forward move starts a fresh pass: callbacks at its very start are due too.
    bool mFreshPass = true;
};

}  // namespace engine::detail
