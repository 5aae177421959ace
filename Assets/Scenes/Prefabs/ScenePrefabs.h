#pragma once

// Object templates of the scene itself: the off-screen markers. Each is a pivot (the template's
// root, moved to the screen's edge and turned toward its target) holding the marker's sprite in
// the child named after the template with "Sprite" appended ("PoliceIconSprite"). The arrow's tip
// sits on the pivot, so the marker lies inside the screen and points out of it.
class ScenePrefabs {
public:
    ScenePrefabs() = delete;

    static constexpr const char* kPoliceIcon = "PrefabObject/ThisGame/Marker/PoliceIcon";
    static constexpr const char* kPointIcon = "PrefabObject/ThisGame/Marker/PointIcon";
    static constexpr const char* kMissileIcon = "PrefabObject/ThisGame/Marker/MissileIcon";
    static constexpr const char* kBonusIcon = "PrefabObject/ThisGame/Marker/BonusIcon";
    static constexpr const char* kBossIcon = "PrefabObject/ThisGame/Marker/BossIcon";

    static void registerPrefabs();
};
