/*
 * Checks a caption that shows a text, fades out and removes its node, using a prefab built like
 * the one for plus points. Each test instantiates the prefab, starts the fade and steps frames,
 * reading the alpha of the caption's own material. The fade and the delayed destruction are
 * started separately and run side by side. The second test destroys the node during the fade and
 * expects the tween to end with it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Assets/Scripts/UUtility/Extend_Kinetra/CaptionFadeOutScript.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneNode.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/TweenManager.h"
#include "tests/UUtility/UtilityRuntimeFixture.h"

namespace Assets::Scripts::UUtility::test {
namespace {

using Extend_Kinetra::CaptionFadeOutScript;

class CaptionFadeOutScriptTest : public UtilityRuntimeFixture {
protected:
    // Declared before the prefab, whose builder captures this and uses the material, so it is
    // constructed first and destroyed last.
    std::shared_ptr<engine::Material> mShared = std::make_shared<engine::Material>("Caption");
    engine::Prefab mPlusPoints{"PrefabObject/ThisGame/PlusPoints", [this](engine::SceneNode& root) {
                                   root.addComponent<engine::TextMesh>();
                                   root.addComponent<engine::MeshRenderer>()->setSharedMaterial(mShared);
                                   root.addComponent<CaptionFadeOutScript>();
                               }};
};

TEST_F(CaptionFadeOutScriptTest, PlusPointsShowTwoSecondsFadeOneAndGoAtFive) {
    engine::SceneNode* node = engine::Object::instantiate(mPlusPoints);
    ASSERT_NE(node, nullptr);
    auto* caption = node->getComponent<CaptionFadeOutScript>();
    ASSERT_NE(caption, nullptr);
    ASSERT_TRUE(caption->mCaption);
    ASSERT_NE(caption->mMaterial, nullptr);
    EXPECT_NE(caption->mMaterial, mShared) << "its own material";
    // Turns false once the node is destroyed, where the raw pointer would dangle.
    const engine::Ref<engine::SceneNode> ref(node);

    caption->showFadeOut("+10", 2.0f, 1.0f);
    // The five seconds count from this call, not from the end of the fade.
    caption->coroutineDelayDestroy(5.0f);
    EXPECT_EQ(caption->mCaption->text(), "+10");

    mRuntime.step(frames(2.0));
    EXPECT_FLOAT_EQ(caption->mMaterial->color().a, 1.0f);
    mRuntime.step(frames(0.5));
    // Half way through, the default OutQuad ease has gone 1 - 0.5^2 = 0.75 of the way.
    EXPECT_NEAR(caption->mMaterial->color().a, 0.25f, 1e-5f);
    mRuntime.step(frames(0.5));
    EXPECT_FLOAT_EQ(caption->mMaterial->color().a, 0.0f);
    // Three seconds have passed; this stops one frame short of five, so the single step below pins
    // the exact frame of the removal.
    mRuntime.step(frames(5.0 - 3.0) - 1);
    EXPECT_TRUE(ref);
    EXPECT_FLOAT_EQ(caption->mMaterial->color().a, 0.0f) << "stays invisible";
    mRuntime.step();
    EXPECT_FALSE(ref);

    EXPECT_FLOAT_EQ(mShared->color().a, 1.0f) << "the shared material is untouched";
    EXPECT_TRUE(mLog.empty());
}

TEST_F(CaptionFadeOutScriptTest, TheFadeEndsWithTheCaption) {
    engine::SceneNode* node = engine::Object::instantiate(mPlusPoints);
    ASSERT_NE(node, nullptr);
    auto* caption = node->getComponent<CaptionFadeOutScript>();
    ASSERT_NE(caption, nullptr);
    // Holding a share keeps the material readable after its node is gone.
    const std::shared_ptr<engine::Material> material = caption->mMaterial;
    caption->showFadeOut("+40", 0.0f, 1.0f);
    // A quarter of the way, OutQuad has covered 1 - 0.75^2 = 0.4375, so alpha is near 0.56 and the
    // fade is clearly unfinished.
    mRuntime.step(frames(0.25));
    engine::Object::destroy(node);
    mRuntime.step();  // the node goes at the end of this frame
    const float alpha = material->color().a;
    EXPECT_GT(alpha, 0.0f);
    // Longer than the rest of the fade: a tween still running would have brought alpha to 0 by
    // now.
    mRuntime.step(frames(2.0));
    EXPECT_FLOAT_EQ(material->color().a, alpha);
    EXPECT_EQ(engine::TweenManager::current()->activeCount(), 0u);
}

}  // namespace
}  // namespace Assets::Scripts::UUtility::test
