#pragma once

// The game's title in each language: a traffic light over the name, drawn with the language's
// own face of the interface font.
class TitlePictures {
public:
    TitlePictures() = delete;

    static void registerAll();
};
