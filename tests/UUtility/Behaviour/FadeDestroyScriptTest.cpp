/*
 * Checks two components that remove their scene object after a delay, one of them fading a child
 * sprite first. The fixture's runtime is stepped frame by frame, and an engine::Ref to the node
 * shows when the object has gone. Delays and fades follow game time, so the tests change the time
 * scale and count the frames until the object disappears.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Assets/Scripts/UUtility/Behaviour/DestroyScript.h"
#include "Assets/Scripts/UUtility/Behaviour/FadeDestroyScript.h"
#include "engine/core/SceneNode.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/UUtility/UtilityRuntimeFixture.h"

namespace Assets::Scripts::UUtility::test {
namespace {

using Behaviour::DestroyScript;
using Behaviour::FadeDestroyScript;

class FadeDestroyScriptTest : public UtilityRuntimeFixture {
protected:
    // A road item: the fading component on the root, the sprite on its child "Sprite".
    FadeDestroyScript* item(bool withSprite = true) {
        engine::SceneNode* root = engine::SceneNode::create("Box");
        if (withSprite) {
            // The child has to exist before the fading component is added below: the first test
            // expects the component to hold this renderer as soon as item returns, before any
            // frame has run.
            engine::SceneNode* child = engine::SceneNode::create("Sprite", root);
            mSprite = child->addComponent<engine::SpriteRenderer>();
            mSprite->setSprite(engine::Sprite::create("Box", engine::Rect(0, 0, 64, 64)));
            mSprite->setColor(engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
        }
        return root->addComponent<FadeDestroyScript>();
    }

    // Not owned. It stays null when item is called without a sprite, and must not be read once the
    // root is destroyed, as the renderer goes with it.
    engine::SpriteRenderer* mSprite = nullptr;
};

TEST_F(FadeDestroyScriptTest, FadesAlphaLinearlyToZeroThenDestroysTheNextFrame) {
    FadeDestroyScript* fading = item();
    ASSERT_EQ(fading->mChild_SpriteRenderer, mSprite);
    const engine::Ref<engine::SceneNode> root(&fading->node());
    fading->startCoroutineDelayFadeDestroy(0.0f, 1.0f);

    std::vector<float> alphas;
    // The limit of 20 ends the loop if the object is never destroyed.
    while (root && alphas.size() < 20) {
        mRuntime.step();
        // Tested again because the step may just have destroyed the node, and the sprite with it.
        if (root) {
            alphas.push_back(mSprite->color().a);
            // Putting alpha back to 1 before comparing shows that the fade leaves red, green and
            // blue alone.
            EXPECT_EQ(mSprite->color().withAlpha(1.0f), engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
        }
    }
    // The fade starts in the first frame (the wait of 0 ends there) and takes its frame time at
    // the routine point and again at the end of that frame.
    EXPECT_EQ(alphas, (std::vector<float>{0.75f, 0.625f, 0.5f, 0.375f, 0.25f, 0.125f, 0.0f}));
    EXPECT_FALSE(root);
    // Alpha falls by 0.125 a frame over a fade of 1 s, so a frame lasts 0.125 s. Seven frames
    // record an alpha and the eighth destroys the object: 8 x 0.125 is exactly 1.0 in a float,
    // which allows the plain comparison.
    EXPECT_EQ(engine::Time::time(), 1.0f) << "destroyed in the frame after alpha 0, 1 s after the start";
}

TEST_F(FadeDestroyScriptTest, TheDelayAndTheFadeRunOnGameTime) {
    FadeDestroyScript* fading = item();
    const engine::Ref<engine::SceneNode> root(&fading->node());
    fading->startCoroutineDelayFadeDestroy(30.0f, 1.0f);
    // One frame short of the delay, so the fade must not have begun.
    mRuntime.step(frames(30.0) - 1);
    EXPECT_FLOAT_EQ(mSprite->color().a, 1.0f);
    mRuntime.step(3);
    const float during = mSprite->color().a;
    EXPECT_LT(during, 1.0f);
    engine::Time::setTimeScale(0.0f);
    mRuntime.step(frames(10.0));
    EXPECT_FLOAT_EQ(mSprite->color().a, during) << "the fade halts with game time";
    EXPECT_TRUE(root);
    engine::Time::setTimeScale(1.0f);
    // Part of the fade is already done, so one more second of game time is more than enough to
    // finish it.
    mRuntime.step(frames(1.0));
    EXPECT_FALSE(root);
}

TEST_F(FadeDestroyScriptTest, WithoutASpriteTheObjectGoesAfterTheDelayUnfaded) {
    FadeDestroyScript* fading = item(false);
    EXPECT_FALSE(fading->mChild_SpriteRenderer);
    const engine::Ref<engine::SceneNode> root(&fading->node());
    fading->startCoroutineDelayFadeDestroy(1.0f, 1.0f);
    // Delay and fade together would take 2 s. The object being gone after 1 s shows that the fade
    // was skipped and not run without a target.
    mRuntime.step(frames(1.0));
    EXPECT_FALSE(root);
    ASSERT_EQ(mLog.size(), 1u);
    EXPECT_EQ(mLog[0].type, engine::LogType::Error);
}

TEST_F(FadeDestroyScriptTest, DestroyScriptDestroysItsObjectAfterTheDelay) {
    auto* destroyer = engine::SceneNode::create("Effect")->addComponent<DestroyScript>();
    const engine::Ref<engine::SceneNode> node(&destroyer->node());
    destroyer->coroutineDelayDestroy(2.0f);
    // The scale changes after the delay was started and still applies to it: 2 s of game time at
    // 0.5 take 4 s of frames.
    engine::Time::setTimeScale(0.5f);
    mRuntime.step(frames(4.0) - 1);
    EXPECT_TRUE(node);
    mRuntime.step();
    EXPECT_FALSE(node);
}

}  // namespace
}  // namespace Assets::Scripts::UUtility::test
