#pragma once

// The in-game display's stage pictures: the stage badge, the progress bar, the countdown's
// stopwatch and plate, and the ribbons of the goal and the stage clear.
class StageHudPictures {
public:
    StageHudPictures() = delete;

    static void registerAll();
};
