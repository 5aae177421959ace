#pragma once

#include <string_view>

// The object templates of the bosses at the stage table's resource paths, and their shots.
class BossPrefabs {
public:
    BossPrefabs() = delete;

    static constexpr std::string_view kMissileB = "PrefabObject/ThisGame/Bullet/MissileBObject";

    // Registers every template (again, replacing earlier ones).
    static void registerPrefabs();
};
