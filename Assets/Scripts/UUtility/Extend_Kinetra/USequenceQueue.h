#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "engine/tween/Sequence.h"

namespace Assets::Scripts::UUtility::Extend_Kinetra {

// Steps played strictly one after another, in the order they were queued. Each step is a sequence
// of its own, made paused and holding one callback or one tween; the head of the queue is the one
// playing, and its completion (CheckNext) plays the next. Time the head's last frame ran past its end
// flows into the next step, so steps follow each other without losing frames.
//
// Not copyable: the steps' handlers refer to this queue. Destroying the queue stops its steps.
class USequenceQueue {
public:
    USequenceQueue();
    USequenceQueue(const USequenceQueue&) = delete;
    USequenceQueue& operator=(const USequenceQueue&) = delete;
    ~USequenceQueue();

    // Queues a step that calls callback.
    void AppendCallback(std::function<void()> callback);
    // Queues a step that plays tween (made by the caller and not started yet).
    void Append(const engine::Tween& tween);
    // Whether the queue holds any step.
    bool IsRunning() const;
    // Stops every queued sequence where it stands, without completing it, and empties the queue.
    void Destroy();
    // Completion handler of every step: removes the finished head and plays the new one.
    void CheckNext();

    // First in, first out; the head is the one playing.
    std::deque<engine::Sequence> mSequenceQueue;

private:
    void enqueue(engine::Sequence sequence);
    // Seconds the head had played before the advance that is running now.
    void noteProgress();

    float mHeadPlayed = 0.0f;
    // Set while CheckNext moves a new head forward by the time carried over: that move's length.
    bool mIsCarrying = false;
    float mCarry = 0.0f;
    // Set by a CheckNext that ran inside the carrying move of an outer one.
    bool mIsNestedDone = false;
    float mNestedCarry = 0.0f;
    // Expires with the queue: a step's callback may end the queue's owner.
    std::shared_ptr<int> mLife = std::make_shared<int>(0);
};

}  // namespace Assets::Scripts::UUtility::Extend_Kinetra
