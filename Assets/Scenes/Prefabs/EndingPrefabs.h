#pragma once

// The object templates of the ending: the fireworks group that the ending screen sets off (at
// AllClearGUI_Script::kFireworkPath), and the shells its launchers fire around the camera, in four
// colours.
class EndingPrefabs {
public:
    EndingPrefabs() = delete;

    static constexpr const char* kShells[] = {
        "PrefabObject/ThisGame/Effect/FireworkGold", "PrefabObject/ThisGame/Effect/FireworkRed",
        "PrefabObject/ThisGame/Effect/FireworkCyan", "PrefabObject/ThisGame/Effect/FireworkGreen"};

    // Registers every template above (again, replacing earlier ones).
    static void registerPrefabs();
};
