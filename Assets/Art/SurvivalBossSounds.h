#pragma once

// The sounds of the survival bosses: the boost car's engine and dash, the helicopter's rotor, the
// sky laser's hum and anger, the bomber's engines.
class SurvivalBossSounds {
public:
    SurvivalBossSounds() = delete;

    static void registerAll();
};
