#pragma once

// The main menu's and the language screen's buttons, icons, panels and shades.
class MenuPictures {
public:
    MenuPictures() = delete;

    static void registerAll();
};
