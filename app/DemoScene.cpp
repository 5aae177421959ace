/*
 * Builds the whole demo scene in code: picture generators and text faces first, then camera, road,
 * cars, sparks, light and texts, and last the interface. Nodes refer to the pictures by name, and
 * the text hook picks a face by node name, so these strings must agree across the file.
 * DemoSpinner components supply the scrolling and turning. The police car is made without one and
 * handed to the interface, whose joystick drives it.
 */
#include "app/DemoScene.h"

#include <string>

#include "app/DemoInterface.h"
#include "app/DemoSpinner.h"
#include "engine/core/SceneNode.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/picture/Canvas2D.h"
#include "engine/picture/Picture.h"
#include "engine/picture/Pictures.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/sdl/SceneDrawer.h"
#include "engine/sdl/text/TextStyle.h"

using namespace engine;

namespace {

// A car seen from above, white so that the renderer's colour tints it; the nose points up.
Picture carPicture() {
    Picture p(64, 112);
    Canvas2D c(p);
    // Only the body casts the shadow, which is cleared before the windows and lamps are drawn. The
    // body ends at y = 104, so a shadow moved down by 4 and blurred by 4 just fits the height of
    // 112.
    c.setShadow(Vector2(3.0f, 4.0f), 4.0f, Color(0.0f, 0.0f, 0.0f, 0.45f));
    c.fillRoundedRect(
        8, 6, 48, 98, 14,
        Paint::linear(
            {8, 0}, {56, 0},
            {{0.0f, Color(0.8f, 0.8f, 0.8f)}, {0.5f, Color::white()}, {1.0f, Color(0.8f, 0.8f, 0.8f)}}));
    c.clearShadow();
    c.fillRoundedRect(14, 30, 36, 20, 6, Color(0.12f, 0.16f, 0.22f));
    c.fillRoundedRect(15, 70, 34, 14, 5, Color(0.12f, 0.16f, 0.22f));
    c.fillEllipse({18, 11}, 5, 3, Color(1.0f, 0.95f, 0.7f));
    c.fillEllipse({46, 11}, 5, 3, Color(1.0f, 0.95f, 0.7f));
    c.fillRoundedRect(12, 98, 10, 4, 2, Color(0.9f, 0.1f, 0.1f));
    c.fillRoundedRect(42, 98, 10, 4, 2, Color(0.9f, 0.1f, 0.1f));
    return p;
}

// One tile of road: asphalt with a dashed centre line and faint lane edges.
Picture roadPicture() {
    Picture p(64, 64);
    p.fill(Color32(46, 50, 58, 255));
    Canvas2D c(p);
    // The dash covers 28 of the tile's 64 rows, so repeated tiles show gaps of 36 between dashes.
    c.fillRoundedRect(30, 8, 4, 28, 2, Color(0.95f, 0.85f, 0.3f));
    // Starts above the tile and ends below it, so that the rounded ends are cut off and the line
    // runs on unbroken from tile to tile.
    c.fillRoundedRect(0, -2, 2, 68, 1, Color(0.4f, 0.42f, 0.48f));
    return p;
}

SpriteRenderer* car(const std::string& name, Vector3 at, float degrees, const Color& color, float spin) {
    // One sprite serves all the cars; the rectangle is the full size of the picture that
    // carPicture draws.
    static const auto sprite = Sprite::create("Demo/Car", Rect(0.0f, 0.0f, 64.0f, 112.0f));
    SceneNode* node = SceneNode::create(name);
    node->transform().setPosition(at);
    node->transform().setRotation(Quaternion::euler(0.0f, 0.0f, degrees));
    auto* renderer = node->addComponent<SpriteRenderer>();
    renderer->setSprite(sprite);
    renderer->setColor(color);
    renderer->setSortingOrder(1);
    // At spin 0 the car gets no DemoSpinner, which leaves its rotation to others, such as
    // DemoDriver.
    if (spin != 0.0f) {
        node->addComponent<DemoSpinner>()->degreesPerSecond = spin;
    }
    return renderer;
}

void text(const std::string& name, const std::string& words, Vector3 at, const Color& color) {
    SceneNode* node = SceneNode::create(name);
    node->transform().setPosition(at);
    auto* mesh = node->addComponent<TextMesh>();
    mesh->setText(words);
    mesh->setFontSize(3);
    mesh->setAnchor(TextAnchor::MiddleCenter);
    mesh->setAlignment(TextAlignment::Center);
    mesh->setColor(color);
    // Above the cars at 1 and the road at -10, so the words stay readable over both.
    node->addComponent<MeshRenderer>()->setSortingOrder(5);
}

}  // namespace

