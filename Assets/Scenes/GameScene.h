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

    static void registerContent();
    static void loadScene();
    // The builder registered under kSceneName.
    static void build();
};
