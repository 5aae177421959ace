/*
 * Checks the visual effects around the car: the scrolling ground, police lights, fading sprite
 * trails, a spinning node, a screen-filling image and a looping particle effect. The tests build
 * small scenes by hand on top of CarFixture, set the component's fields, and let the first step
 * start it. They then compare positions, colours or node counts at chosen times. Trails need a
 * SketchLinesContainer in the scene to hold their copies, and the loop tests need a tagged main
 * camera and registered effect prefabs.
 */
#include <memory>

#include <cmath>
#include <string>
#include <vector>

#include "Assets/GameEngine/Effects/ConstantRotation.h"
#include "Assets/GameEngine/Effects/ImageFitScreenScript.h"
#include "Assets/GameEngine/Effects/LoopExecuteScript.h"
#include "Assets/GameEngine/Effects/SketchFadeEffect.h"
#include "Assets/GameEngine/Effects/SketchLinesContainer.h"
#include "Assets/Scenes/Prefabs/EffectPrefabs.h"
#include "Assets/Scripts/CarLights.h"
#include "Assets/Scripts/GridManager.h"
#include "engine/core/LogType.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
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
    // The test never sets the reference; the grid has found the car by itself.
    ASSERT_EQ(grid->referenceTransform, &car->transform());
    EXPECT_NEAR(grid->offsetPosition.x, 1.0f, 1e-4f);
    EXPECT_NEAR(grid->offsetPosition.y, -0.5f, 1e-4f);
    // The offset is the ground's position minus the car's. The car moves along z during the first
    // steps, so z gets a wider tolerance than x and y.
    EXPECT_NEAR(grid->offsetPosition.z, 2.0f, 0.2f);

    const engine::Vector2 before = grid->gridMaterial->mainTextureOffset();
    runGame(1.0f);
    const engine::Vector3 carAt = car->transform().position();
    // The ground may trail the moving car by a step, which shows along z; x has no such movement
    // and is held tightly.
    EXPECT_NEAR(ground->transform().position().z, carAt.z + grid->offsetPosition.z, 0.11f);
    EXPECT_NEAR(ground->transform().position().x, carAt.x + 1.0f, 1e-4f);
    // Heading +z: the texture moves back along y by 0.2 a second, not along x.
    const engine::Vector2 after = grid->gridMaterial->mainTextureOffset();
    EXPECT_NEAR(after.y - before.y, -0.2f, 0.01f);
    EXPECT_NEAR(after.x - before.x, 0.0f, 1e-5f);

    // Without a car nothing moves.
    engine::Object::destroy(car);
    // The destroy takes effect during this step, so the resting values are read after it.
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
    // The car heads along +z, which scrolls y downwards. A negative offset on the renderer's own
    // material shows that the grid picked it up and is scrolling it.
    EXPECT_LT(renderer->material()->mainTextureOffset().y, 0.0f);
}

TEST_F(SceneEffectsTest, PoliceLightsStartRedAndSwapEveryAlternateTime) {
    engine::SceneNode* n = engine::SceneNode::create("Lights");
    auto* lights = n->addComponent<CarLights>();
    lights->red = engine::SceneNode::create("Red", n)->addComponent<engine::SpriteRenderer>();
    lights->blue = engine::SceneNode::create("Blue", n)->addComponent<engine::SpriteRenderer>();
    EXPECT_EQ(lights->alternateTime, 0.5f);
    // The renderers are not touched before this step; the component's start turns red on and blue
    // off.
    runtime.step();
    EXPECT_TRUE(lights->red->enabled());
    EXPECT_FALSE(lights->blue->enabled());
    // The swap is due at 0.5 s. The runs reach about 0.45 s with red still lit, 0.55 s after the
    // first swap, and 1.05 s after the second.
    runGame(0.45f);
    EXPECT_TRUE(lights->red->enabled());
    runGame(0.1f);
    EXPECT_FALSE(lights->red->enabled());
    EXPECT_TRUE(lights->blue->enabled());
    runGame(0.5f);
    EXPECT_TRUE(lights->red->enabled());
    EXPECT_FALSE(lights->blue->enabled());
}

// A sprite to leave a trail: a node with its picture on a child, the effect on the node.
struct Trail {
    engine::SceneNode* node;
    engine::SpriteRenderer* sprite;
    SketchFadeEffect* effect;
};

