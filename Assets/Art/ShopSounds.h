#pragma once

// The shop's sounds.
class ShopSounds {
public:
    ShopSounds() = delete;

    static void registerAll();
};
