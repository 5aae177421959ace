#pragma once

// The bosses' shots (boss missile, bullet, falling bomb), the muzzle flash and the blood bar.
class BossPictures {
public:
    BossPictures() = delete;

    static void registerAll();
};
