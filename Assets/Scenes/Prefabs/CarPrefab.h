#pragma once

#include <string_view>

// The player car's object template.
class CarPrefab {
public:
    CarPrefab() = delete;

    static constexpr std::string_view kPlanePath = "PrefabObject/ThisGame/Plane";

    // Registers the template under kPlanePath.
    static void registerPrefabs();
};
