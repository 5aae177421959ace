#include "Assets/Scenes/Prefabs/ScenePrefabs.h"

#include "Assets/Art/ArtNames.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneNode.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

void ScenePrefabs::registerPrefabs() {
    engine::Prefab::registerPrefab(kPoliceIcon, [](engine::SceneNode& root) {
        root.transform().setRotation(engine::Quaternion::euler(90.0f, 0.0f, 0.0f));
        auto* renderer = root.addComponent<engine::SpriteRenderer>();
        renderer->setSprite(
            engine::Sprite::create(ArtNames::kMarkerPolice, engine::Rect(0.0f, 0.0f, 64.0f, 64.0f)));
        renderer->setSortingOrder(50);
    });
}
