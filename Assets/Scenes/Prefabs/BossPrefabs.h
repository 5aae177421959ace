#pragma once

#include <string_view>

#include "Assets/Scripts/AView/Bullet/FallBombScript.h"

// The object templates of the bosses at the stage table's resource paths, and their shots.
class BossPrefabs {
public:
    BossPrefabs() = delete;

    static constexpr std::string_view kMissileB = "PrefabObject/ThisGame/Bullet/MissileBObject";
    static constexpr std::string_view kBullet = "PrefabObject/ThisGame/Bullet/BulletObject";
    static constexpr std::string_view kFallBomb = Assets::Scripts::AView::Bullet::FallBombScript::kPrefabPath;

    // Registers every template (again, replacing earlier ones).
    static void registerPrefabs();
};
