#pragma once

#include <string_view>

// Templates of the sound manager (its four sources) and the music player.
class SoundPrefabs {
public:
    SoundPrefabs() = delete;

    static constexpr std::string_view kSoundsManagerPath = "PrefabObject/ThisGame/SoundsManager";
    static constexpr std::string_view kBackgroundMusicPath = "PrefabObject/ThisGame/BackgroundMusic";
    // The music's full volume.
    static constexpr float kMusicVolume = 0.6f;

    static void registerPrefabs();
};
