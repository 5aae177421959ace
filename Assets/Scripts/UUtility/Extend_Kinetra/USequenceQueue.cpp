#include "Assets/Scripts/UUtility/Extend_Kinetra/USequenceQueue.h"

#include <utility>

#include "engine/core/Time.h"

namespace Assets::Scripts::UUtility::Extend_Kinetra {

USequenceQueue::USequenceQueue() = default;

USequenceQueue::~USequenceQueue() {
    Destroy();
}

void USequenceQueue::AppendCallback(std::function<void()> callback) {
    engine::Sequence sequence = engine::Sequence::create();
    if (!sequence) {
        return;  // no tween manager: the engine wrote the error line
    }
    sequence.pause();
    sequence.appendCallback(std::move(callback));
    enqueue(sequence);
}

void USequenceQueue::Append(const engine::Tween& tween) {
    engine::Sequence sequence = engine::Sequence::create();
    if (!sequence) {
        return;
    }
    sequence.pause();
    sequence.append(tween);
    enqueue(sequence);
}

void USequenceQueue::enqueue(engine::Sequence sequence) {
    mSequenceQueue.push_back(sequence);
    if (mSequenceQueue.size() == 1) {
        mHeadPlayed = 0.0f;
        sequence.play();
    }
    const std::weak_ptr<int> life = mLife;
    sequence.onUpdate([this, life] {
        if (!life.expired()) {
            noteProgress();
        }
    });
    sequence.onComplete([this, life] {
        if (!life.expired()) {
            CheckNext();
        }
    });
}

bool USequenceQueue::IsRunning() const {
    return !mSequenceQueue.empty();
}

void USequenceQueue::Destroy() {
    std::deque<engine::Sequence> steps;
    steps.swap(mSequenceQueue);
    mHeadPlayed = 0.0f;
    for (const engine::Sequence& step : steps) {
        step.kill(false);
    }
}

void USequenceQueue::noteProgress() {
    // Only the head plays; its last update (at completion) is left out.
    if (!mSequenceQueue.empty() && !mSequenceQueue.front().isComplete()) {
        mHeadPlayed = mSequenceQueue.front().elapsed();
    }
}

void USequenceQueue::CheckNext() {
    if (mSequenceQueue.empty()) {
        return;
    }
    // The head just finished within a move of this length: the tween manager's frame, or the time
    // an outer CheckNext carried over.
    const float move = mIsCarrying ? mCarry : engine::Time::deltaTime();
    float carry = mHeadPlayed + move - mSequenceQueue.front().duration();
    if (!(carry > 0.0f)) {
        carry = 0.0f;
    }
    mSequenceQueue.pop_front();
    mHeadPlayed = 0.0f;
    if (mIsCarrying) {
        // The outer CheckNext goes on with the next step: no recursion however many steps end now.
        mIsNestedDone = true;
        mNestedCarry = carry;
        return;
    }
    const std::weak_ptr<int> life = mLife;
    while (!mSequenceQueue.empty()) {
        const engine::Sequence head = mSequenceQueue.front();
        mHeadPlayed = 0.0f;
        mIsCarrying = true;
        mCarry = carry;
        mIsNestedDone = false;
        // Plays the new head and moves it by the time carried over; a step that ends within it
        // completes at once.
        head.goTo(carry, true);
        if (life.expired()) {
            return;
        }
        mIsCarrying = false;
        if (!mIsNestedDone) {
            break;
        }
        carry = mNestedCarry;
    }
}

}  // namespace Assets::Scripts::UUtility::Extend_Kinetra
