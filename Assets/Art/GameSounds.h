#pragma once

// The short sound effects and the police siren loop.
class GameSounds {
public:
    GameSounds() = delete;

    static void registerAll();
};
