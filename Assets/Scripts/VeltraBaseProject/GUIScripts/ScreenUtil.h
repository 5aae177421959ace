#pragma once

#include <string>
#include <string_view>

namespace engine {
class SceneNode;
}

// What the screens over a run share: the menu button sound, the banner, the score report, the
// keyboard's selection and Escape.
class ScreenUtil {
public:
    ScreenUtil() = delete;

    // The sound manager's menu button sound, when there is one.
    static void playMenuButtonSound();
    // The banner ad shown or hidden, when there is one.
    static void showBanner(bool pIsShown);
    // The run's score reported to the leaderboard, when there is one.
    static void reportScore();
    // The button at pPath below the screen (a "/"-separated path of child names) becomes the
    // selection that Enter presses; nothing when it is missing.
    static void selectButton(const engine::SceneNode& pScreen, std::string_view pPath);
    // Back out of a screen: Escape, or a controller's B, went down this frame.
    static bool isBackPressed();
    // Pause a run, or go on with it: Escape, P, or a controller's Start went down this frame.
    static bool isPausePressed();
    // The authored text in the chosen language.
    static std::string translated(std::string_view pText);
};
