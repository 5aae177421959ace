#pragma once

struct SDL_Surface;

namespace engine {

class Picture;

// A new RGBA32 surface holding a copy of the picture's pixels (the caller frees it with
// SDL_FreeSurface); null, with an error line, for an empty picture or when SDL cannot make it.
SDL_Surface* makeSdlSurface(const Picture& picture);
// A picture holding a copy of the surface's pixels in any format (the surface is not freed); an
// empty picture for null or when the surface cannot be converted.
Picture pictureFromSdlSurface(SDL_Surface* surface);

}  // namespace engine
