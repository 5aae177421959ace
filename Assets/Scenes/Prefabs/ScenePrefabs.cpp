#include "Assets/Scenes/Prefabs/ScenePrefabs.h"

#include <string>
#include <string_view>

#include "Assets/Art/ArtNames.h"
#include "Assets/Scenes/Prefabs/PrefabKit.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneNode.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// Where the arrow's tip lies in the marker pictures (from the bottom, normalised).
constexpr float kTipHeight = 0.94f;
// Markers drawn a little larger than the pictures' world size, to read at a glance.
constexpr float kMarkerScale = 1.25f;
constexpr int kMarkerOrder = 50;

void registerMarker(const char* pPath, const char* pPicture, float pSize) {
    const std::string_view path(pPath);
    const std::string spriteName = std::string(path.substr(path.rfind('/') + 1)) + "Sprite";
    engine::Prefab::registerPrefab(pPath, [spriteName, pPicture, pSize](engine::SceneNode& pivot) {
        // Flat on the ground: the arrow, drawn pointing up its picture, points along the pivot's
        // forward.
        engine::SpriteRenderer* renderer = PrefabKit::groundSprite(
            pivot, spriteName.c_str(),
            PrefabKit::sprite(pPicture, pSize, pSize, engine::Vector2(0.5f, kTipHeight)), kMarkerOrder);
        renderer->transform().setLocalScale(engine::Vector3(kMarkerScale, kMarkerScale, 1.0f));
        renderer->setEnabled(false);
    });
}

}  // namespace

void ScenePrefabs::registerPrefabs() {
    registerMarker(kPoliceIcon, ArtNames::kMarkerPolice, 64.0f);
    registerMarker(kPointIcon, ArtNames::kMarkerPoint, 64.0f);
    registerMarker(kMissileIcon, ArtNames::kMarkerMissile, 64.0f);
    registerMarker(kBonusIcon, ArtNames::kMarkerBonus, 64.0f);
    registerMarker(kBossIcon, ArtNames::kMarkerBoss, 80.0f);
}