Trail makeTrail(float pFadeTimer, bool pEffectOnTheSprite = false) {
    engine::SceneNode* node = engine::SceneNode::create("Trailer");
    node->transform().setPosition({2.0f, 0.0f, 3.0f});
    // The scale is on the parent, so a copy has to take the sprite's world scale of 2; its local
    // scale alone would give 1.
    node->transform().setLocalScale({2.0f, 2.0f, 2.0f});
    engine::SceneNode* picture = engine::SceneNode::create("Ghost", node);
    auto* sprite = picture->addComponent<engine::SpriteRenderer>();
    // The alpha is below 1 to show that the fade starts from the sprite's own alpha.
    sprite->setColor(engine::Color(1.0f, 0.5f, 0.2f, 0.8f));
    // Puts the effect on the sprite's own node when asked. A plain copy of that node would then
    // carry the effect too.
    auto* effect = (pEffectOnTheSprite ? picture : node)->addComponent<SketchFadeEffect>();
    effect->sprite = sprite;
    effect->fadeTimer = pFadeTimer;
    return {node, sprite, effect};
}

TEST_F(SceneEffectsTest, ATrailCopiesItsSpriteEveryTenthOfASecondAndEachCopyFadesOutAfterFadeTimer) {
    engine::SceneNode* container = engine::SceneNode::create("SketchLines");
    container->addComponent<SketchLinesContainer>();
    const Trail trail = makeTrail(0.5f);
    runtime.step();
    ASSERT_EQ(container->childCount(), 1u) << "the first copy at once";
    engine::Ref<engine::SceneNode> first(container->child(0));
    // Held through Refs because the copy destroys itself later in the test.
    engine::Ref<engine::SpriteRenderer> firstSprite(first->getComponent<engine::SpriteRenderer>());
    const float madeAt = engine::Time::time();
    EXPECT_LT(engine::Vector3::distance(first->transform().position(), trail.sprite->transform().position()),
              1e-4f);
    EXPECT_LT(engine::Vector3::distance(first->transform().lossyScale(), engine::Vector3(2.0f, 2.0f, 2.0f)),
              1e-4f);
    // Moving on, the next copies are left where it has been.
    trail.node->transform().setPosition({5.0f, 0.0f, 3.0f});
    runGame(0.45f);
    // With copies at about 0, 0.1, 0.2, 0.3 and 0.4 s, there are five after 0.45 s.
    EXPECT_EQ(container->childCount(), 5u);
    EXPECT_FLOAT_EQ(firstSprite->color().a, 0.8f) << "unchanged for fadeTimer";
    // Brings the first copy to 1.0 s of age: 0.5 s held, then half of the one-second fade, so 0.8
    // has dropped to 0.4.
    runGame(0.55f);
    EXPECT_NEAR(firstSprite->color().a, 0.4f, 0.03f) << "halfway through its one-second fade";
    EXPECT_FLOAT_EQ(firstSprite->color().r, 1.0f);
    while (first) {
        runtime.step();
    }
    // The life of a copy is 0.5 s held plus the fade, give or take one and a half steps at 60 a
    // second.
    EXPECT_NEAR(engine::Time::time() - madeAt, 0.5f + SketchFadeEffect::kFadeSeconds, 1.5f / 60.0f);
    // A steady trail: about fifteen copies alive, none of them copying.
    runGame(1.0f);
    // A copy lives 1.5 s and a new one comes every 0.1 s, so about 15 exist at once.
    EXPECT_GE(container->childCount(), 14u);
    EXPECT_LE(container->childCount(), 16u);
    EXPECT_TRUE(container->getComponentsInChildren<SketchFadeEffect>(true).empty());
}

TEST_F(SceneEffectsTest, ATrailWhoseSpriteCarriesTheEffectCopiesItWithoutTheEffect) {
    engine::SceneNode* container = engine::SceneNode::create("SketchLines");
    container->addComponent<SketchLinesContainer>();
    makeTrail(0.2f, true);
    // With a fadeTimer of 0.2 s a copy lives 1.2 s, so none has gone after 1 s and the count is
    // about ten plus the first.
    runGame(1.0f);
    EXPECT_GE(container->childCount(), 9u);
    EXPECT_LE(container->childCount(), 11u) << "copies of copies would grow without end";
    EXPECT_TRUE(container->getComponentsInChildren<SketchFadeEffect>(true).empty());
}

