#pragma once

// The tanks' sounds: the cannon's boom and the clang of a hit on the armour.
class BossSounds {
public:
    BossSounds() = delete;

    static void registerAll();
};
