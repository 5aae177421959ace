#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenCore.h"

namespace engine {

// What Tween and Sequence handles share: settings that chain, control and state. A handle only
// observes its tween: once the tween is killed (or its manager is gone) every call does nothing
// and the queries report an inactive tween. Handles are cheap to copy.
template <class Self>
class TweenHandle {
public:
    Self& setEase(Ease ease, float overshoot = EaseCurve::kDefaultOvershoot,
                  float period = EaseCurve::kDefaultPeriod) {
        return with([&](detail::TweenCore& c) { c.setEase(ease, overshoot, period); });
    }
    // A curve of our own: normalised time in, eased fraction out (0 and 1 at the ends are kept).
    Self& setEase(std::function<float(float)> curve) {
        return with([&](detail::TweenCore& c) { c.setCustomEase(std::move(curve)); });
    }
    Self& setDelay(float seconds) {
        return with([&](detail::TweenCore& c) { c.setDelay(seconds); });
    }
    // loops: -1 for endless; 0 counts as 1.
    Self& setLoops(int loops, LoopType type = LoopType::Restart) {
        return with([&](detail::TweenCore& c) { c.setLoops(loops, type); });
    }
    // A tween that is not auto-killed stays after completing (for restart); the default kills it.
    Self& setAutoKill(bool autoKill = true) {
        return with([&](detail::TweenCore& c) { c.setAutoKill(autoKill); });
    }
    // Binds the tween to a target: once isAlive reports false the tween is killed, without
    // completing, before its next update, and never touches its value again.
    Self& setLink(std::function<bool()> isAlive) {
        return with([&](detail::TweenCore& c) { c.setLink(std::move(isAlive)); });
    }
    // Binds the tween to an engine object (a node or a component): it dies with it, from the
    // moment its destruction is asked for.
    Self& setLink(Object& target) {
        return setLink([ref = Ref<Object>(target)] { return ref && !ref->isDestroyRequested(); });
    }
    Self& setTimeScale(float scale) {
        return with([&](detail::TweenCore& c) { c.setTimeScale(scale); });
    }
    Self& onStart(std::function<void()> f) {
        return with([&](detail::TweenCore& c) { c.setOnStart(std::move(f)); });
    }
    Self& onUpdate(std::function<void()> f) {
        return with([&](detail::TweenCore& c) { c.setOnUpdate(std::move(f)); });
    }
    // After each loop, the last one included.
    Self& onStepComplete(std::function<void()> f) {
        return with([&](detail::TweenCore& c) { c.setOnStepComplete(std::move(f)); });
    }
    Self& onComplete(std::function<void()> f) {
        return with([&](detail::TweenCore& c) { c.setOnComplete(std::move(f)); });
    }
    Self& onKill(std::function<void()> f) {
        return with([&](detail::TweenCore& c) { c.setOnKill(std::move(f)); });
    }

    // complete = true first jumps to the end (end values, callbacks), then kills.
    void kill(bool complete = false) const {
        if (auto c = lock()) {
            c->kill(complete);
        }
    }
    void pause() const {
        if (auto c = lock()) {
            c->pause();
        }
    }
    void play() const {
        if (auto c = lock()) {
            c->play();
        }
    }
    void togglePause() const {
        if (auto c = lock()) {
            c->isPaused() ? c->play() : c->pause();
        }
    }
    // Jumps to the end: end values shown, callbacks of everything passed called. An endless
    // tween ends its current loop.
    void complete() const {
        if (auto c = lock()) {
            c->complete();
        }
    }
    // Back to the start values and playing; the start values read before are kept.
    void restart(bool includeDelay = true) const {
        if (auto c = lock()) {
            c->restart(includeDelay);
        }
    }
    // Back to the start values, paused.
    void rewind() const {
        if (auto c = lock()) {
            c->rewind();
        }
    }
    // Moves to position (seconds, delay included). Forward it plays what it passes, like a long
    // frame; backward it only shows values. Then plays or pauses.
    void goTo(float position, bool andPlay = false) const {
        if (auto c = lock()) {
            c->goTo(position, andPlay);
        }
    }

    // Not killed (a completed tween that is not auto-killed is still active).
    bool isActive() const {
        auto c = lock();
        return c && !c->isKilled();
    }
    bool isPlaying() const {
        auto c = lock();
        return c && c->isPlaying();
    }
    bool isComplete() const {
        auto c = lock();
        return c && c->isComplete();
    }
    float delay() const {
        auto c = lock();
        return c ? c->delay() : 0.0f;
    }
    // One loop, or every loop (infinite for endless ones); the delay is not included.
    float duration(bool includeLoops = true) const {
        auto c = lock();
        if (!c) {
            return 0.0f;
        }
        return includeLoops ? c->totalDuration() - c->delay() : c->duration();
    }
    // Time played after the delay.
    float elapsed() const {
        auto c = lock();
        return c ? c->elapsed() : 0.0f;
    }
    int loops() const {
        auto c = lock();
        return c ? c->loops() : 0;
    }
    int completedLoops() const {
        auto c = lock();
        return c ? c->completedLoops() : 0;
    }

    explicit operator bool() const { return isActive(); }
    // Whether both handles observe the same tween (two empty handles are the same too).
    template <class Other>
    bool sameAs(const TweenHandle<Other>& other) const {
        return !mCore.owner_before(other.core()) && !other.core().owner_before(mCore);
    }

    // The observed tween, for engine code that drives tweens.
    const std::weak_ptr<detail::TweenCore>& core() const { return mCore; }

protected:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<detail::TweenCore> core) : mCore(std::move(core)) {}

    std::shared_ptr<detail::TweenCore> lock() const { return mCore.lock(); }

    template <class F>
    Self& with(F&& f) {
        if (auto c = lock(); c && !c->isKilled()) {
            f(*c);
        }
        return static_cast<Self&>(*this);
    }

    std::weak_ptr<detail::TweenCore> mCore;
};

}  // namespace engine
