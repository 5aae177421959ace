#pragma once

// The game's one scene: the camera over the scrolling field, the managers, the spawners, the
// driving controls and the in-game display. registerContent() registers the pictures, sounds,
// object templates and the scene itself (once per process); loadScene() then builds it.
class GameScene {
public:
    GameScene() = delete;

    static constexpr const char* kSceneName = "Game";
    // The layer of the joystick panel, seen only by its own camera.
    static constexpr int kJoystickLayer = 8;
    // The layer of the shop's showroom, seen only by the shop's camera.
    static constexpr int kShopLayer = 9;
    // The screen shapes (width / height) the scene is laid out for, from the tallest phone to a 21:9
    // monitor (3440 x 1440): portrait below 1, landscape from 1 on. A window beyond them shows bars.
    static constexpr double kNarrowestAspect = 9.0 / 21.0;
    static constexpr double kWidestAspect = 2.4;

    static void registerContent();
    static void loadScene();
    // The builder registered under kSceneName.
    static void build();
};
