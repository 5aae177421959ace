#pragma once

// Missiles and effects: the homing missile and its flame, explosion frames, sparks, smoke, clouds.
class EffectPictures {
public:
    EffectPictures() = delete;

    static void registerAll();
};
