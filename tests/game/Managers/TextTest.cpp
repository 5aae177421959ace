/*
 * Drives fading captions through the managers fixture's runtime and reads their alpha at chosen
 * moments. Two tests attach FadeText to a bare text, once with a duration and once with none; the
 * third spawns a points caption from its prefab and follows it until it is gone. Simulated time
 * adds up within a test, so each check depends on the runs before it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Assets/Scenes/Prefabs/TextPrefabs.h"
#include "Assets/Scripts/AView/Item/PlusPointsSpawnerScript.h"
#include "Assets/Scripts/UUtility/Extend_Kinetra/CaptionFadeOutScript.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/FadeText.h"
#include "ManagersFixture.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"

namespace managers_test {
namespace {

using Assets::Scripts::AView::Item::PlusPointsSpawnerScript;
using Assets::Scripts::UUtility::Extend_Kinetra::CaptionFadeOutScript;

TEST_F(ManagersTest, FadeTextBlinksInWhiteOverItsEffectTime) {
    engine::SceneNode* node = engine::SceneNode::create("TextWarning");
    auto* text = node->addComponent<engine::Text>();
    text->setColor(engine::Color::red());
    node->addComponent<FadeText>()->effectTime = 1.0f;

    // With an effectTime of 1 s the alpha falls for one second and rises for the next: about 0.5
    // at 0.5 s, near 0 at 1.05 s, near 1 at 2.05 s. The tolerances leave room for whole frames.
    runtime().runFor(0.5);
    EXPECT_EQ(text->color().r, 1.0f);
    EXPECT_EQ(text->color().g, 1.0f);
    EXPECT_NEAR(text->color().a, 0.5f, 0.08f);
    runtime().runFor(0.55);
    EXPECT_LT(text->color().a, 0.1f);
    runtime().runFor(1.0);
    EXPECT_GT(text->color().a, 0.9f);
}

TEST_F(ManagersTest, FadeTextWithoutDurationSwitchesEachFrame) {
    engine::SceneNode* node = engine::SceneNode::create("TextWarning");
    auto* text = node->addComponent<engine::Text>();
    node->addComponent<FadeText>()->effectTime = 0.0f;
    runtime().step(1);
    // A duration of zero must not turn the alpha into NaN, and two neighbouring frames must
    // differ.
    const float first = text->color().a;
    runtime().step(1);
    EXPECT_FALSE(std::isnan(text->color().a));
    EXPECT_NE(text->color().a, first);
}

TEST_F(ManagersTest, ThePlusPointsTextShowsThePointsAndFades) {
    TextPrefabs::registerPrefabs();
    buildScene();
    auto* spawner = engine::SceneNode::create("PlusPoints")->addComponent<PlusPointsSpawnerScript>();
    spawner->P_PlusPoints_Prefab = engine::Resources::loadPrefab(TextPrefabs::kPlusPointsPath);
    ASSERT_NE(spawner->P_PlusPoints_Prefab, nullptr);

    engine::SceneNode* text = spawner->spawnPlusPoints(10, engine::Vector3(2.0f, 0.5f, 3.0f));
    ASSERT_NE(text, nullptr);
    // This reference turns null when the node is destroyed; text and caption are plain pointers
    // and can't be read after that.
    const engine::Ref<engine::SceneNode> alive(text);
    EXPECT_EQ(text->transform().position(), engine::Vector3(2.0f, 0.5f, 3.0f));
    EXPECT_GT(engine::Vector3::dot(text->transform().forward(), engine::Vector3::down()), 0.999f);
    auto* caption = text->getComponent<CaptionFadeOutScript>();
    ASSERT_NE(caption, nullptr);
    ASSERT_TRUE(caption->mCaption);
    EXPECT_EQ(caption->mCaption->text(), "+10");
    ASSERT_NE(caption->mMaterial, nullptr);

    // The caption is opaque at 1.9 s, transparent at 3.1 s and destroyed by 5.1 s.
    runtime().runFor(1.9);
    EXPECT_GT(caption->mMaterial->color().a, 0.99f);
    runtime().runFor(1.2);
    EXPECT_LT(caption->mMaterial->color().a, 0.01f);
    runtime().runFor(2.0);
    EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace managers_test
