#pragma once

struct SDL_Surface;

namespace engine {

class Picture;

// A new RGBA32 surface holding a copy of the picture's pixels (the caller frees it with
// SDL_FreeSurface); null, with an error line, for an empty picture or when SDL cannot make it.
SDL_Surface* makeSdlSurface(const Picture& picture);

}  // namespace engine
