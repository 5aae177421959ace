/*
 * Checks when renderers share a material and when they get a copy of their own. Reading
 * sharedMaterial leaves the sharing as it is, while calling material on a renderer that has only a
 * shared one replaces it with a private copy. The tests follow this through two renderers and a
 * cloned node, then check texture properties looked up by name.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "tests/engine/render/RenderFixture.h"

namespace engine::test {
namespace {

using MaterialTest = RenderFixture;

TEST_F(MaterialTest, MaterialGivesTheRendererItsOwnCopyOnFirstAccess) {
    auto shared = std::make_shared<Material>("Caption");
    shared->setColor(Color(1.0f, 0.5f, 0.0f, 1.0f));
    auto* a = SceneNode::create("A")->addComponent<MeshRenderer>();
    auto* b = SceneNode::create("B")->addComponent<MeshRenderer>();
    a->setSharedMaterial(shared);
    b->setSharedMaterial(shared);

    const std::shared_ptr<Material> own = a->material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->name(), "Caption (Instance)");
    EXPECT_EQ(own->color(), shared->color());
    EXPECT_EQ(a->material(), own) << "one copy only";
    // The copy has taken the shared material's place in this renderer, so both accessors now
    // return it.
    EXPECT_EQ(a->sharedMaterial(), own);

    own->setColor(own->color().withAlpha(0.0f));
    EXPECT_FLOAT_EQ(shared->color().a, 1.0f);
    EXPECT_EQ(b->sharedMaterial(), shared);

    // Changing the shared material reaches every renderer still using it.
    shared->setMainTextureOffset(Vector2(0.25f, -0.5f));
    EXPECT_EQ(b->sharedMaterial()->mainTextureOffset(), Vector2(0.25f, -0.5f));
    // The copy was made before the offset changed, so it keeps the old value.
    EXPECT_EQ(own->mainTextureOffset(), Vector2::zero());
}

TEST_F(MaterialTest, ClonesShareTheOriginalsMaterialUntilTheyAskForTheirOwn) {
    SceneNode* node = SceneNode::create("Caption");
    auto* original = node->addComponent<MeshRenderer>();
    const std::shared_ptr<Material> own = original->material();
    // Nothing was there to copy, so the name has no "(Instance)" suffix.
    EXPECT_EQ(own->name(), "Default-Material") << "a default material when none is assigned";

    SceneNode* copy = Object::instantiate(node);
    auto* cloned = copy->getComponent<MeshRenderer>();
    ASSERT_NE(cloned, nullptr);
    EXPECT_EQ(cloned->sharedMaterial(), own);
    // The clone holds the original's material without owning it, so its first call to material
    // makes a copy.
    EXPECT_FALSE(cloned->hasOwnMaterial());
    EXPECT_NE(cloned->material(), own);
}

TEST_F(MaterialTest, TexturePropertiesByName) {
    Material m;
    // Properties never set read as offset zero and scale one, which leave a texture unchanged.
    EXPECT_EQ(m.textureOffset("_MainTex"), Vector2::zero());
    EXPECT_EQ(m.textureScale("_Detail"), Vector2::one());
    m.setTextureOffset("_MainTex", m.textureOffset("_MainTex") - Vector2(0.1f, 0.2f));
    // The "_MainTex" name and the main texture accessors reach the same property.
    EXPECT_EQ(m.mainTextureOffset(), Vector2(-0.1f, -0.2f));
    m.setMainTexture("Textures/Grid");
    EXPECT_EQ(m.texture("_MainTex"), "Textures/Grid");
    EXPECT_FALSE(m.hasTexture("_Detail"));
}

}  // namespace
}  // namespace engine::test
