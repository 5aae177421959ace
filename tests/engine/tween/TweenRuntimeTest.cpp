/*
 * Checks that a Runtime advances tweens with its own scaled frame time and that a tween linked to
 * a scene node ends with that node, without anyone calling update.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneNode.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace {

using engine::Ease;
using engine::Runtime;
using engine::RuntimeOptions;
using engine::SceneNode;
using engine::Tween;

RuntimeOptions tenthSecondFrames() {
    RuntimeOptions options;
    options.frameTime = 0.1;
    return options;
}

TEST(TweenRuntime, TweensRunOnTheRuntimesGameTime) {
    Runtime runtime(tenthSecondFrames());
    float value = 0;
    Tween::to([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f).setEase(Ease::Linear);
    // Five frames of 0.1 s are half of the duration.
    runtime.step(5);
    EXPECT_NEAR(value, 5.0f, 1e-4f);
    engine::Time::setTimeScale(0.5f);
    // At half speed two frames add 0.1 s, which moves the value from 5 to 6.
    runtime.step(2);
    EXPECT_NEAR(value, 6.0f, 1e-4f);
    engine::Time::setTimeScale(0.0f);
    runtime.step(10);
    EXPECT_NEAR(value, 6.0f, 1e-4f);
    engine::Time::setTimeScale(1.0f);
    // Ten frames are more than the 0.4 s still needed.
    runtime.step(10);
    EXPECT_FLOAT_EQ(value, 10.0f);
}

TEST(TweenRuntime, ATweenLinkedToANodeDiesWithIt) {
    Runtime runtime(tenthSecondFrames());
    SceneNode* node = SceneNode::create("Target");
    float value = 0;
    bool completed = false;
    auto tween = Tween::to([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
                     .setEase(Ease::Linear)
                     .setLink(*node)
                     .onComplete([&] { completed = true; });
    runtime.step(3);
    const float before = value;
    EXPECT_GT(before, 0.0f);
    engine::Object::destroy(node);
    // Ten more frames would have finished the tween, so an unchanged value means that it stopped
    // with the node.
    runtime.step(10);
    EXPECT_FLOAT_EQ(value, before);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(tween.isActive());
}

}  // namespace
