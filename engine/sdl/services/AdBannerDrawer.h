#pragma once

struct SDL_Renderer;

namespace engine {

// Draws the current runtime's ad banner (AdBannerService) over everything else while it is shown:
// a dark strip of the banner's size at its position, a thin border, a small "Ad" badge in its
// top-left corner and "Advertisement" in its middle. Nothing when there is no shown banner, or when the app
// shows house ads in it. The renderer's viewport must be the game's screen of screenWidth x screenHeight
// pixels.
void drawAdBanner(SDL_Renderer* renderer, int screenWidth, int screenHeight);

}  // namespace engine
