#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

// Value animations of the alpha of anything with a colour (sprite renderers, interface graphics):
// fades and blinks. Each animation dies with its target and leaves the other channels alone.
class AlphaTweenUtil {
public:
    AlphaTweenUtil() = delete;

    // The alpha at once (nothing without a target).
    template <class T>
    static void setAlpha(T* pTarget, float pAlpha) {
        if (pTarget != nullptr) {
            engine::Color color = pTarget->color();
            color.a = pAlpha;
            pTarget->setColor(color);
        }
    }

    // The alpha to `end` over `seconds`.
    template <class T>
    static engine::Tween fadeTo(engine::Ref<T> pTarget, float pEnd, float pSeconds) {
        auto getter = [pTarget] {
            const T* target = pTarget.get();
            return target != nullptr ? target->color().a : 0.0f;
        };
        auto setter = [pTarget](float pAlpha) { setAlpha(pTarget.get(), pAlpha); };
        engine::Tween tween = engine::Tween::to(getter, setter, pEnd, pSeconds);
        if (T* target = pTarget.get()) {
            tween.setLink(*target);
        }
        return tween;
    }

    // A blink: to `first` over `firstSeconds`, then to `second` over `secondSeconds`, the pair
    // played `pairs` times.
    template <class T>
    static engine::Sequence blink(engine::Ref<T> pTarget, float pFirst, float pFirstSeconds, float pSecond,
                                  float pSecondSeconds, int pPairs) {
        engine::Sequence sequence = engine::Sequence::create();
        sequence.append(fadeTo(pTarget, pFirst, pFirstSeconds))
            .append(fadeTo(pTarget, pSecond, pSecondSeconds))
            .setLoops(pPairs);
        if (T* target = pTarget.get()) {
            sequence.setLink(*target);
        }
        return sequence;
    }
};
