#pragma once

#include <vector>

// The background music: an upbeat chase loop (bass, drums, arpeggio, lead) in A minor.
class GameMusic {
public:
    GameMusic() = delete;

    static void registerAll();
    // The loop's samples (12 s at 160 beats a minute; its end runs on into its start).
    static std::vector<float> chaseLoop();
};
