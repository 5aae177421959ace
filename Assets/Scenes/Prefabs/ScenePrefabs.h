#pragma once

// Object templates of the scene itself: the off-screen marker of a police car.
class ScenePrefabs {
public:
    ScenePrefabs() = delete;

    static constexpr const char* kPoliceIcon = "PrefabObject/ThisGame/Marker/PoliceIcon";

    static void registerPrefabs();
};
