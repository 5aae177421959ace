/*
 * Destroys the objects behind three of the FollowIcons lists and empties those lists; the police
 * list is left as it is.
 */
#include "Assets/GameEngine/ItemDestroyer.h"

#include <vector>

#include "Assets/GameEngine/FollowIcons.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/SceneNode.h"
#include "engine/render/SpriteRenderer.h"

namespace {

void destroyRoots(std::vector<engine::Ref<engine::SpriteRenderer>>& list) {
    for (const auto& sprite : list) {
        if (engine::SpriteRenderer* s = sprite.get()) {
            // The listed sprite may sit on a child, so its root is destroyed to take the whole
            // item along. A sprite that no longer exists is skipped.
            engine::Object::destroy(&s->node().root());
        }
    }
    list.clear();
}

}  // namespace

void ItemDestroyer::onCreate() {
    instance = this;
}

void ItemDestroyer::ClearAllItems() {
    FollowIcons* icons = FollowIcons::instance.get();
    if (icons == nullptr) {
        engine::Debug::log("ItemDestroyer.ClearAllItems: no FollowIcons");
        return;
    }
    destroyRoots(icons->SpawnedPoint);
    destroyRoots(icons->SpawnedMissile);
    destroyRoots(icons->SpawnedBonus);
}
