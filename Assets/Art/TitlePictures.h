#pragma once

#include <filesystem>

// The game's title in each language: a traffic light over the name, drawn with the language's
// own face of the interface font.
class TitlePictures {
public:
    TitlePictures() = delete;

    static void registerAll();
    // Registers them again so that each, once drawn, is kept in a file of the folder and read from
    // there on later starts of the same program with the same font files.
    static void keepCopiesIn(const std::filesystem::path& folder);
};
