#include "engine/sdl/SdlWindow.h"

#include <SDL.h>
#include <SDL_image.h>

#include <system_error>

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {

PixelRect toPixels(const SDL_Rect& pRect) {
    return {pRect.x, pRect.y, pRect.w, pRect.h};
}

// The bounds of the display under the window's centre, or of the first.
SDL_Rect displayBounds(SDL_Window* pWindow) {
    SDL_Rect bounds{0, 0, 0, 0};
    const int index = pWindow != nullptr ? SDL_GetWindowDisplayIndex(pWindow) : 0;
    if (SDL_GetDisplayBounds(index < 0 ? 0 : index, &bounds) != 0) {
        SDL_GetDisplayBounds(0, &bounds);
    }
    return bounds;
}

// The bounds of the display under the middle of pRect, or of the first.
SDL_Rect screenAt(const PixelRect& pRect) {
    const SDL_Point middle{pRect.x + pRect.w / 2, pRect.y + pRect.h / 2};
    SDL_Rect bounds{0, 0, pRect.w, pRect.h};
    for (int i = SDL_GetNumVideoDisplays() - 1; i >= 0; --i) {
        if (SDL_GetDisplayBounds(i, &bounds) == 0 && (i == 0 || SDL_PointInRect(&middle, &bounds))) {
            return bounds;
        }
    }
    return bounds;
}

}  // namespace

// Keeps the window's state when the runtime's services go, while the stored settings still stand
// (services go in the reverse order of their making, and this one is made after the store).
struct SdlWindow::Keeper {
    SdlWindow* window = nullptr;
    explicit Keeper(SdlWindow* pWindow) : window(pWindow) {}
    ~Keeper() {
        if (window != nullptr) {
            window->save();
            window->mKeeper = nullptr;
        }
    }
    Keeper(const Keeper&) = delete;
    Keeper& operator=(const Keeper&) = delete;
};

std::vector<PixelRect> SdlWindow::usableAreas() {
    std::vector<PixelRect> areas;
    const int count = SDL_GetNumVideoDisplays();
    for (int i = 0; i < count; ++i) {
        SDL_Rect area;
        if (SDL_GetDisplayUsableBounds(i, &area) == 0 || SDL_GetDisplayBounds(i, &area) == 0) {
            areas.push_back(toPixels(area));
        }
    }
    return areas;
}

std::unique_ptr<SdlWindow> SdlWindow::open(const Request& pRequest) {
    const std::vector<PixelRect> usable = usableAreas();
    const std::optional<WindowState> kept = pRequest.remember ? WindowPlacement::load() : std::nullopt;
    WindowState wanted;
    if (pRequest.size) {
        wanted.rect = *pRequest.size;
    } else if (kept) {
        wanted = *kept;
    } else {
        wanted.rect =
            WindowPlacement::defaultSize(usable.empty() ? PixelRect{0, 0, 1280, 720} : usable.front(),
                                         pRequest.aspect, pRequest.narrowest, pRequest.widest);
    }
    wanted.fullscreen =
        pRequest.fullscreen || (!pRequest.windowed && !pRequest.size && kept && kept->fullscreen);

    std::unique_ptr<SdlWindow> window(new SdlWindow());
    window->mRemember = pRequest.remember;
    window->mState = WindowPlacement::place(wanted, usable);
    const PixelRect& r = window->mState.rect;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Rect at{r.x, r.y, r.w, r.h};
    if (window->mState.fullscreen) {
        // Made at the display's place and size, so that the window covers the screen where no
        // window manager honours the full-screen request; the kept rectangle is for going back.
        at = screenAt(r);
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS;
    }
    window->mWindow = SDL_CreateWindow(pRequest.title.c_str(), at.x, at.y, at.w, at.h, flags);
    if (window->mWindow == nullptr) {
        return nullptr;
    }
    // The frame's title bar, known now, must stay on the display too.
    int top = 0;
    if (!window->mState.fullscreen &&
        SDL_GetWindowBordersSize(window->mWindow, &top, nullptr, nullptr, nullptr) == 0 && top > 0) {
        window->placeOnDisplays();
    }
    std::error_code ignored;
    if (!pRequest.icon.empty() && std::filesystem::is_regular_file(pRequest.icon, ignored)) {
        if (SDL_Surface* icon = IMG_Load(pRequest.icon.c_str())) {
            SDL_SetWindowIcon(window->mWindow, icon);
            SDL_FreeSurface(icon);
        } else {
            Debug::logWarning("SdlWindow: cannot read the icon " + pRequest.icon.native() + ": " +
                              IMG_GetError());
        }
    }
    if (pRequest.remember && Runtime::current() != nullptr) {
        window->mKeeper = &Runtime::current()->emplaceService<Keeper>(window.get());
    }
    return window;
}