TEST_F(SceneEffectsTest, WithoutAContainerATrailCopiesNothingAndSaysSoOnce) {
    std::vector<std::string> errors;
    runtime.logNotifier().logMessageReceived().add(
        [&errors](const std::string& message, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Error) {
                errors.push_back(message);
            }
        });
    // Counted before the trail is built; the two nodes added are the trailer and its picture, so
    // any further node would be a copy.
    const std::size_t before = engine::SceneNode::allNodes().size();
    makeTrail(0.5f);
    runGame(1.0f);
    EXPECT_EQ(engine::SceneNode::allNodes().size(), before + 2);
    // One second gives about ten chances to copy, yet the error is reported once.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find("SketchLinesContainer"), std::string::npos);
}

TEST_F(SceneEffectsTest, AConstantRotationTurnsAboutItsOwnUpAxisAtNinetyDegreesASecond) {
    engine::SceneNode* spinner = engine::SceneNode::create("Spinner");
    // With an upright node, turning about its own up axis and about the world's would look the
    // same. The tilt tells them apart.
    const engine::Quaternion tilt = engine::Quaternion::euler(30.0f, 0.0f, 0.0f);
    spinner->transform().setRotation(tilt);
    spinner->addComponent<ConstantRotation>();
    runtime.step();
    // Read after the first step, so the one-second run accounts for the whole 90 degrees.
    const engine::Quaternion start = spinner->transform().rotation();
    runGame(1.0f);
    // Multiplying on the right applies the turn in the node's own frame; on the left it would turn
    // about the world's up axis.
    const engine::Quaternion expected = start * engine::Quaternion::angleAxis(90.0f, engine::Vector3::up());
    EXPECT_LT(engine::Quaternion::angle(spinner->transform().rotation(), expected), 0.01f);
    // A turn about the node's own up axis leaves that axis where it was.
    EXPECT_LT(engine::Vector3::distance(spinner->transform().up(), tilt * engine::Vector3::up()), 1e-4f);
}

