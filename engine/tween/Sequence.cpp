/*
 * Turns the chained calls on a Sequence handle into edits of the SequenceCore behind it. The
 * handle holds only a weak reference, so each step method goes through withSequence(), which locks
 * the core, runs the edit and returns the handle for the next call. The checks on a step and on
 * its time are made by the core.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/SequenceCore.h"

namespace engine {

Sequence Sequence::create(TweenManager* manager) {
    auto core = std::make_shared<detail::SequenceCore>();
    if (!detail::registerTween(manager, core)) {
        // A failed registration gives an empty handle; steps added to it are ignored with an
        // error, so a chain on it still runs through.
        return {};
    }
    return Sequence(core);
}

template <class F>
Sequence& Sequence::withSequence(F&& f) {
    auto core = mCore.lock();
    if (!core) {
        detail::tweenError("the sequence no longer exists: step ignored");
        return *this;
    }
    // The locked pointer keeps the core alive during the edit. The cast is unchecked, so a
    // Sequence must only be built over a SequenceCore. The core's true or false is dropped: after
    // a refused step the chain carries on with the next one.
    f(static_cast<detail::SequenceCore&>(*core));
    return *this;
}

Sequence& Sequence::append(const Tween& tween) {
    // If the added tween is gone, lock() yields null, which the core reports and refuses.
    return withSequence([&](detail::SequenceCore& s) { s.append(tween.core().lock()); });
}

Sequence& Sequence::append(const Sequence& sequence) {
    return withSequence([&](detail::SequenceCore& s) { s.append(sequence.core().lock()); });
}

Sequence& Sequence::join(const Tween& tween) {
    return withSequence([&](detail::SequenceCore& s) { s.join(tween.core().lock()); });
}

Sequence& Sequence::join(const Sequence& sequence) {
    return withSequence([&](detail::SequenceCore& s) { s.join(sequence.core().lock()); });
}

Sequence& Sequence::insert(float atTime, const Tween& tween) {
    return withSequence([&](detail::SequenceCore& s) { s.insert(atTime, tween.core().lock()); });
}

Sequence& Sequence::insert(float atTime, const Sequence& sequence) {
    return withSequence([&](detail::SequenceCore& s) { s.insert(atTime, sequence.core().lock()); });
}

Sequence& Sequence::prepend(const Tween& tween) {
    return withSequence([&](detail::SequenceCore& s) { s.prepend(tween.core().lock()); });
}

Sequence& Sequence::prepend(const Sequence& sequence) {
    return withSequence([&](detail::SequenceCore& s) { s.prepend(sequence.core().lock()); });
}

Sequence& Sequence::appendInterval(float seconds) {
    return withSequence([&](detail::SequenceCore& s) { s.appendInterval(seconds); });
}

Sequence& Sequence::prependInterval(float seconds) {
    return withSequence([&](detail::SequenceCore& s) { s.prependInterval(seconds); });
}

Sequence& Sequence::appendCallback(std::function<void()> callback) {
    // The callback is moved only when the edit runs; if the sequence is gone, it is simply
    // dropped.
    return withSequence([&](detail::SequenceCore& s) { s.appendCallback(std::move(callback)); });
}

Sequence& Sequence::insertCallback(float atTime, std::function<void()> callback) {
    return withSequence([&](detail::SequenceCore& s) { s.insertCallback(atTime, std::move(callback)); });
}

Sequence& Sequence::prependCallback(std::function<void()> callback) {
    return withSequence([&](detail::SequenceCore& s) { s.prependCallback(std::move(callback)); });
}

}  // namespace engine
