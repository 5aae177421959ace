#pragma once

// The sounds of the ending: the fireworks.
class EndingSounds {
public:
    EndingSounds() = delete;

    static void registerAll();
};
