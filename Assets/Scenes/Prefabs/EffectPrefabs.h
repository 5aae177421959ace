#pragma once

#include <string_view>

// The object templates of the scene effects: the clouds of the cloud field and the looping bursts
// that dress the survival stages (coloured sparks from the charged sky, flak around the bomber).
class EffectPrefabs {
public:
    EffectPrefabs() = delete;

    static constexpr std::string_view kClouds[] = {"PrefabObject/ThisGame/Effect/Cloud0",
                                                   "PrefabObject/ThisGame/Effect/Cloud1",
                                                   "PrefabObject/ThisGame/Effect/Cloud2"};
    static constexpr std::string_view kSkySpark = "PrefabObject/ThisGame/Effect/SkySpark";
    static constexpr std::string_view kFlak = "PrefabObject/ThisGame/Effect/Flak";
    // Clouds draw over the cars and under the aircraft.
    static constexpr int kCloudOrder = 34;

    // Registers every template above (again, replacing earlier ones).
    static void registerPrefabs();
};
