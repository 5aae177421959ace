#pragma once

#include <cstdint>

// The game manager's state.
enum class GameState : std::int32_t {
    menu = 0,      // main menu shown; no run
    game = 1,      // a run through the stages
    gameover = 2,  // the car was destroyed; the game-over sequence runs
    shop = 3,      // the shop is shown
    bossmode = 4,  // a run that goes straight to a chosen boss
};
