#pragma once

namespace engine {

// The kind of device a player used last: the hints on screen show its keys or buttons.
enum class InputDevice { Pointer, Keyboard, Controller };

// The family of a game controller, for the names of its buttons: Xbox-like pads (and any pad SDL
// maps without knowing its family) label A B X Y, LB RB, LT RT; PlayStation pads cross, circle,
// L1 R1, L2 R2; Nintendo pads A B X Y, L R, ZL ZR.
enum class ControllerType { Generic, Xbox, PlayStation, Nintendo };

}  // namespace engine
