/*
 * Paints the banner back to front with plain SDL fills and cached text textures. bannerRect turns
 * the service's size and position into a pixel rectangle, and the border, badge and caption take
 * their sizes from that rectangle's height. The words come from TextRenderer, so when no font
 * opens the strip and badge are still filled and just the words are left out.
 */
#include "engine/sdl/services/AdBannerDrawer.h"

#include <SDL.h>

#include <algorithm>

#include "engine/render/Screen.h"
#include "engine/sdl/text/TextRenderer.h"
#include "engine/sdl/text/TextStyle.h"
#include "engine/services/AdBannerService.h"

namespace engine {

namespace {

constexpr SDL_Color kStrip{31, 35, 38, 255};
constexpr SDL_Color kBorder{95, 107, 115, 255};
constexpr SDL_Color kBadge{242, 183, 5, 255};
constexpr Color32 kBadgeText{31, 35, 38, 255};
constexpr Color32 kCaption{154, 160, 166, 255};

void fill(SDL_Renderer* pRenderer, const SDL_Rect& pRect, const SDL_Color& pColor) {
    SDL_SetRenderDrawColor(pRenderer, pColor.r, pColor.g, pColor.b, pColor.a);
    SDL_RenderFillRect(pRenderer, &pRect);
}

// An anchor between 0 and 1 picks a share of the free space beside the banner. anchor.y counts
// upwards while SDL's y counts down, hence the 1 - anchor.y: on an 800 x 600 screen a 320 x 50
// banner with anchor (0.5, 0) lands at x 240, y 550.
SDL_Rect bannerRect(const AdBannerService& pBanner, int pScreenWidth, int pScreenHeight) {
    const int w = AdBannerService::widthInPixels(pBanner.size(), pScreenWidth, Screen::dpi());
    const int h = AdBannerService::heightInPixels(pBanner.size(), pScreenWidth, pScreenHeight, Screen::dpi());
    const Vector2 anchor = adPositionAnchor(pBanner.position());
    const int x = static_cast<int>(anchor.x * static_cast<float>(pScreenWidth - w));
    const int y = static_cast<int>((1.0f - anchor.y) * static_cast<float>(pScreenHeight - h));
    return SDL_Rect{x, y, w, h};
}

// The text's texture, or an empty one when no font is available.
TextTexture text(SDL_Renderer* pRenderer, const char* pText, int pSize, const Color32& pColor) {
    TextRenderer* texts = TextRenderer::instance();
    if (texts == nullptr) {
        return {};
    }
    TextStyle style;
    style.size = pSize;
    style.color = pColor;
    return texts->render(pRenderer, pText, style);
}

void copy(SDL_Renderer* pRenderer, const TextTexture& pText, int pX, int pY) {
    if (pText.texture != nullptr) {
        const SDL_Rect dst{pX, pY, pText.width, pText.height};
        SDL_RenderCopy(pRenderer, pText.texture, nullptr, &dst);
    }
}

}  // namespace

void drawAdBanner(SDL_Renderer* renderer, int screenWidth, int screenHeight) {
    const AdBannerService* banner = AdBannerService::existing();
    if (renderer == nullptr || banner == nullptr || !banner->isShown() || banner->hasHouseAds()) {
        return;
    }
    const SDL_Rect strip = bannerRect(*banner, screenWidth, screenHeight);
    if (strip.w < 4 || strip.h < 4) {
        return;
    }
    // The fills must overwrite rather than blend, and the caller's mode is put back at the end.
    // Text is not affected, as a texture is copied with its own blend mode.
    SDL_BlendMode previous = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(renderer, &previous);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);

    const int line = std::max(1, strip.h / 40);
    // The border is what the smaller inner fill leaves uncovered: a strip 50 high gets a line of 1
    // pixel, one 100 high gets 2.
    fill(renderer, strip, kBorder);
    fill(renderer, SDL_Rect{strip.x + line, strip.y + line, strip.w - 2 * line, strip.h - 2 * line}, kStrip);

    // The "Ad" badge in the top-left corner, inside the border.
    const int badgeSize = std::max(8, strip.h / 4);
    const TextTexture badgeText = text(renderer, "Ad", badgeSize, kBadgeText);
    const int badgeW = std::max(badgeSize + 4, badgeText.width + 2 * line + 4);
    const int badgeH = std::max(badgeSize, badgeText.height);
    fill(renderer, SDL_Rect{strip.x + line, strip.y + line, badgeW, badgeH}, kBadge);
    copy(renderer, badgeText, strip.x + line + (badgeW - badgeText.width) / 2,
         strip.y + line + (badgeH - badgeText.height) / 2);

    // The badge is already copied at this point, because render may evict and destroy an older
    // texture when the cache is full.
    const TextTexture caption = text(renderer, "Advertisement", std::max(9, strip.h * 3 / 10), kCaption);
    copy(renderer, caption, strip.x + (strip.w - caption.width) / 2,
         strip.y + (strip.h - caption.height) / 2);

    SDL_SetRenderDrawBlendMode(renderer, previous);
}

}  // namespace engine
