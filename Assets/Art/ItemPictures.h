#pragma once

namespace engine {
class Canvas2D;
}

// Pickups and road items: coin, shield bonus, ball, banana, box, trash can, road bomb, and the glow
// behind the floating points text.
class ItemPictures {
public:
    ItemPictures() = delete;

    static void registerAll();
    // A gold coin with a star, centred at (cx, cy).
    static void drawCoin(engine::Canvas2D& canvas, float cx, float cy, float radius);
};
