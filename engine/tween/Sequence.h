#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class TweenManager;

// A handle on a sequence: tweens, intervals and callbacks laid out on one timeline that plays,
// loops and is killed as one tween. Steps are added before the sequence first updates; a step
// then belongs to the sequence and is driven by it alone. Sequences ease Linear by default.
//
//   Sequence blink = Sequence::create();
//   blink.append(fadeTo(0.75f, 0.25f)).append(fadeTo(0.25f, 0.25f)).setLoops(6);
class Sequence : public TweenHandle<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(std::weak_ptr<detail::TweenCore> core) : TweenHandle(std::move(core)) {}

    // An empty, playing sequence, through manager or the current one when null.
    static Sequence create(TweenManager* manager = nullptr);

    // At the end of the sequence.
    Sequence& append(const Tween& tween);
    Sequence& append(const Sequence& sequence);
    // At the start of the step added last, running alongside it.
    Sequence& join(const Tween& tween);
    Sequence& join(const Sequence& sequence);
    // At atTime seconds, alongside whatever is there.
    Sequence& insert(float atTime, const Tween& tween);
    Sequence& insert(float atTime, const Sequence& sequence);
    // At the start, moving everything else later.
    Sequence& prepend(const Tween& tween);
    Sequence& prepend(const Sequence& sequence);
    Sequence& appendInterval(float seconds);
    Sequence& prependInterval(float seconds);
    Sequence& appendCallback(std::function<void()> callback);
    Sequence& insertCallback(float atTime, std::function<void()> callback);
    Sequence& prependCallback(std::function<void()> callback);

    // The sequence as a plain tween handle.
    operator Tween() const { return Tween(mCore); }  // NOLINT(google-explicit-constructor)

private:
    template <class F>
    Sequence& withSequence(F&& f);
};

}  // namespace engine
