#pragma once

// Fixed debug switches, consulted by several components; never changed at run time.
class DebugMode {
public:
    DebugMode() = delete;

    // The left and right arrow keys steer like the on-screen buttons.
    static constexpr bool IsKeyArrowControl = true;
    // The in-game display checks keyboard shortcut commands each frame.
    static constexpr bool IsKeyInCommand = false;
    // A hit does not take a life.
    static constexpr bool IsFoeverLife = false;
    // The car starts with the shield switched on.
    static constexpr bool IsTestFoeverInvulnerable = false;
    // Police cars are never released.
    static constexpr bool IsStopSpawnPolice = false;
    // The level progress does not advance.
    static constexpr bool IsStopUpdateLevelProcess = false;
};
