#include "Assets/Art/HudPictures.h"

#include <cstdint>

#include "Assets/Art/ArtKit.h"
#include "Assets/Art/ArtNames.h"
#include "Assets/Art/CarPictures.h"
#include "Assets/Art/ItemPictures.h"
#include "engine/picture/Canvas2D.h"
#include "engine/picture/Picture.h"
#include "engine/picture/Pictures.h"

using engine::Canvas2D;
using engine::Color;
using engine::Paint;
using engine::Picture;
using engine::Vector2;

namespace {

void iconShadow(Canvas2D& c) {
    c.setShadow(Vector2(0.0f, 2.5f), 3.0f, Color(0.0f, 0.0f, 0.0f, 0.5f));
}

Picture heart(bool full) {
    Picture p(64, 64);
    Canvas2D c(p);
    const auto shape = ArtKit::heart({32, 33}, 54);
    if (full) {
        iconShadow(c);
        c.fillPolygon(shape, ArtKit::hex(0xFFFFFF));
        c.clearShadow();
        c.fillPolygon(
            ArtKit::heart({32, 33}, 46),
            Paint::linear({0, 10}, {0, 56}, {{0.0f, ArtKit::hex(0xFF6E6E)}, {1.0f, ArtKit::hex(0xC2185B)}}));
        ArtKit::fillRotatedEllipse(c, {21, 21}, 7, 4, -0.6f, ArtKit::hex(0xFFFFFF, 0.7f));
    } else {
        c.fillPolygon(shape, ArtKit::hex(0x263238, 0.5f));
        c.strokePolygon(ArtKit::heart({32, 33}, 50), 3, ArtKit::hex(0xB0BEC5, 0.9f));
    }
    return p;
}

Picture carLife() {
    Picture p(64, 64);
    Canvas2D c(p);
    // The default car, turned to fit: 96 x 160 scaled to 34 x 57.
    CarPictures::drawCar(c, {0xE53935, 0xFFFFFF, CarPictures::Trim::Plain}, 15, 3, 0.36f);
    return p;
}

Picture coinIcon() {
    Picture p(64, 64);
    Canvas2D c(p);
    ItemPictures::drawCoin(c, 32, 30, 27);
    return p;
}

Picture scoreStar() {
    Picture p(64, 64);
    Canvas2D c(p);
    iconShadow(c);
    c.fillPolygon(ArtKit::star({32, 33}, 30, 14, 5), ArtKit::hex(0xFFFFFF));
    c.clearShadow();
    c.fillPolygon(
        ArtKit::star({32, 33}, 25, 11, 5),
        Paint::linear({0, 8}, {0, 56}, {{0.0f, ArtKit::hex(0xFFF176)}, {1.0f, ArtKit::hex(0xFF8F00)}}));
    c.fillPolygon({{32, 8}, {38, 25}, {32, 33}}, ArtKit::hex(0xFFFFFF, 0.35f));
    return p;
}

Picture panel() {
    Picture p(96, 96);
    Canvas2D c(p);
    c.setShadow(Vector2(0, 3), 4, Color(0.0f, 0.0f, 0.0f, 0.4f));
    c.fillRoundedRect(4, 4, 88, 86, 22, ArtKit::hex(0x0B1220, 0.72f));
    c.clearShadow();
    c.fillRoundedRect(6, 6, 84, 30, 20, ArtKit::hex(0xFFFFFF, 0.08f));
    c.strokeRoundedRect(5, 5, 86, 84, 21, 2, ArtKit::hex(0xFFFFFF, 0.35f));
    return p;
}

// An arrow pointing to the picture's top in the kind's colour, an icon dot in its middle.
Picture marker(int size, std::uint32_t colour, std::uint32_t dot) {
    Picture p(size, size);
    Canvas2D c(p);
    const float s = static_cast<float>(size) / 64.0f;
    const float m = static_cast<float>(size) / 2.0f;
    const Color fill = ArtKit::hex(colour);
    const auto arrow = [&](float grow) {
        return std::vector<Vector2>{{m, (4 - grow) * s},
                                    {(58 + grow) * s, (52 + grow * 0.6f) * s},
                                    {m, (42 + grow * 0.3f) * s},
                                    {(6 - grow) * s, (52 + grow * 0.6f) * s}};
    };
    iconShadow(c);
    c.fillPolygon(arrow(2.5f), ArtKit::hex(0xFFFFFF));
    c.clearShadow();
    c.fillPolygon(arrow(0.0f), Paint::linear({0, 4 * s}, {0, 52 * s},
                                             {{0.0f, ArtKit::mix(fill, Color::white(), 0.35f)},
                                              {1.0f, ArtKit::shade(fill, 0.75f)}}));
    c.fillCircle({m, 32 * s}, 7 * s, ArtKit::hex(0xFFFFFF));
    c.fillCircle({m, 32 * s}, 4.5f * s, ArtKit::hex(dot));
    return p;
}

}  // namespace

void HudPictures::registerAll() {
    using engine::Pictures;
    Pictures::registerGenerator(ArtNames::kHudHeart, [] { return heart(true); });
    Pictures::registerGenerator(ArtNames::kHudHeartEmpty, [] { return heart(false); });
    Pictures::registerGenerator(ArtNames::kHudCarLife, carLife);
    Pictures::registerGenerator(ArtNames::kHudCoin, coinIcon);
    Pictures::registerGenerator(ArtNames::kHudScore, scoreStar);
    Pictures::registerGenerator(ArtNames::kHudPanel, panel);
    Pictures::registerGenerator(ArtNames::kButton,
                                [] { return ArtKit::glossyButton(0xFFB74D, 0xF57C00, 0xBF360C); });
    Pictures::registerGenerator(ArtNames::kMarkerPolice, [] { return marker(64, 0x2962FF, 0xFF1744); });
    Pictures::registerGenerator(ArtNames::kMarkerMissile, [] { return marker(64, 0xFF6D00, 0x37474F); });
    Pictures::registerGenerator(ArtNames::kMarkerPoint, [] { return marker(64, 0xFFB300, 0xFFD54F); });
    Pictures::registerGenerator(ArtNames::kMarkerBonus, [] { return marker(64, 0x00B8D4, 0x2979FF); });
    Pictures::registerGenerator(ArtNames::kMarkerBoss, [] { return marker(80, 0x8E24AA, 0x212121); });
}
