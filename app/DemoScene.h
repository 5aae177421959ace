#pragma once

// The engine's demo, shown until the game's scene exists: a scrolling road grid, generated cars
// turned and tinted, sparks, a glow, and text in Traditional Chinese, Simplified Chinese, Japanese
// and English, each in its own face; over it the interface demo (a joystick driving the blue car,
// the question and message panels, toasts).
void buildDemoScene();