void buildDemoScene() {
    // These names must match those given to Sprite::create and setMainTexture.
    Pictures::registerGenerator("Demo/Car", carPicture);
    Pictures::registerGenerator("Demo/Road", roadPicture);
    // Each text node names its language: the face of the collection follows it.
    SceneDrawer::setTextStyleHook([](const TextMesh& mesh, TextStyle& style) {
        // A node renamed without a change here loses its face. Other names, such as "Text en",
        // keep the style as it comes in.
        const std::string& name = mesh.node().name();
        if (name == "Text zh-Hant") {
            style.face = 3;
        } else if (name == "Text zh-Hans") {
            style.face = 2;
        } else if (name == "Text ja") {
            style.face = 0;
        }
    });

    SceneNode* eye = SceneNode::create("Main Camera");
    eye->setTag(Camera::kMainCameraTag);
    eye->transform().setPosition(Vector3(0.0f, 0.0f, -10.0f));
    auto* camera = eye->addComponent<Camera>();
    camera->setOrthographicSize(5.0f);
    camera->setBackgroundColor(Color(0.06f, 0.07f, 0.12f));

    SceneNode* road = SceneNode::create("Road");
    road->transform().setLocalScale(Vector3(3.6f, 10.0f, 1.0f));
    auto* ground = road->addComponent<MeshRenderer>();
    ground->setSortingOrder(-10);
    const auto material = ground->material();
    material->setMainTexture("Demo/Road");
    // Keeps the square tile nearly square on the stretched road: 3.6 / 2 = 1.8 wide against 10 /
    // 5.5 = 1.82 long.
    material->setMainTextureScale(Vector2(2.0f, 5.5f));
    // An offset of 1 is one whole tile, so at 0.8 a second a tile passes every 1.25 seconds.
    road->addComponent<DemoSpinner>()->scrollPerSecond = Vector2(0.0f, 0.8f);

    const Color tints[] = {Color(0.95f, 0.2f, 0.2f), Color(1.0f, 0.8f, 0.15f), Color(0.2f, 0.8f, 1.0f),
                           Color(0.4f, 1.0f, 0.45f), Color(1.0f, 0.45f, 0.9f), Color(1.0f, 1.0f, 1.0f, 0.6f)};
    for (int i = 0; i < 6; ++i) {
        // Spreads the six cars evenly: x runs from -1.6 to 1.6 and the angle from -30 to 30
        // degrees. Even ones then turn at 40 degrees a second, odd ones the other way at 25.
        const float x = -1.6f + 0.64f * static_cast<float>(i);
        car("Car " + std::to_string(i), Vector3(x, -0.4f, 0.0f), -30.0f + 12.0f * static_cast<float>(i),
            tints[i], i % 2 == 0 ? 40.0f : -25.0f);
    }
    SceneNode* police =
        &car("Police", Vector3(0.0f, -2.6f, 0.0f), 0.0f, Color(0.25f, 0.35f, 1.0f), 0.0f)->node();

    SceneNode* sparks = SceneNode::create("Sparks");
    sparks->transform().setPosition(Vector3(0.0f, -3.3f, 0.0f));
    auto* particles = sparks->addComponent<ParticleSystem>();
    particles->setStartColor(Color(1.0f, 0.6f, 0.15f, 0.9f));
    particles->setStartSize(0.14f);
    particles->setStartSpeed(1.4f);
    particles->setStartLifetime(1.2f);
    particles->setEmissionRate(90.0f);
    // Runs the effect ahead by one particle lifetime, so the first frame already shows a full
    // spray, about 90 * 1.2 = 108 sparks, instead of an empty one.
    particles->advance(1.2f);

    // A child of the police car, so the glow travels with it. The sparks have no parent and stay
    // where they are when the car drives off.
    SceneNode* lamp = SceneNode::create("Siren", police);
    auto* light = lamp->addComponent<Light>();
    light->setColor(Color(1.0f, 0.15f, 0.1f));
    light->setRange(1.4f);
    light->setIntensity(0.9f);

    text("Text en", "Red Light Run", Vector3(0.0f, 4.35f, 0.0f), Color::white());
    text("Text zh-Hant", "紅燈快跑 · 繁體中文", Vector3(0.0f, 3.75f, 0.0f), Color(1.0f, 0.85f, 0.3f));
    text("Text zh-Hans", "红灯快跑 · 简体中文", Vector3(0.0f, 3.15f, 0.0f), Color(0.5f, 0.9f, 1.0f));
    text("Text ja", "赤信号ラン · 日本語", Vector3(0.0f, 2.55f, 0.0f), Color(1.0f, 0.55f, 0.75f));

    buildDemoInterface(police);
}
