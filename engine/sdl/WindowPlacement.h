#pragma once

#include <optional>
#include <vector>

#include "engine/sdl/Letterbox.h"

namespace engine {

// The window on the desktop: its windowed rectangle (the inside of the frame, in desktop
// coordinates) and whether it is full screen. The stored settings keep it between launches.
struct WindowState {
    PixelRect rect;
    // Without a position the window opens centred on the first display.
    bool hasPosition = false;
    bool fullscreen = false;
};

// Where the window opens: never larger than the usable area of its display (the desktop less the
// panels), and back on a display when the one it was on is gone.
class WindowPlacement {
public:
    static constexpr const char* kKeyX = "window-x";
    static constexpr const char* kKeyY = "window-y";
    static constexpr const char* kKeyWidth = "window-width";
    static constexpr const char* kKeyHeight = "window-height";
    static constexpr const char* kKeyFullscreen = "window-fullscreen";
    // Share of the usable area a window takes by default.
    static constexpr double kDefaultShare = 0.85;

    WindowPlacement() = delete;

    // The stored window; none when no size is kept. Values out of range are passed over with a
    // warning line.
    static std::optional<WindowState> load();
    static void save(const WindowState& pState);

    // The default window's size on a display whose usable area is pUsable: kDefaultShare of it, of
    // the display's own shape held to pNarrowest..pWidest (width / height), or of the shape pAspect
    // when that range is 0.
    static PixelRect defaultSize(const PixelRect& pUsable, double pAspect, double pNarrowest, double pWidest);

    // pWanted on displays whose usable areas are pUsable (the first the primary one). The display is
    // the one under the window's centre; when none is (that display is gone) or there is no
    // position, the first, with the window centred on it. The size shrinks, keeping its shape, to
    // fit the display's area less pTitleBar pixels at the top, and the window is moved inside it.
    static WindowState place(WindowState pWanted, const std::vector<PixelRect>& pUsable, int pTitleBar = 0);
};

}  // namespace engine
