#pragma once

#include <filesystem>

// The game's pictures and sounds, drawn and synthesised in code at start-up.
class GameArt {
public:
    GameArt() = delete;

    // Registers a picture generator and a sound generator under every name of ArtNames.h. Safe to
    // call more than once: they are registered once per process.
    static void registerAll();
    // Registers every generator again, which drops the pictures and sounds made so far: the next
    // request makes each anew (for benchmarks of their making).
    static void registerAgain();
    // Registers them and starts drawing and synthesising them on worker threads, so that start-up
    // need not wait for them; each is made once per process and kept. The titles are left to the
    // first screen that shows them: they are drawn with the fonts. The program calls this first.
    static void prepareInBackground();
    // Keeps the pictures drawn on the main thread (the titles) in files of the folder, to be read
    // on the next start instead of drawn.
    static void keepCopiesIn(const std::filesystem::path& folder);
};
