#pragma once

// The four tank bosses seen from above, each a hull and a turret that turns on it: an olive tank
// with one gun, a desert rocket tank, a steel-blue tank with three guns and the black final tank.
class TankPictures {
public:
    TankPictures() = delete;

    static void registerAll();
};
