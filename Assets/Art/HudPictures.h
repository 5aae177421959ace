#pragma once

// The in-game display's icons, panels and buttons, and the off-screen markers.
class HudPictures {
public:
    HudPictures() = delete;

    static void registerAll();
};
