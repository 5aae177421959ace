/*
 * Builds the templates for the clouds and for the two particle effects that dress a scene. The
 * clouds differ only in a table of looks, so one builder serves them all through a lambda that
 * carries the look and its sprite. The two effects are plain functions, each layering three bursts
 * and a point light, with the extra bursts on child nodes so that every burst has a node of its
 * own.
 */
#include "Assets/Scenes/Prefabs/EffectPrefabs.h"

#include <iterator>
#include <memory>
#include <string>

#include "Assets/Art/ArtNames.h"
#include "Assets/Scenes/Prefabs/PrefabKit.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneNode.h"
#include "engine/math/Color.h"
#include "engine/render/Light.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using engine::Color;
using engine::SceneNode;

// Width and height are the picture's size in pixels; scale then enlarges the whole node, and alpha
// lets the ground show through.
struct CloudLook {
    const char* picture;
    float width;
    float height;
    float scale;
    float alpha;
};

// A cloud stands upright in its template; the cloud field lays it over the ground. Every cloud of a
// look shares one sprite: a field holds thousands.
void buildCloud(SceneNode& root, const CloudLook& look, const std::shared_ptr<engine::Sprite>& sprite) {
    root.setTag("Cloud");
    root.transform().setLocalScale(engine::Vector3(look.scale, look.scale, look.scale));
    auto* renderer = root.addComponent<engine::SpriteRenderer>();
    renderer->setSprite(sprite);
    renderer->setSortingOrder(EffectPrefabs::kCloudOrder);
    renderer->setColor(Color(1.0f, 1.0f, 1.0f, look.alpha));
}

// All three bursts are white and the light gets no colour here, unlike in the flak, so any tint
// has to come from the code that uses the effect.
void buildSkySpark(SceneNode& root) {
    root.setTag("Dressing");
    PrefabKit::burst(root, 26, 3.4f, 0.6f, 0.34f, Color::white());
    PrefabKit::burst(*SceneNode::create("Flash", &root), 1, 0.0f, 0.25f, 2.2f, Color::white());
    PrefabKit::burst(*SceneNode::create("LingerParticles", &root), 30, 1.1f, 0.8f, 0.2f, Color::white());
    auto* light = root.addComponent<engine::Light>();
    light->setType(engine::LightType::Point);
    light->setRange(2.2f);
    light->setIntensity(0.6f);
}

void buildFlak(SceneNode& root) {
    root.setTag("Dressing");
    PrefabKit::burst(root, 12, 0.6f, 0.9f, 0.7f, Color(0.22f, 0.22f, 0.24f, 0.65f));
    PrefabKit::burst(*SceneNode::create("Flash", &root), 3, 0.4f, 0.16f, 1.1f,
                     Color(1.0f, 0.75f, 0.3f, 1.0f));
    PrefabKit::burst(*SceneNode::create("LingerParticles", &root), 14, 2.6f, 0.5f, 0.1f,
                     Color(1.0f, 0.9f, 0.5f, 1.0f));
    auto* light = root.addComponent<engine::Light>();
    light->setType(engine::LightType::Point);
    light->setColor(Color(1.0f, 0.6f, 0.2f, 1.0f));
    light->setRange(1.8f);
    light->setIntensity(0.5f);
}

}  // namespace

void EffectPrefabs::registerPrefabs() {
    // Row i goes to path kClouds[i], so the order matters and there must not be more rows than
    // paths; both have three now.
    const CloudLook looks[] = {{ArtNames::kCloud, 256.0f, 160.0f, 3.0f, 0.8f},
                               {ArtNames::kCloudWide, 384.0f, 160.0f, 2.8f, 0.72f},
                               {ArtNames::kCloudPuff, 224.0f, 224.0f, 2.4f, 0.82f}};
    for (std::size_t i = 0; i < std::size(looks); ++i) {
        // Copied, because the lambda outlives this array and a reference into it would dangle once
        // the function returns.
        const CloudLook look = looks[i];
        // Made once per look, outside the lambda. The captured shared pointer keeps it alive as
        // long as the registration, and each cloud built reuses it.
        const auto sprite = PrefabKit::sprite(look.picture, look.width, look.height);
        engine::Prefab::registerPrefab(std::string(kClouds[i]),
                                       [look, sprite](SceneNode& root) { buildCloud(root, look, sprite); });
    }
    engine::Prefab::registerPrefab(std::string(kSkySpark), buildSkySpark);
    engine::Prefab::registerPrefab(std::string(kFlak), buildFlak);
}
