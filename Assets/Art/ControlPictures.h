#pragma once

// The driving controls: steering wheel, arrow buttons, the hint over them, the joystick.
class ControlPictures {
public:
    ControlPictures() = delete;

    static void registerAll();
};
