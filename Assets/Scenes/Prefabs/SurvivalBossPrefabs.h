#pragma once

#include <string_view>

// The object templates of the survival bosses at the stage table's resource paths (the boost car,
// the helicopter, the sky laser and the bomber), the helicopter's rocket and its searchlight.
class SurvivalBossPrefabs {
public:
    SurvivalBossPrefabs() = delete;

    static constexpr std::string_view kHelicopterMissile =
        "PrefabObject/ThisGame/Bullet/HelicopterMissileObject";
    static constexpr std::string_view kSearchlight = "PrefabObject/ThisGame/Boss/SearchlightObject";

    // Registers every template (again, replacing earlier ones).
    static void registerPrefabs();
};
