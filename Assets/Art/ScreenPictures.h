#pragma once

// The pictures of the screens over a run (pause, game over, one more chance, tutorial), the
// display's pause and help buttons and the boss selection's tiles.
class ScreenPictures {
public:
    ScreenPictures() = delete;

    static void registerAll();
};
