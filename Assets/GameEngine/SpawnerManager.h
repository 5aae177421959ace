#pragma once

#include "Assets/Scripts/CUtility/Collections/CList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

class SpawnInPlaneRadius;

// Gathers the seven spawners of the scene to pause, resume and clear them together.
class SpawnerManager : public engine::Behaviour {
    ENGINE_CLONEABLE(SpawnerManager)
public:
    static inline engine::Ref<SpawnerManager> instance;

    SpawnerManager() = default;
    SpawnerManager(const SpawnerManager& other) = default;

    engine::Ref<SpawnInPlaneRadius> coinspawner;
    engine::Ref<SpawnInPlaneRadius> policeSpawner;
    engine::Ref<SpawnInPlaneRadius> bonusspawner;
    engine::Ref<SpawnInPlaneRadius> BallSpawner;
    engine::Ref<SpawnInPlaneRadius> BananaSpawner;
    engine::Ref<SpawnInPlaneRadius> BombSpawner;
    engine::Ref<SpawnInPlaneRadius> BoxSpawner;
    // coins, police, bonus, ball, banana, bomb, box; filled on creation.
    Assets::Scripts::CUtility::Collections::CList<engine::Ref<SpawnInPlaneRadius>> mCList;

    void pauseSpawnItem_All();
    void continueSpawnItem_All();
    void destroyItem_All();
    void destroyBadItem_All();

    void remapReferences(const engine::CloneMap& map) override;

protected:
    void onCreate() override;
};
