#include "Assets/Scenes/Prefabs/ScenePrefabs.h"

#include <string>
#include <string_view>

#include "Assets/Art/ArtNames.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneNode.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// Where the arrow's tip lies in the marker pictures (from the bottom, normalised).
constexpr float kTipHeight = 0.94f;
// Markers drawn a little larger than the pictures' world size, to read at a glance.
constexpr float kMarkerScale = 1.25f;

void registerMarker(const char* pPath, const char* pPicture, int pSize) {
    const std::string_view path(pPath);
    const std::string spriteName = std::string(path.substr(path.rfind('/') + 1)) + "Sprite";
    engine::Prefab::registerPrefab(pPath, [spriteName, pPicture, pSize](engine::SceneNode& pivot) {
        engine::SceneNode* node = engine::SceneNode::create(spriteName, &pivot);
        // Flat on the ground: the arrow, drawn pointing up its picture, points along the pivot's
        // forward.
        node->transform().setLocalRotation(engine::Quaternion::euler(90.0f, 0.0f, 0.0f));
        node->transform().setLocalScale(engine::Vector3(kMarkerScale, kMarkerScale, 1.0f));
        auto* renderer = node->addComponent<engine::SpriteRenderer>();
        const float size = static_cast<float>(pSize);
        renderer->setSprite(engine::Sprite::create(pPicture, engine::Rect(0.0f, 0.0f, size, size),
                                                   engine::Vector2(0.5f, kTipHeight),
                                                   ArtNames::kWorldPixelsPerUnit));
        renderer->setSortingOrder(50);
        renderer->setEnabled(false);
    });
}

}  // namespace

void ScenePrefabs::registerPrefabs() {
    registerMarker(kPoliceIcon, ArtNames::kMarkerPolice, 64);
    registerMarker(kPointIcon, ArtNames::kMarkerPoint, 64);
    registerMarker(kMissileIcon, ArtNames::kMarkerMissile, 64);
    registerMarker(kBonusIcon, ArtNames::kMarkerBonus, 64);
    registerMarker(kBossIcon, ArtNames::kMarkerBoss, 80);
}
