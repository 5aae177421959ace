#pragma once

// The game's pictures and sounds, drawn and synthesised in code at start-up.
class GameArt {
public:
    GameArt() = delete;

    // Registers a picture generator and a sound generator under every name of ArtNames.h. Safe to
    // call more than once (later calls replace the generators with the same ones).
    static void registerAll();
};