SdlWindow::~SdlWindow() {
    if (mKeeper != nullptr) {
        mKeeper->window = nullptr;
    }
    if (mWindow != nullptr) {
        SDL_DestroyWindow(mWindow);
    }
}

void SdlWindow::setFullscreen(bool pFullscreen) {
    if (pFullscreen == mState.fullscreen) {
        return;
    }
    if (pFullscreen) {
        noteWindowed();
        mState.fullscreen = true;
        // At the display's place and size as well, so that the window covers the screen where no
        // window manager honours the full-screen request.
        const SDL_Rect screen = displayBounds(mWindow);
        SDL_SetWindowBordered(mWindow, SDL_FALSE);
        SDL_SetWindowPosition(mWindow, screen.x, screen.y);
        SDL_SetWindowSize(mWindow, screen.w, screen.h);
        SDL_SetWindowFullscreen(mWindow, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        mState.fullscreen = false;
        SDL_SetWindowFullscreen(mWindow, 0);
        SDL_SetWindowBordered(mWindow, SDL_TRUE);
        placeOnDisplays();
    }
    save();
}

void SdlWindow::noteWindowed() {
    // Only a window's own rectangle is kept, never the full screen's.
    if (mState.fullscreen || (SDL_GetWindowFlags(mWindow) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        return;
    }
    PixelRect& r = mState.rect;
    SDL_GetWindowPosition(mWindow, &r.x, &r.y);
    SDL_GetWindowSize(mWindow, &r.w, &r.h);
    mState.hasPosition = true;
}

void SdlWindow::placeOnDisplays() {
    int top = 0;
    if (SDL_GetWindowBordersSize(mWindow, &top, nullptr, nullptr, nullptr) != 0) {
        top = 0;
    }
    mState = WindowPlacement::place(mState, usableAreas(), top);
    SDL_SetWindowSize(mWindow, mState.rect.w, mState.rect.h);
    SDL_SetWindowPosition(mWindow, mState.rect.x, mState.rect.y);
}

bool SdlWindow::handle(const SDL_Event& pEvent) {
    switch (pEvent.type) {
        case SDL_KEYDOWN: {
            const SDL_Keycode key = pEvent.key.keysym.sym;
            const bool alt = (pEvent.key.keysym.mod & KMOD_ALT) != 0;
            if (key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER))) {
                if (pEvent.key.repeat == 0) {
                    setFullscreen(!mState.fullscreen);
                }
                return true;
            }
            return false;
        }
        case SDL_WINDOWEVENT:
            if (pEvent.window.event == SDL_WINDOWEVENT_MOVED ||
                pEvent.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                noteWindowed();
            }
            return false;
        case SDL_DISPLAYEVENT:
            if (pEvent.display.event == SDL_DISPLAYEVENT_DISCONNECTED) {
                if (mState.fullscreen) {
                    const SDL_Rect screen = displayBounds(mWindow);
                    SDL_SetWindowPosition(mWindow, screen.x, screen.y);
                    SDL_SetWindowSize(mWindow, screen.w, screen.h);
                } else {
                    placeOnDisplays();
                }
            }
            return false;
        default:
            return false;
    }
}

void SdlWindow::save() const {
    if (mRemember) {
        WindowPlacement::save(mState);
    }
}

}  // namespace engine
