#pragma once

// The engine's demo, shown until the game's scene exists: a scrolling road grid, generated cars
// turned and tinted, sparks, a glow, and text in Traditional Chinese, Simplified Chinese, Japanese
// and English, each in its own face.
void buildDemoScene();
