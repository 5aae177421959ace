#pragma once

// The shop's showroom (floor, turntable, the padlock on locked vehicles) and the shop screen's
// buttons and icons, in the menus' style.
class ShopPictures {
public:
    ShopPictures() = delete;

    static void registerAll();
};
