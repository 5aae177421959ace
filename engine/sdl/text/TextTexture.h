#pragma once

struct SDL_Texture;

namespace engine {

// A rendered text: the texture (owned by the TextRenderer's cache) and its size in pixels. A null
// texture for an empty text or when no font could be opened.
struct TextTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

}  // namespace engine
