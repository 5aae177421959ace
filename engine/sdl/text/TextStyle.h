#pragma once

#include <string>

#include "engine/math/Color32.h"
#include "engine/render/TextAlignment.h"

namespace engine {

// How a text is drawn. font: a font file, or a resource path (with .ttf, .otf or .ttc under the
// resources folder); empty for the default font. face: the face index inside a collection, -1 for the
// face of the interface language (FontLibrary::setLanguage). size in pixels; wrapWidth 0 breaks lines
// only at '\n'.
struct TextStyle {
    std::string font;
    int size = 16;
    int face = -1;
    Color32 color{255, 255, 255, 255};
    TextAlignment alignment = TextAlignment::Left;
    int wrapWidth = 0;
};

}  // namespace engine
