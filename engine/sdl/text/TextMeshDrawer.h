#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

struct SDL_Renderer;

namespace engine {

class TextMesh;

// Draws a text mesh with the runtime's TextRenderer. anchor: where the mesh's node lands on the
// target, in SDL pixels (origin top left, y down); pixelsPerUnit: screen pixels per world unit at
// the node (camera zoom x the node's scale); angle: degrees clockwise on screen. The text is drawn at
// em x pixelsPerUnit pixels a line, placed by the mesh's anchor and aligned by its alignment, its
// colour multiplied by tint (the material's colour). Nothing for an empty text or without a font.
void drawTextMesh(SDL_Renderer* renderer, const TextMesh& mesh, Vector2 anchor, float pixelsPerUnit,
                  float angle = 0.0f, const Color& tint = Color::white());

}  // namespace engine
