#pragma once

// The bosses seen from above: the stand-in boss of the stages whose own boss is still to come.
class BossPictures {
public:
    BossPictures() = delete;

    static void registerAll();
};
