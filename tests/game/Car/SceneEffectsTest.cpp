#include <memory>

#include "Assets/Scripts/CarLights.h"
#include "Assets/Scripts/GridManager.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/game/Car/CarFixture.h"

namespace {

using SceneEffectsTest = CarFixture;

TEST_F(SceneEffectsTest, TheGridFollowsTheCarAndScrollsAgainstItsHeading) {
    engine::SceneNode* ground = engine::SceneNode::create("Grid");
    ground->transform().setPosition({1.0f, -0.5f, 2.0f});
    auto* grid = ground->addComponent<GridManager>();
    grid->gridMaterial = std::make_shared<engine::Material>("Grid");
    runGame(0.1f);
    ASSERT_EQ(grid->referenceTransform, &car->transform());
    EXPECT_NEAR(grid->offsetPosition.x, 1.0f, 1e-4f);
    EXPECT_NEAR(grid->offsetPosition.y, -0.5f, 1e-4f);
    EXPECT_NEAR(grid->offsetPosition.z, 2.0f, 0.2f);

    const engine::Vector2 before = grid->gridMaterial->mainTextureOffset();
    runGame(1.0f);
    const engine::Vector3 carAt = car->transform().position();
    EXPECT_NEAR(ground->transform().position().z, carAt.z + grid->offsetPosition.z, 0.11f);
    EXPECT_NEAR(ground->transform().position().x, carAt.x + 1.0f, 1e-4f);
    // Heading +z: the texture moves back along y by 0.2 a second, not along x.
    const engine::Vector2 after = grid->gridMaterial->mainTextureOffset();
    EXPECT_NEAR(after.y - before.y, -0.2f, 0.01f);
    EXPECT_NEAR(after.x - before.x, 0.0f, 1e-5f);

    // Without a car nothing moves.
    engine::Object::destroy(car);
    runtime.step();
    const engine::Vector3 stays = ground->transform().position();
    const engine::Vector2 scrolled = grid->gridMaterial->mainTextureOffset();
    runGame(0.5f);
    EXPECT_EQ(ground->transform().position(), stays);
    EXPECT_EQ(grid->gridMaterial->mainTextureOffset(), scrolled);
}

TEST_F(SceneEffectsTest, TheGridTakesItsRenderersMaterialWhenNoneIsSet) {
    engine::SceneNode* ground = engine::SceneNode::create("Grid");
    auto* renderer = ground->addComponent<engine::MeshRenderer>();
    ground->addComponent<GridManager>();
    runGame(0.5f);
    EXPECT_LT(renderer->material()->mainTextureOffset().y, 0.0f);
}

TEST_F(SceneEffectsTest, PoliceLightsStartRedAndSwapEveryAlternateTime) {
    engine::SceneNode* n = engine::SceneNode::create("Lights");
    auto* lights = n->addComponent<CarLights>();
    lights->red = engine::SceneNode::create("Red", n)->addComponent<engine::SpriteRenderer>();
    lights->blue = engine::SceneNode::create("Blue", n)->addComponent<engine::SpriteRenderer>();
    EXPECT_EQ(lights->alternateTime, 0.5f);
    runtime.step();
    EXPECT_TRUE(lights->red->enabled());
    EXPECT_FALSE(lights->blue->enabled());
    runGame(0.45f);
    EXPECT_TRUE(lights->red->enabled());
    runGame(0.1f);
    EXPECT_FALSE(lights->red->enabled());
    EXPECT_TRUE(lights->blue->enabled());
    runGame(0.5f);
    EXPECT_TRUE(lights->red->enabled());
    EXPECT_FALSE(lights->blue->enabled());
}

}  // namespace
