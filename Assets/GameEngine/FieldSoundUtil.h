#pragma once

// The sound option as the field's spawners read it.
class FieldSoundUtil {
public:
    FieldSoundUtil() = delete;

    // IsSoundOn of the game options.
    static bool isSoundOn();
};
