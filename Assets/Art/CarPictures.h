#pragma once

#include <cstdint>

namespace engine {
class Canvas2D;
}

// The player's cars, the police car and what is drawn about them (shield, headlights, police light
// glows, tyre marks).
class CarPictures {
public:
    enum class Trim { Plain, Stripes, TaxiSign, BonnetStripes, Wing, Police, Rally, Viper };

    struct Style {
        std::uint32_t body = 0xE53935;
        std::uint32_t accent = 0xFFFFFF;
        Trim trim = Trim::Plain;
    };

    CarPictures() = delete;

    // The player's looks and the police car, and each look again three times finer for the shop.
    static void registerAll();
    // A car in the 96 x 160 layout, nose up, scaled by scale with its top left at (x, y).
    static void drawCar(engine::Canvas2D& canvas, const Style& style, float x, float y, float scale);
};
