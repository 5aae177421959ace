#pragma once

#include <string_view>

// The object templates of the field: police car, point coin, shield bonus, road items, explosion
// effect and homing missile.
class FieldPrefabs {
public:
    FieldPrefabs() = delete;

    static constexpr std::string_view kPolice = "PrefabObject/ThisGame/Police/PoliceCar";
    static constexpr std::string_view kPoint = "PrefabObject/ThisGame/Item/Point";
    static constexpr std::string_view kBonus = "PrefabObject/ThisGame/Item/ShieldBonus";
    static constexpr std::string_view kBall = "PrefabObject/ThisGame/Item/Ball";
    static constexpr std::string_view kBanana = "PrefabObject/ThisGame/Item/Banana";
    static constexpr std::string_view kBox = "PrefabObject/ThisGame/Item/Box";
    static constexpr std::string_view kTrash = "PrefabObject/ThisGame/Item/Trash";
    static constexpr std::string_view kBomb = "PrefabObject/ThisGame/Item/Bomb";
    static constexpr std::string_view kExplosion = "PrefabObject/ThisGame/Effect/Explosion";
    static constexpr std::string_view kMissile = "PrefabObject/ThisGame/Missile";

    // Registers every template above (again, replacing earlier ones).
    static void registerPrefabs();
};