// On screens larger and smaller than the canvas's reference, the image covers the screen exactly;
// a screen resized later (a window made landscape) is covered again.
TEST_F(SceneEffectsTest, AnImageFitsTheScreenAtAnyCanvasScaleAndAfterAResize) {
    engine::Screen::setResolution(1080, 1920);
    engine::SceneNode* node = makeRect("Veil", 0.0f, 0.0f, 10.0f, 10.0f, engine::SceneNode::find("Canvas"));
    auto* rect = node->getComponent<engine::RectTransform>();
    // Both anchors are at the centre, so the rect does not stretch with the canvas and the script
    // has to work out the size.
    rect->setAnchorMin({0.5f, 0.5f});
    rect->setAnchorMax({0.5f, 0.5f});
    rect->setAnchoredPosition({0.0f, 0.0f});
    node->addComponent<engine::Image>();
    node->addComponent<ImageFitScreenScript>();
    // Covers a tall screen, one a quarter of its size with the same shape, and a landscape one,
    // all with the same node.
    for (const auto& [w, h] : {std::pair{1080, 1920}, std::pair{270, 480}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(w);
        engine::Screen::setResolution(w, h);
        runtime.step();
        const auto corners = rect->getWorldCorners();
        // Corner 0 is the lower left and corner 2 the upper right, so together they show that the
        // image covers the whole screen.
        EXPECT_NEAR(corners[0].x, 0.0f, 0.5f);
        EXPECT_NEAR(corners[0].y, 0.0f, 0.5f);
        EXPECT_NEAR(corners[2].x, static_cast<float>(w), 0.5f);
        EXPECT_NEAR(corners[2].y, static_cast<float>(h), 0.5f);
    }
}

// Adds the effect prefabs and a main camera to the car scene. The camera stands away from the
// origin, so an effect placed around it can be told from one placed at the loop's own node.
class LoopEffectTest : public SceneEffectsTest {
protected:
    LoopEffectTest() {
        EffectPrefabs::registerPrefabs();
        engine::SceneNode* eye = engine::SceneNode::create("Main Camera");
        eye->setTag(engine::Camera::kMainCameraTag);
        eye->transform().setPosition({4.0f, 30.0f, -6.0f});
        eye->addComponent<engine::Camera>();
    }
    // Nothing plays until the caller steps the runtime, so the tests can still change fields such
    // as disableLights and mIsRandomPos on the returned loop.
    LoopExecuteScript* makeLoop(float pFirstDelay) {
        engine::SceneNode* node = engine::SceneNode::create("Dressing");
        node->transform().setPosition({0.0f, 0.5f, 0.0f});
        auto* loop = node->addComponent<LoopExecuteScript>();
        loop->chosenEffect = engine::Resources::loadPrefab(std::string(EffectPrefabs::kSkySpark));
        loop->P_firstDelaySeconds = pFirstDelay;
        return loop;
    }
    static std::vector<engine::SceneNode*> copies() {
        std::vector<engine::SceneNode*> out;
        for (engine::SceneNode* node : engine::SceneNode::allNodes()) {
            // A destroyed node can stay in the list until the end of its frame. Leaving those out
            // keeps an old copy from being counted beside its replacement.
            if (node->name() == "SkySpark(Clone)" && !node->isDestroyRequested()) {
                out.push_back(node);
            }
        }
        return out;
    }
};

TEST_F(LoopEffectTest, ALoopPlaysAtOnceThenEveryPeriodEachCopyLivingOnePeriodAroundTheCamera) {
    LoopExecuteScript* loop = makeLoop(0.0f);
    loop->disableLights = true;
    runtime.step();
    ASSERT_EQ(copies().size(), 1u);
    engine::Ref<engine::SceneNode> first(copies().front());
    const float madeAt = engine::Time::time();
    std::vector<engine::Color> colours;
    for (int period = 0; period < 4; ++period) {
        const std::vector<engine::SceneNode*> now = copies();
        ASSERT_EQ(now.size(), 1u) << "each copy lives one period";
        engine::SceneNode* copy = now.front();
        const engine::Vector3 at = copy->transform().position();
        // x and z are spread around the camera at 4 and -6, while the height of 0.5 comes from the
        // loop's node and not from the camera's 30.
        EXPECT_LE(std::abs(at.x - 4.0f), LoopExecuteScript::kRandomAcross);
        EXPECT_LE(std::abs(at.z + 6.0f), LoopExecuteScript::kRandomAlong);
        EXPECT_FLOAT_EQ(at.y, 0.5f);
        const engine::Color colour = copy->getComponent<engine::ParticleSystem>()->startColor();
        // One random colour is shared by the root and both child systems, so they must match
        // exactly.
        EXPECT_EQ(copy->findChild("Flash")->getComponent<engine::ParticleSystem>()->startColor(), colour);
        EXPECT_EQ(copy->findChild("LingerParticles")->getComponent<engine::ParticleSystem>()->startColor(),
                  colour);
        EXPECT_FLOAT_EQ(colour.a, 1.0f);
        colours.push_back(colour);
        EXPECT_FALSE(copy->getComponent<engine::Light>()->enabled());
        // Runs exactly one period, so the next pass finds the old copy replaced by a new one.
        runGame(loop->loopTimeLimit);
    }
    EXPECT_FALSE(first);
    EXPECT_NE(colours[0], colours[1]) << "a new colour each time";
    EXPECT_NEAR(engine::Time::time() - madeAt, 4.0f * loop->loopTimeLimit, 1.5f / 60.0f);
}

TEST_F(LoopEffectTest, AFirstDelayHoldsTheFirstCopyBack) {
    LoopExecuteScript* loop = makeLoop(1.0f);
    // With random placing off, the copy appears exactly at the loop's node.
    loop->mIsRandomPos = false;
    // Stops 0.05 s before the delay ends; the next 0.1 s passes it.
    runGame(0.95f);
    EXPECT_TRUE(copies().empty());
    runGame(0.1f);
    ASSERT_EQ(copies().size(), 1u);
    EXPECT_EQ(copies().front()->transform().position(), engine::Vector3(0.0f, 0.5f, 0.0f));
    // disableLights was left alone here, so the copy keeps its light on.
    EXPECT_TRUE(copies().front()->getComponent<engine::Light>()->enabled());
}

}  // namespace
