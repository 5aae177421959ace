#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdl/Letterbox.h"
#include "engine/sdl/WindowPlacement.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

// The game's window on the desktop: it opens inside the usable area of a display (at the size and
// place kept from the last launch when asked to), switches between a window and full screen
// (Alt+Enter, F11), and goes back onto a display when the one it stood on is gone.
class SdlWindow {
public:
    struct Request {
        std::string title;
        // The size asked for (points); none: the kept one, else a default for the display.
        std::optional<PixelRect> size;
        // Full screen or a window by request; neither: as kept (a window at first).
        bool fullscreen = false;
        bool windowed = false;
        // Read and keep the window's state in the stored settings.
        bool remember = false;
        // A picture (PNG) the desktop shows for the window; none or missing: SDL's.
        std::filesystem::path icon;
        // The default window's shapes (width / height): see WindowPlacement::defaultSize.
        double aspect = 9.0 / 16.0;
        double narrowest = 0.0;
        double widest = 0.0;
    };

    // Null when SDL cannot make the window (SDL_GetError tells why).
    static std::unique_ptr<SdlWindow> open(const Request& pRequest);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* get() const { return mWindow; }
    bool isFullscreen() const { return mState.fullscreen; }
    void setFullscreen(bool pFullscreen);
    // Follows the window's and the displays' events; true for the full-screen keys, which are the
    // window's and go no further.
    bool handle(const SDL_Event& pEvent);
    // The windowed rectangle and the full-screen state, as kept.
    const WindowState& state() const { return mState; }
    // Keeps the state in the stored settings (when asked to remember).
    void save() const;

    // The usable areas of the displays, the primary first.
    static std::vector<PixelRect> usableAreas();

private:
    struct Keeper;

    SdlWindow() = default;
    void noteWindowed();
    void placeOnDisplays();

    SDL_Window* mWindow = nullptr;
    WindowState mState;
    bool mRemember = false;
    Keeper* mKeeper = nullptr;
};

}  // namespace engine
