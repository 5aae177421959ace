/*
 * Points icons at the screen's edge toward targets that are out of view. Spawned objects are
 * registered in one list per kind and taken out by RemoveElement, and the late update matches the
 * lists to icons. Missiles, points and bonuses share one icon per kind, which follows the oldest
 * entry, while each police car gets its own from a pool that grows on demand. The boss is a single
 * reference, set and cleared separately.
 */
#include "Assets/GameEngine/FollowIcons.h"

#include <algorithm>

#include "Assets/GameEngine/CarMovementManager.h"
#include "Assets/Scripts/VeltraBaseProject/VeltraGameManager.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneNode.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using SpriteList = std::vector<engine::Ref<engine::SpriteRenderer>>;

engine::SpriteRenderer* firstSprite(engine::SceneNode* pItem) {
    return pItem != nullptr ? pItem->getComponentInChildren<engine::SpriteRenderer>() : nullptr;
}

void append(SpriteList& pList, engine::SceneNode* pItem) {
    // The lists hold sprites rather than nodes, as the visibility test needs a renderer. An item
    // without one is not registered.
    if (engine::SpriteRenderer* sprite = firstSprite(pItem)) {
        pList.emplace_back(sprite);
    }
}

void hide(const engine::Ref<engine::SpriteRenderer>& pIcon) {
    if (engine::SpriteRenderer* icon = pIcon.get()) {
        icon->setEnabled(false);
    }
}

}  // namespace

// The copy takes over the icons and the police template but starts with empty target lists and an
// empty police pool.
FollowIcons::FollowIcons(const FollowIcons& other)
    : engine::Behaviour(other),
      missileIcon(other.missileIcon),
      pointIcon(other.pointIcon),
      bonusIcon(other.bonusIcon),
      P_BossIcon(other.P_BossIcon),
      P_PoliceIconPrefab(other.P_PoliceIconPrefab) {}

void FollowIcons::onCreate() {
    instance = this;
}

void FollowIcons::onStart() {
    if (const CarMovementManager* car = CarMovementManager::instance.get()) {
        planeTransform = &car->node();
    }
    screenW = static_cast<float>(engine::Screen::width());
    screenH = static_cast<float>(engine::Screen::height());
}

void FollowIcons::AssignLastPoint(engine::SceneNode* item) {
    append(SpawnedPoint, item);
}

void FollowIcons::AssignLastMissile(engine::SceneNode* item) {
    append(SpawnedMissile, item);
}

void FollowIcons::AssignLastBonus(engine::SceneNode* item) {
    append(SpawnedBonus, item);
}

void FollowIcons::AssignLastPolice(engine::SceneNode* item) {
    append(SpawnedPolice, item);
}

void FollowIcons::RemoveElement(ObjectTypeSpawn objectType, engine::SceneNode* item) {
    SpriteList* list = nullptr;
    switch (objectType) {
        case ObjectTypeSpawn::missiles:
            list = &SpawnedMissile;
            break;
        case ObjectTypeSpawn::points:
            list = &SpawnedPoint;
            break;
        case ObjectTypeSpawn::bonus:
            list = &SpawnedBonus;
            break;
        case ObjectTypeSpawn::police:
            list = &SpawnedPolice;
            break;
        default:
            return;
    }
    // The item is found through the same sprite lookup as on registration, so its first sprite
    // must still be the same one when it is removed.
    engine::SpriteRenderer* sprite = firstSprite(item);
    if (sprite == nullptr) {
        return;
    }
    const auto it =
        std::find_if(list->begin(), list->end(), [sprite](const auto& entry) { return entry == sprite; });
    if (it != list->end()) {
        // Erasing keeps the order of the rest, so when the front entry goes, the next oldest takes
        // over the shared icon.
        list->erase(it);
    }
}

void FollowIcons::assignBossBody(engine::SpriteRenderer* pSpriteRenderer) {
    mSpriteBoss = pSpriteRenderer;
}

void FollowIcons::removeBossBody() {
    mSpriteBoss.reset();
}

void FollowIcons::onLateUpdate() {
    // A window resized or switched to full screen since the first frame moves the edges.
    screenW = static_cast<float>(engine::Screen::width());
    screenH = static_cast<float>(engine::Screen::height());
    const std::pair<SpriteList*, engine::Ref<engine::SpriteRenderer>*> singles[] = {
        {&SpawnedMissile, &missileIcon}, {&SpawnedPoint, &pointIcon}, {&SpawnedBonus, &bonusIcon}};
    for (const auto& [list, icon] : singles) {
        if (!list->empty()) {
            FollowItem(list->front().get(), icon->get());
        } else {
            hide(*icon);
        }
    }

    while (mListPoliceIcon.size() < SpawnedPolice.size()) {
        if (!P_PoliceIconPrefab) {
            engine::Debug::logError("FollowIcons: no P_PoliceIconPrefab");
            // Without a template the pool cannot grow, and leaving the loop here keeps it from
            // running forever.
            break;
        }
        engine::SceneNode* marker = engine::Object::instantiate(P_PoliceIconPrefab, engine::Vector3::zero(),
                                                                engine::Quaternion::identity());
        engine::SpriteRenderer* sprite = firstSprite(marker);
        if (sprite != nullptr) {
            sprite->setEnabled(false);
        }
        // The entry is added even when the marker has no sprite, so the pool's size still advances
        // and the loop ends.
        mListPoliceIcon.emplace_back(sprite);
    }
    // Icons are hidden first and switched on again below as needed, so those left over after
    // police cars are removed do not linger.
    for (const auto& icon : mListPoliceIcon) {
        hide(icon);
    }
    for (std::size_t i = 0; i < SpawnedPolice.size() && i < mListPoliceIcon.size(); ++i) {
        FollowItem(SpawnedPolice[i].get(), mListPoliceIcon[i].get());
    }

    if (mSpriteBoss) {
        FollowItem(mSpriteBoss.get(), P_BossIcon.get());
    } else {
        hide(P_BossIcon);
    }

    const VeltraGameManager* manager = VeltraGameManager::instance.get();
    // This runs after the icons were updated, so it overrides what FollowItem switched on above.
    if (manager == nullptr || manager->gameState != GameState::game) {
        hide(bonusIcon);
        hide(missileIcon);
        hide(pointIcon);
    }
}

void FollowIcons::FollowItem(engine::SpriteRenderer* target, engine::SpriteRenderer* icon) {
    if (target == nullptr || icon == nullptr) {
        return;
    }
    // A target in view needs no pointer.
    if (target->isVisible()) {
        icon->setEnabled(false);
        return;
    }
    icon->setEnabled(true);
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) {
        return;
    }
    const engine::Vector3 targetPosition = target->transform().position();
    engine::Vector3 point = camera->worldToScreenPoint(targetPosition);
    const float margin = icon->node().name().starts_with("BossIconSprite") ? 15.0f : 10.0f;
    // On a screen 1920 wide with a margin of 10, x = 2500 becomes 1910 and x = -300 becomes 10.
    // The z of the point is left as it is, since it carries the depth for the way back to world
    // space.
    point.x = engine::Mathf::clamp(point.x, margin, screenW - margin);
    point.y = engine::Mathf::clamp(point.y, margin, screenH - margin);
    engine::SceneNode* pivot = icon->node().parent();
    if (pivot == nullptr) {
        return;
    }
    // The icon's parent is moved and turned, so the icon keeps its own offset and rotation under
    // it. The position must be set first, because lookAt aims from where the pivot stands.
    pivot->transform().setPosition(camera->screenToWorldPoint(point));
    pivot->transform().lookAt(targetPosition);
}
