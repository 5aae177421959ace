#pragma once

#include <memory>
#include <vector>

#include "Assets/GameEngine/ObjectTypeSpawn.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

namespace engine {
class Prefab;
class SceneNode;
class SpriteRenderer;
class Transform;
}  // namespace engine

// Off-screen markers: after each frame, a marker at the screen edge points at each registered
// thing that no camera sees. Each marker sprite is the child of a pivot, which is moved and turned.
class FollowIcons : public engine::Behaviour {
    ENGINE_CLONEABLE(FollowIcons)
public:
    static inline engine::Ref<FollowIcons> instance;

    FollowIcons() = default;
    // The copy keeps the markers and templates of the settings, not the registered things.
    FollowIcons(const FollowIcons& other);

    std::vector<engine::Ref<engine::SpriteRenderer>> SpawnedPoint;
    std::vector<engine::Ref<engine::SpriteRenderer>> SpawnedMissile;
    std::vector<engine::Ref<engine::SpriteRenderer>> SpawnedBonus;
    std::vector<engine::Ref<engine::SpriteRenderer>> SpawnedPolice;
    // The boss body, or none.
    engine::Ref<engine::SpriteRenderer> mSpriteBoss;
    engine::Ref<engine::SpriteRenderer> missileIcon;
    engine::Ref<engine::SpriteRenderer> pointIcon;
    engine::Ref<engine::SpriteRenderer> bonusIcon;
    engine::Ref<engine::SpriteRenderer> P_BossIcon;
    // Template of a police marker (holds a sprite renderer).
    std::shared_ptr<const engine::Prefab> P_PoliceIconPrefab;
    // The police markers made so far; never destroyed.
    std::vector<engine::Ref<engine::SpriteRenderer>> mListPoliceIcon;
    // The car controller's transform, taken on the first frame.
    engine::Ref<engine::SceneNode> planeTransform;
    float screenW = 0.0f;
    float screenH = 0.0f;

    void AssignLastPoint(engine::SceneNode* item);
    void AssignLastMissile(engine::SceneNode* item);
    void AssignLastBonus(engine::SceneNode* item);
    void AssignLastPolice(engine::SceneNode* item);
    // Removes the first sprite renderer of item from the list of its kind; other kinds do nothing.
    void RemoveElement(ObjectTypeSpawn objectType, engine::SceneNode* item);
    void assignBossBody(engine::SpriteRenderer* pSpriteRenderer);
    void removeBossBody();

protected:
    void onCreate() override;
    void onStart() override;
    void onLateUpdate() override;

private:
    void FollowItem(engine::SpriteRenderer* target, engine::SpriteRenderer* icon);
};
