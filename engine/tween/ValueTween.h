#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenTraits.h"

namespace engine::detail {

// A tween of one value of type T, read and written through a getter and a setter. The start
// value is read when the tween first passes its delay (a from-tween sets it at once instead).
// Nothing is read or written while the tween's link reports its target gone.
template <class T>
class ValueTween final : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTween(Getter getter, Setter setter, const T& end, float duration, Ease ease)
        : TweenCore(duration, ease),
          mGetter(std::move(getter)),
          mSetter(std::move(setter)),
          mEndSetting(end) {}

    void setRelative(bool relative) override {
        if (canChange("setRelative")) {
            mRelative = relative;
        }
    }

    void makeFromEnd(bool relative) override { makeFrom(std::nullopt, relative); }

    // Turns this into a tween from fromValue (the end value given at creation when absent) to
    // the current value, showing the from value at once.
    void makeFrom(std::optional<T> fromValue, bool relative) {
        if (!canChange("from") || !mGetter || !mSetter || !isLinkAlive()) {
            return;
        }
        const T current = mGetter();
        const T base = fromValue ? *fromValue : mEndSetting;
        mStart = relative ? TweenTraits<T>::add(current, base) : base;
        mEnd = current;
        mValuesTaken = true;
        mSetter(mStart);
    }

    const T& startValue() const { return mStart; }
    const T& endValue() const { return mEnd; }

protected:
    void startup() override {
        if (mValuesTaken || !mGetter || !isLinkAlive()) {
            return;
        }
        mStart = mGetter();
        mEnd = mRelative ? TweenTraits<T>::add(mStart, mEndSetting) : mEndSetting;
        mValuesTaken = true;
    }

    void apply(int loop, float loopTime, bool /*silent*/) override {
        if (!mSetter || !isLinkAlive()) {
            return;
        }
        if (!mValuesTaken) {
            startup();
            if (!mValuesTaken) {
                return;
            }
        }
        const float f = easedFraction(loop, loopTime);
        if (loopType() == LoopType::Incremental && loop > 0) {
            const T offset = TweenTraits<T>::repeat(TweenTraits<T>::diff(mStart, mEnd), loop);
            mSetter(TweenTraits<T>::lerp(TweenTraits<T>::add(mStart, offset),
                                         TweenTraits<T>::add(mEnd, offset), f));
            return;
        }
        mSetter(TweenTraits<T>::lerp(mStart, mEnd, f));
    }

private:
    Getter mGetter;
    Setter mSetter;
    T mEndSetting;
    T mStart{};
    T mEnd{};
    bool mRelative = false;
    bool mValuesTaken = false;
};

}  // namespace engine::detail
