#pragma once

// The stand-in boss of the stages whose own boss is still to come, the bosses' shots (boss missile,
// bullet, falling bomb), the muzzle flash and the blood bar.
class BossPictures {
public:
    BossPictures() = delete;

    static void registerAll();
};
