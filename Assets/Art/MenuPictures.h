#pragma once

#include <cstdint>

namespace engine {
class Canvas2D;
}

// The main menu's and the language screen's buttons, icons, panels and shades, and the pieces other
// screens draw theirs from in the same style.
class MenuPictures {
public:
    MenuPictures() = delete;

    static void registerAll();

    // The soft shadow under the menus' shapes.
    static void dropShadow(engine::Canvas2D& c, float blur = 4.0f, float alpha = 0.5f);
    // A glossy pill of w x h in three tones: a dark base below, the face from light to dark, a light
    // gloss on its upper half, and a rim.
    static void pill(engine::Canvas2D& c, float w, float h, float radius, std::uint32_t base,
                     std::uint32_t light, std::uint32_t dark, std::uint32_t rim);
    // The 96 x 96 disc of a round menu button: dark glass with a rim in the accent colour.
    static void roundBase(engine::Canvas2D& c, std::uint32_t accent);
};
