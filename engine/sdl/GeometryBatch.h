#pragma once

#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// A vertex as SDL_RenderGeometry takes it (the layout is checked against SDL_Vertex).
struct QuadVertex {
    float x = 0.0f;
    float y = 0.0f;
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
    float u = 0.0f;
    float v = 0.0f;
};

// Quads gathered for one texture and drawn by one SDL_RenderGeometry call; adding a quad of another
// texture draws what was gathered first.
class GeometryBatch {
public:
    explicit GeometryBatch(SDL_Renderer* renderer) : mRenderer(renderer) {}

    // Corners in order around the quad (top left, top right, bottom right, bottom left or any
    // consistent winding).
    void addQuad(SDL_Texture* texture, const QuadVertex (&corners)[4]);
    void flush();
    // Draw calls made since the last reset.
    int drawCalls() const { return mDrawCalls; }
    void resetStats() { mDrawCalls = 0; }

private:
    SDL_Renderer* mRenderer;
    SDL_Texture* mTexture = nullptr;
    std::vector<QuadVertex> mVertices;
    std::vector<int> mIndices;
    int mDrawCalls = 0;
};

}  // namespace engine
