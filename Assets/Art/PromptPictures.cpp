/*
 * Paints the prompt card, the star row, the thumb and the banner's strip and badge, and registers
 * them, with two glossy buttons, under names from ArtNames. Positions are fixed pixel numbers for
 * one picture size, and gradients use the same coordinates, so a shape that moves needs its
 * gradient's ends moved with it. Where a shadow is used, it is cleared before gloss and fine
 * detail are added.
 */
#include "Assets/Art/PromptPictures.h"

#include "Assets/Art/ArtKit.h"
#include "Assets/Art/ArtNames.h"
#include "engine/picture/Canvas2D.h"
#include "engine/picture/Picture.h"
#include "engine/picture/Pictures.h"

using engine::Canvas2D;
using engine::Color;
using engine::Paint;
using engine::Picture;
using engine::Vector2;

namespace {

// A deep night-blue card with a gold rim and a glassy top.
Picture card() {
    Picture p(128, 128);
    Canvas2D c(p);
    c.setShadow(Vector2(0, 4), 6, Color(0.0f, 0.0f, 0.0f, 0.55f));
    c.fillRoundedRect(
        6, 5, 116, 114, 30,
        Paint::linear({0, 5}, {0, 119}, {{0.0f, ArtKit::hex(0x1C2A4A)}, {1.0f, ArtKit::hex(0x0B1220)}}));
    c.clearShadow();
    c.fillRoundedRect(10, 9, 108, 40, 24, ArtKit::hex(0xFFFFFF, 0.07f));
    // The rim lies 1 pixel inside the card and its radius is 1 less, 29 against 30, so the corners
    // stay parallel.
    c.strokeRoundedRect(
        7, 6, 114, 112, 29, 3,
        Paint::linear({0, 6}, {0, 118}, {{0.0f, ArtKit::hex(0xFFE082)}, {1.0f, ArtKit::hex(0xFF8F00)}}));
    return p;
}

// Five gold stars in a row, the middle one largest.
Picture stars() {
    Picture p(320, 72);
    Canvas2D c(p);
    const float sizes[] = {22, 27, 32, 27, 22};
    const float xs[] = {40, 98, 160, 222, 280};
    for (int i = 0; i < 5; ++i) {
        const Vector2 centre(xs[i], 38);
        const float r = sizes[i];
        // Set again for each star because it is cleared below, before the gold face; set once
        // ahead of the loop, it would reach only the first star.
        c.setShadow(Vector2(0, 2.5f), 3, Color(0.0f, 0.0f, 0.0f, 0.5f));
        c.fillPolygon(ArtKit::star(centre, r + 3, (r + 3) * 0.45f, 5), ArtKit::hex(0xFFF8E1));
        c.clearShadow();
        c.fillPolygon(ArtKit::star(centre, r, r * 0.45f, 5),
                      Paint::linear({0, centre.y - r}, {0, centre.y + r},
                                    {{0.0f, ArtKit::hex(0xFFF176)}, {1.0f, ArtKit::hex(0xFF8F00)}}));
        // A pale facet between the star's tip and its centre: for the middle star, r = 32, its
        // corners are (160, 6), about (167, 28.4) and (160, 38). The factors 0.22 and 0.3 keep it
        // inside the outline, whose inner corners lie at 0.45 r.
        c.fillPolygon({{centre.x, centre.y - r}, {centre.x + r * 0.22f, centre.y - r * 0.3f}, centre},
                      ArtKit::hex(0xFFFFFF, 0.4f));
    }
    return p;
}

// A white thumb up on a darker blue disc.
Picture thumb() {
    Picture p(64, 64);
    Canvas2D c(p);
    // The disc is partly transparent and is painted before the shadow is set, so only the hand
    // casts one.
    c.fillCircle({32, 32}, 29, ArtKit::hex(0x0D47A1, 0.55f));
    c.setShadow(Vector2(0, 2), 2.5f, Color(0.0f, 0.0f, 0.0f, 0.35f));
    const Paint white = ArtKit::hex(0xFFFFFF);
    // The hand: a rounded fist with the thumb raised, and the cuff beside it.
    c.fillRoundedRect(25, 28, 22, 22, 6, white);
    c.fillPolygon({{27, 30}, {31, 15}, {36, 13}, {38, 17}, {36, 28}}, white);
    c.fillRoundedRect(15, 29, 8, 21, 2.5f, white);
    c.clearShadow();
    for (const float y : {34.0f, 39.5f, 45.0f}) {
        c.line({36, y}, {46, y}, 1.2f, ArtKit::hex(0x1565C0, 0.55f));
    }
    return p;
}

// The banner strip: night blue darkening downward, a gold line with a soft glow along its top.
Picture bannerStrip() {
    Picture p(128, 64);
    Canvas2D c(p);
    // The layers of the strip span the full width with square corners and shade only from top to
    // bottom, so all columns are alike and stretching it sideways does not distort it.
    c.fillRoundedRect(
        0, 0, 128, 64, 0,
        Paint::linear({0, 0}, {0, 64}, {{0.0f, ArtKit::hex(0x22335A)}, {1.0f, ArtKit::hex(0x0B1220)}}));
    c.fillRoundedRect(
        0, 3, 128, 8, 0,
        Paint::linear({0, 3}, {0, 11},
                      {{0.0f, ArtKit::hex(0xFFE082, 0.35f)}, {1.0f, ArtKit::hex(0xFFE082, 0.0f)}}));
    c.fillRoundedRect(
        0, 0, 128, 3, 0,
        Paint::linear({0, 0}, {0, 3}, {{0.0f, ArtKit::hex(0xFFE082)}, {1.0f, ArtKit::hex(0xFF8F00)}}));
    c.fillRoundedRect(0, 62, 128, 2, 0, ArtKit::hex(0x000000, 0.5f));
    return p;
}

// A dark glass disc with a gold rim, for the banner message's icon.
Picture bannerBadge() {
    Picture p(96, 96);
    Canvas2D c(p);
    c.setShadow(Vector2(0, 3), 4, Color(0.0f, 0.0f, 0.0f, 0.5f));
    c.fillCircle(
        {48, 48}, 42,
        Paint::linear({0, 6}, {0, 90}, {{0.0f, ArtKit::hex(0x2B3D66)}, {1.0f, ArtKit::hex(0x0B1220)}}));
    c.clearShadow();
    c.fillEllipse({48, 28}, 30, 16, ArtKit::hex(0xFFFFFF, 0.08f));
    c.strokeCircle(
        {48, 48}, 41, 4,
        Paint::linear({0, 6}, {0, 90}, {{0.0f, ArtKit::hex(0xFFE082)}, {1.0f, ArtKit::hex(0xFF8F00)}}));
    return p;
}

}  // namespace

// glossyButton needs three colours while a registered function takes no arguments, so lambdas hold
// the colours of the two buttons.
void PromptPictures::registerAll() {
    using engine::Pictures;
    Pictures::registerGenerator(ArtNames::kPromptCard, card);
    Pictures::registerGenerator(ArtNames::kPromptStars, stars);
    Pictures::registerGenerator(ArtNames::kPromptButtonPlain,
                                [] { return ArtKit::glossyButton(0x78909C, 0x455A64, 0x263238); });
    Pictures::registerGenerator(ArtNames::kLikeButton,
                                [] { return ArtKit::glossyButton(0x64B5F6, 0x1565C0, 0x0D3C78); });
    Pictures::registerGenerator(ArtNames::kLikeThumb, thumb);
    Pictures::registerGenerator(ArtNames::kBannerStrip, bannerStrip);
    Pictures::registerGenerator(ArtNames::kBannerBadge, bannerBadge);
}
