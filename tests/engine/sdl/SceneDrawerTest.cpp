/*
 * Builds small scenes, steps the runtime so a frame is drawn, and reads pixels back to check how
 * sprites, meshes, particles, lights and text land on the screen. The fixture supplies the
 * runtime, the main camera and the pixel readers. Changes to a scene show up after the next step,
 * so a test that alters something steps again before it reads. Positions follow from the fixture's
 * scale: world (x, y) falls at column 50 + 20x and row 100 - 20y.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneNode.h"
#include "engine/math/Quaternion.h"
#include "engine/picture/Picture.h"
#include "engine/picture/Pictures.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Screen.h"
#include "engine/render/TextMesh.h"
#include "tests/engine/sdl/PixelColors.h"
#include "tests/engine/sdl/SdlFixture.h"

namespace engine::test {
namespace {

using SceneDrawerTest = SdlFixture;

TEST_F(SceneDrawerTest, SpriteLandsWhereTheCameraPutsIt) {
    EXPECT_EQ(Screen::width(), kWidth);
    EXPECT_EQ(Screen::height(), kHeight);
    square(1.0f, 2.0f, Color::red());
    mRuntime.step(1);
    // The sprite covers x 0.5..1.5, y 1.5..2.5: pixels 60..80 across, rows 50..70 from the top.
    EXPECT_TRUE(near(pixel(70, 60), kRed));
    EXPECT_TRUE(near(pixel(61, 51), kRed));
    EXPECT_TRUE(near(pixel(58, 60), kBlack));
    EXPECT_TRUE(near(pixel(70, 72), kBlack));
    // Goes through the camera's own projection: 1.3 gives column 76, inside the sprite's 60..80,
    // while 1.7 gives 84, outside it.
    EXPECT_TRUE(near(pixelAt(Vector3(1.3f, 2.3f, 0.0f)), kRed));
    EXPECT_TRUE(near(pixelAt(Vector3(1.7f, 2.0f, 0.0f)), kBlack));
    // And back: the pixel's centre is the world point the sprite was put at.
    const Vector3 world = mCamera->screenToWorldPoint(Vector3(70.0f, kHeight - 60.0f, 10.0f));
    EXPECT_NEAR(world.x, 1.0f, 0.05f);
    EXPECT_NEAR(world.y, 2.0f, 0.05f);
}

TEST_F(SceneDrawerTest, GroundSpritesSeenFromAbove) {
    // The game's view: the camera high above looking down, sprites laid on the ground.
    mCamera->transform().setPosition(Vector3(0.0f, 10.0f, 0.0f));
    mCamera->transform().setRotation(Quaternion::euler(90.0f, 0.0f, 0.0f));
    SpriteRenderer* s = square(1.0f, 0.0f, Color::red(), 2.0f);
    // A sprite lies in its node's xy plane. Without the same turn as the camera it would be seen
    // edge-on and cover nothing.
    s->transform().setRotation(Quaternion::euler(90.0f, 0.0f, 0.0f));
    mRuntime.step(1);
    EXPECT_TRUE(s->isVisible());
    // World x across, z up the screen: pixel column 70, row 60.
    EXPECT_TRUE(near(pixel(70, 60), kRed));
    EXPECT_TRUE(near(pixelAt(Vector3(1.4f, 0.0f, 2.4f)), kRed));
    EXPECT_TRUE(near(pixelAt(Vector3(1.0f, 0.0f, 2.7f)), kBlack));
    // This is the sprite's mirror image across the middle of the screen, which would be red if z
    // ran down instead of up.
    EXPECT_TRUE(near(pixelAt(Vector3(1.0f, 0.0f, -2.0f)), kBlack));
}

TEST_F(SceneDrawerTest, RotationTurnsTheQuad) {
    SpriteRenderer* s = square(0.0f, 0.0f, Color::red());
    // Unturned, the square ends at 0.5, so 0.62 along an axis is red only after the turn. The
    // point (0.45, 0.45) was inside before, but 0.45 + 0.45 = 0.9 is beyond 0.707 now.
    s->transform().setRotation(Quaternion::euler(0.0f, 0.0f, 45.0f));
    mRuntime.step(1);
    // Along the axes a turned square reaches 0.707; its old corners are empty.
    EXPECT_TRUE(near(pixelAt(Vector3(0.62f, 0.0f, 0.0f)), kRed));
    EXPECT_TRUE(near(pixelAt(Vector3(0.0f, -0.62f, 0.0f)), kRed));
    EXPECT_TRUE(near(pixelAt(Vector3(0.45f, 0.45f, 0.0f)), kBlack));
}

TEST_F(SceneDrawerTest, FlipMirrorsAboutThePivot) {
    SpriteRenderer* s = square(0.0f, 0.0f, Color::red());
    // The pivot sits in the middle of the left edge, so the sprite covers x 0..1 from its node,
    // and -1..0 once flipped. A flip about the sprite's own centre would leave it in place and
    // fail the second half of the test.
    s->setSprite(Sprite::create("", Rect(0.0f, 0.0f, 100.0f, 100.0f), Vector2(0.0f, 0.5f)));
    mRuntime.step(1);
    EXPECT_TRUE(near(pixelAt(Vector3(0.5f, 0.0f, 0.0f)), kRed));
    EXPECT_TRUE(near(pixelAt(Vector3(-0.5f, 0.0f, 0.0f)), kBlack));
    s->setFlipX(true);
    mRuntime.step(1);
    EXPECT_TRUE(near(pixelAt(Vector3(0.5f, 0.0f, 0.0f)), kBlack));
    EXPECT_TRUE(near(pixelAt(Vector3(-0.5f, 0.0f, 0.0f)), kRed));
}

TEST_F(SceneDrawerTest, OnlyVisibleRenderersAreDrawn) {
    SpriteRenderer* disabled = square(-2.0f, 0.0f, Color::red());
    disabled->setEnabled(false);
    SpriteRenderer* masked = square(2.0f, 0.0f, Color::red());
    masked->node().setLayer(3);
    // Clears bit 3 of the mask, the bit of the layer set above, and keeps the other layers
    // visible.
    mCamera->setCullingMask(Camera::kEverything & ~(1u << 3));
    SpriteRenderer* inactive = square(0.0f, 3.0f, Color::red());
    inactive->node().setActive(false);
    // The control: without a sprite that is drawn, the black pixels below would also pass on an
    // empty screen.
    SpriteRenderer* shown = square(0.0f, -3.0f, Color::red());
    mRuntime.step(1);
    EXPECT_FALSE(disabled->isVisible());
    EXPECT_FALSE(masked->isVisible());
    EXPECT_TRUE(shown->isVisible());
    EXPECT_TRUE(near(pixelAt(Vector3(-2.0f, 0.0f, 0.0f)), kBlack));
    EXPECT_TRUE(near(pixelAt(Vector3(2.0f, 0.0f, 0.0f)), kBlack));
    EXPECT_TRUE(near(pixelAt(Vector3(0.0f, 3.0f, 0.0f)), kBlack));
    EXPECT_TRUE(near(pixelAt(Vector3(0.0f, -3.0f, 0.0f)), kRed));
}

TEST_F(SceneDrawerTest, SortingDecidesWhatIsOnTop) {
    // Layers are listed from back to front, so "Front" covers "Default", and "Default" covers
    // "Back".
    RenderRegistry::instance()->setSortingLayers({"Back", "Default", "Front"});
    struct Case {
        const char* redLayer;
        int redOrder;
        float redZ;
        const char* blueLayer;
        int blueOrder;
        float blueZ;
        Color32 top;
    };
    const Case cases[] = {
        {"Default", 1, 0.0f, "Default", 0, 0.0f, kRed},  // higher order on top
        {"Default", 0, 0.0f, "Default", 1, 0.0f, kBlue},
        {"Front", -5, 0.0f, "Default", 5, 0.0f, kRed},  // the layer before the order
        {"Back", 5, 0.0f, "Default", -5, 0.0f, kBlue},
        {"Default", 0, 1.0f, "Default", 0, 0.0f, kBlue},  // same order: the nearer on top
        {"Default", 0, -1.0f, "Default", 0, 0.0f, kRed},
    };
    for (const Case& c : cases) {
        // Red is made before blue in every case, yet each wins three times, so creation order
        // cannot explain the results. The camera looks along +z from z = -10, so the smaller z is
        // the nearer one.
        SpriteRenderer* red = square(0.0f, 0.0f, Color::red(), c.redZ);
        red->setSortingLayerName(c.redLayer);
        red->setSortingOrder(c.redOrder);
        SpriteRenderer* blue = square(0.0f, 0.0f, Color::blue(), c.blueZ);
        blue->setSortingLayerName(c.blueLayer);
        blue->setSortingOrder(c.blueOrder);
        mRuntime.step(1);
        EXPECT_TRUE(near(pixel(50, 100), c.top)) << c.redLayer << " " << c.redOrder << " " << c.redZ;
        // The cases share one spot on the screen, so this pair has to be gone before the next is
        // placed. The extra step runs a frame between the destroy calls and the next case.
        Object::destroy(&red->node());
        Object::destroy(&blue->node());
        mRuntime.step(1);
    }
}

TEST_F(SceneDrawerTest, TintAndAlphaBlend) {
    // Blue behind half-transparent red gives 255 * 0.5 of each, about (128, 0, 127). The tolerance
    // of 4 leaves room for rounding in the blend.
    mCamera->setBackgroundColor(Color(0.0f, 0.0f, 1.0f));
    square(0.0f, 0.0f, Color(1.0f, 0.0f, 0.0f, 0.5f));
    SpriteRenderer* tinted = square(2.0f, 0.0f, Color(0.5f, 1.0f, 0.0f));
    tinted->setSharedMaterial(std::make_shared<Material>());
    // Sprite colour and material colour multiply per channel: (0.5 * 1, 1 * 0.5, 0 * 0) gives
    // (128, 128, 0). This sprite is opaque, so none of the blue background comes through.
    tinted->sharedMaterial()->setColor(Color(1.0f, 0.5f, 0.0f));
    mRuntime.step(1);
    EXPECT_TRUE(near(pixel(50, 100), Color32(128, 0, 127, 255), 4));
    EXPECT_TRUE(near(pixelAt(Vector3(2.0f, 0.0f, 0.0f)), Color32(128, 128, 0, 255), 4));
    EXPECT_TRUE(near(pixel(5, 5), kBlue));
}

TEST_F(SceneDrawerTest, CamerasClearTheirViewportInDepthOrder) {
    SceneNode* node = SceneNode::create("Second");
    node->transform().setPosition(Vector3(0.0f, 0.0f, -10.0f));
    auto* second = node->addComponent<Camera>();
    // The rectangle is in fractions of the screen: x from 0.5, half as wide, which is columns 50
    // to 99 with their middle at 75.
    second->setRect(Rect(0.5f, 0.0f, 0.5f, 1.0f));
    second->setDepth(1.0f);
    second->setBackgroundColor(Color::blue());
    square(0.0f, 0.0f, Color::red());
    mRuntime.step(1);
    // The right half shows the second camera, the sprite centred in its own narrower view.
    EXPECT_TRUE(near(pixel(10, 100), kBlack));
    EXPECT_TRUE(near(pixel(90, 10), kBlue));
    EXPECT_TRUE(near(pixel(75, 100), kRed));
    // In the first camera's view the sprite covers columns 40 to 60. Column 45 is still red
    // because the second camera clears its own half and nothing to the left of it.
    EXPECT_TRUE(near(pixel(45, 100), kRed));
}

TEST_F(SceneDrawerTest, MeshTextureRepeatsAndScrollsByOffset) {
    // Left half red, right half blue.
    Pictures::registerGenerator("Test/Halves", [] {
        Picture p(4, 4);
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x) {
                p.setPixel(x, y, x < 2 ? Color32(255, 0, 0, 255) : Color32(0, 0, 255, 255));
            }
        }
        return p;
    });
    SceneNode* node = SceneNode::create("Ground");
    // The quad is one unit wide before scaling, so it now covers x -2..2, and a point's texture
    // coordinate is u = (x + 2) / 4.
    node->transform().setLocalScale(Vector3(4.0f, 4.0f, 1.0f));
    auto* mesh = node->addComponent<MeshRenderer>();
    auto material = mesh->material();
    material->setMainTexture("Test/Halves");
    mRuntime.step(1);
    EXPECT_TRUE(near(pixelAt(Vector3(-1.0f, 0.0f, 0.0f)), kRed, 8));
    EXPECT_TRUE(near(pixelAt(Vector3(1.0f, 0.0f, 0.0f)), kBlue, 8));
    // Adds 0.5 to u: x = -1 moves from 0.25 (red) to 0.75 (blue), and x = 1 from 0.75 to 1.25,
    // which wraps round to 0.25 (red).
    material->setMainTextureOffset(Vector2(0.5f, 0.0f));
    mRuntime.step(1);
    EXPECT_TRUE(near(pixelAt(Vector3(-1.0f, 0.0f, 0.0f)), kBlue, 8));
    EXPECT_TRUE(near(pixelAt(Vector3(1.0f, 0.0f, 0.0f)), kRed, 8));
    // Two tiles across: red, blue, red, blue.
    material->setMainTextureOffset(Vector2(0.0f, 0.0f));
    // With u doubled, x = -1.5 gives 0.25, -0.5 gives 0.75, 0.5 gives 1.25 and 1.5 gives 1.75. The
    // last two fall in the second tile and repeat the first two.
    material->setMainTextureScale(Vector2(2.0f, 1.0f));
    mRuntime.step(1);
    EXPECT_TRUE(near(pixelAt(Vector3(-1.5f, 0.0f, 0.0f)), kRed, 8));
    EXPECT_TRUE(near(pixelAt(Vector3(-0.5f, 0.0f, 0.0f)), kBlue, 8));
    EXPECT_TRUE(near(pixelAt(Vector3(0.5f, 0.0f, 0.0f)), kRed, 8));
    EXPECT_TRUE(near(pixelAt(Vector3(1.5f, 0.0f, 0.0f)), kBlue, 8));
    // Coordinates a rounding step below 0 must not lose the whole batch.
    material->setMainTextureOffset(Vector2(0.0f, 0.000049f));
    material->setMainTextureScale(Vector2(2.0f, 5.5f));
    mRuntime.step(1);
    // The picture's rows are alike, so the odd vertical scale and offset do not change the colour
    // expected: u is still 0.25, red.
    EXPECT_TRUE(near(pixelAt(Vector3(-1.5f, 0.0f, 0.0f)), kRed, 8));
    Pictures::registerGenerator("Test/Halves", nullptr);
}

TEST_F(SceneDrawerTest, ParticlesGlowsAndTextAreDrawn) {
    SceneNode* sparks = SceneNode::create("Sparks");
    sparks->transform().setPosition(Vector3(-2.0f, 3.0f, 0.0f));
    auto* particles = sparks->addComponent<ParticleSystem>();
    // With no steady emission and no speed, the 20 particles emitted by hand stay piled on the
    // emitter, where the pixel is read.
    particles->setEmissionRate(0.0f);
    particles->setStartSpeed(0.0f);
    particles->setStartColor(Color::green());
    particles->emit(20);
    SceneNode* lamp = SceneNode::create("Lamp");
    lamp->transform().setPosition(Vector3(2.0f, 3.0f, 0.0f));
    auto* light = lamp->addComponent<Light>();
    light->setColor(Color::red());
    light->setRange(1.0f);
    SceneNode* label = SceneNode::create("Label");
    label->transform().setPosition(Vector3(0.0f, -2.0f, 0.0f));
    auto* text = label->addComponent<TextMesh>();
    text->setText("HH");
    text->setFontSize(10);
    text->setAnchor(TextAnchor::MiddleCenter);
    label->addComponent<MeshRenderer>();
    mRuntime.step(1);
    EXPECT_TRUE(near(pixelAt(Vector3(-2.0f, 3.0f, 0.0f)), Color32(0, 255, 0, 255), 12));
    const Color32 glow = pixelAt(Vector3(2.0f, 3.0f, 0.0f));
    // The glow is held to bounds instead of an exact colour: strongly red with hardly any green.
    // The black point further down is 1.5 units from the lamp, beyond its range of 1.
    EXPECT_GT(glow.r, 200);
    EXPECT_LT(glow.g, 20);
    EXPECT_TRUE(near(pixelAt(Vector3(2.0f, 1.5f, 0.0f)), kBlack));  // beyond its range
    // Some of the text's box is lit, and nothing beside it.
    int lit = 0;
    // The label's centre at y = -2 is row 140, so this scans ten rows either side of it. Counting
    // bright pixels among the 1200 keeps the test free of exact glyph shapes.
    for (int x = 20; x < 80; ++x) {
        for (int y = 130; y < 150; ++y) {
            lit += pixel(x, y).r > 128 ? 1 : 0;
        }
    }
    EXPECT_GT(lit, 20);
    // y = -3.5 is row 170, well below the text.
    EXPECT_TRUE(near(pixelAt(Vector3(0.0f, -3.5f, 0.0f)), kBlack));
}

}  // namespace
}  // namespace engine::test
