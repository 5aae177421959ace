/*
 * Renders the text at a whole pixel size, then lets SDL stretch and rotate the texture to the
 * exact size. Positions and scales that are not finite, or text under one pixel, end the call
 * before anything is rendered, while a bad angle just becomes 0. The texture stays in
 * TextRenderer's cache and is not freed here.
 */
#include "engine/sdl/text/TextMeshDrawer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/math/Color32.h"
#include "engine/render/TextMesh.h"
#include "engine/sdl/text/TextRenderer.h"
#include "engine/sdl/text/TextStyle.h"

namespace engine {

void drawTextMesh(SDL_Renderer* renderer, const TextMesh& mesh, Vector2 anchor, float pixelsPerUnit,
                  float angle, const Color& tint) {
    TextRenderer* text = TextRenderer::instance();
    if (renderer == nullptr || text == nullptr || mesh.text().empty() || !std::isfinite(pixelsPerUnit) ||
        pixelsPerUnit <= 0.0f || !std::isfinite(anchor.x) || !std::isfinite(anchor.y)) {
        return;
    }
    const float pixels = mesh.em() * pixelsPerUnit;
    if (!std::isfinite(pixels) || pixels < 1.0f) {
        return;
    }
    TextStyle style;
    style.font = mesh.font();
    style.size = std::clamp(static_cast<int>(std::lround(pixels)), 1, 512);
    style.color = Color32(Color(mesh.color().r * tint.r, mesh.color().g * tint.g, mesh.color().b * tint.b,
                                mesh.color().a * tint.a));
    style.alignment = mesh.alignment();
    const TextTexture t = text->render(renderer, mesh.text(), style);
    if (t.texture == nullptr) {
        return;
    }
    // Drawn at the clamped size: scale to the size asked.
    const float scale = pixels / static_cast<float>(style.size);
    const float w = static_cast<float>(t.width) * scale;
    const float h = static_cast<float>(t.height) * scale;
    // The anchor's value is read as a 3 x 3 grid, left to right, then top to bottom: 5 is column
    // 2, row 1, so the pivot is (w, h / 2). Subtracting it puts the pivot on the anchor point,
    // about which the text turns.
    const int column = static_cast<int>(mesh.anchor()) % 3;
    const int row = static_cast<int>(mesh.anchor()) / 3;
    const SDL_FPoint pivot{0.5f * w * static_cast<float>(column), 0.5f * h * static_cast<float>(row)};
    const SDL_FRect dst{anchor.x - pivot.x, anchor.y - pivot.y, w, h};
    SDL_RenderCopyExF(renderer, t.texture, nullptr, &dst, std::isfinite(angle) ? angle : 0.0, &pivot,
                      SDL_FLIP_NONE);
}

}  // namespace engine
