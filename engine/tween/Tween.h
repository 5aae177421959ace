#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/tween/TweenHandle.h"
#include "engine/tween/ValueTween.h"

namespace engine {

class TweenManager;

namespace detail {

template <class Getter>
using TweenValueOf = std::decay_t<std::invoke_result_t<Getter&>>;

// Hands a new tween to manager, or to the current manager when manager is null. False, with a
// log line, when there is no manager: the tween then never plays.
bool registerTween(TweenManager* manager, const std::shared_ptr<TweenCore>& core);

}  // namespace detail

// A handle on a tween: a value moved from its current value to an end value over a duration,
// read through getter and written through setter. Created playing; the start value is read at
// its first update after the delay.
//
//   Tween::to([this] { return mAlpha; }, [this](float a) { mAlpha = a; }, 0.0f, 1.5f)
//       .setEase(Ease::InOutSine)
//       .onComplete([this] { hide(); });
class Tween : public TweenHandle<Tween> {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<detail::TweenCore> core) : TweenHandle(std::move(core)) {}

    // Through manager, or the current one when null.
    template <class Getter, class Setter>
    static Tween to(Getter getter, Setter setter, const detail::TweenValueOf<Getter>& end, float duration,
                    TweenManager* manager = nullptr) {
        using T = detail::TweenValueOf<Getter>;
        auto core = std::make_shared<detail::ValueTween<T>>(std::function<T()>(std::move(getter)),
                                                            std::function<void(const T&)>(std::move(setter)),
                                                            end, duration, kDefaultTweenEase);
        if (!detail::registerTween(manager, core)) {
            return {};
        }
        return Tween(core);
    }

    // The end value given is added to the start value.
    Tween& setRelative(bool relative = true) {
        return with([&](detail::TweenCore& c) { c.setRelative(relative); });
    }
    // Plays backward: shows the end value given at creation at once (added to the current value
    // when relative) and tweens to the current value.
    Tween& from(bool relative = false) {
        return with([&](detail::TweenCore& c) { c.makeFromEnd(relative); });
    }
    // Shows fromValue at once (added to the current value when relative) and tweens to the
    // current value. fromValue must have the tween's value type.
    template <class T>
    Tween& from(const T& fromValue, bool relative = false) {
        return with([&](detail::TweenCore& c) {
            if (auto* typed = dynamic_cast<detail::ValueTween<T>*>(&c)) {
                typed->makeFrom(fromValue, relative);
            } else {
                detail::tweenError("from ignored: the value is not of the tween's type");
            }
        });
    }
};

}  // namespace engine
