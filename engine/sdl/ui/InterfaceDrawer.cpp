/*
 * Walks the canvases and their graphics in draw order and turns each visible one into textured
 * quads in a single shared batch. For each graphic it settles the clip, maps the rectangle's
 * corners into a RectFrame, then hands over to drawImage or the text drawer, which both add to
 * that batch. Order matters throughout: the text caches are trimmed before the first quad is
 * added, the batch is flushed before the clip changes, and the caller's clip returns after the
 * last flush.
 */
#include "engine/sdl/ui/InterfaceDrawer.h"

#include <SDL.h>

#include <cmath>
#include <optional>
#include <typeinfo>

#include "engine/core/SceneNode.h"
#include "engine/math/Color32.h"
#include "engine/render/Sprite.h"
#include "engine/sdl/TextureCache.h"
#include "engine/sdl/text/TextStyle.h"
#include "engine/sdl/ui/FrameQuad.h"
#include "engine/sdl/ui/ImagePatches.h"
#include "engine/sdl/ui/InterfaceTextDrawer.h"
#include "engine/sdl/ui/RectFrame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// A function-local static is built on first use, so the hook can be set before any drawer exists,
// even during static initialisation.
InterfaceDrawer::TextStyleHook& textStyleHook() {
    static InterfaceDrawer::TextStyleHook hook;
    return hook;
}

// A screen rectangle (origin lower left) as a clip of the viewport (origin top left).
SDL_Rect clipRect(const Rect& r, int screenHeight) {
    const int x0 = static_cast<int>(std::lround(r.xMin()));
    const int x1 = static_cast<int>(std::lround(r.xMax()));
    // The y axis flips, so the upper edge comes from yMax: on a screen 720 high, y 100 to 300
    // becomes 420 to 620. Edges are rounded rather than sizes, so two masks that share an edge
    // still meet.
    const int y0 = screenHeight - static_cast<int>(std::lround(r.yMax()));
    const int y1 = screenHeight - static_cast<int>(std::lround(r.yMin()));
    return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

bool sameClip(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
    if (a.has_value() != b.has_value()) {
        return false;
    }
    return !a || (a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h);
}

}  // namespace

InterfaceDrawer::InterfaceDrawer(SDL_Renderer* renderer, TextureCache& textures)
    : mRenderer(renderer),
      mTextures(textures),
      mBatch(renderer),
      mTexts(std::make_unique<InterfaceTextDrawer>(renderer)) {}

// Defined here because unique_ptr needs the complete InterfaceTextDrawer to delete it, and the
// header just declares that class.
InterfaceDrawer::~InterfaceDrawer() = default;

void InterfaceDrawer::setTextStyleHook(TextStyleHook hook) {
    textStyleHook() = std::move(hook);
}

InterfaceDrawer::Stats InterfaceDrawer::draw(int screenWidth, int screenHeight) {
    (void)screenWidth;
    Stats stats;
    if (mRenderer == nullptr) {
        return stats;
    }
    mBatch.resetStats();
    // This may destroy cached text textures, so it has to run while no queued quad refers to one.
    mTexts->beginFrame();
    // The flag is kept beside the rectangle because the rectangle alone does not tell a disabled
    // clip from an empty one.
    const bool wasClipping = SDL_RenderIsClipEnabled(mRenderer) == SDL_TRUE;
    SDL_Rect before{0, 0, 0, 0};
    SDL_RenderGetClipRect(mRenderer, &before);
    // The clip each graphic needs; none (the whole viewport) to begin with.
    std::optional<SDL_Rect> current;
    SDL_RenderSetClipRect(mRenderer, nullptr);
    const float height = static_cast<float>(screenHeight);

    const std::vector<Canvas*> canvases = Canvas::canvasesInDrawOrder();
    for (const Canvas* canvas : canvases) {
        for (const Graphic* graphic : canvas->graphicsInDrawOrder()) {
            const RectTransform* rt = graphic->rectTransform();
            if (rt == nullptr || !graphic->isActiveAndEnabled()) {
                continue;
            }
            const Color color = graphic->drawColor();
            // Written as a negated test so that a NaN alpha is skipped as well.
            if (!(color.a > 0.0f)) {
                continue;
            }
            std::optional<SDL_Rect> clip;
            if (const std::optional<Rect> mask = RectMask2D::clipFor(graphic->node())) {
                clip = clipRect(*mask, screenHeight);
                if (clip->w <= 0 || clip->h <= 0) {
                    continue;
                }
            }
            if (!sameClip(clip, current)) {
                // Quads already queued belong to the old clip and must go out before it changes.
                // Neighbours with equal clips skip this and can share a batch.
                mBatch.flush();
                SDL_RenderSetClipRect(mRenderer, clip ? &*clip : nullptr);
                current = clip;
            }
            const RectFrame frame = RectFrame::fromCorners(rt->getWorldCorners(), height);
            const Rect r = rt->rect();
            // The exact type test spares plain images a dynamic_cast. Classes derived from Image
            // fail it and are caught by the last cast, after Text has been tried.
            if (typeid(*graphic) == typeid(Image)) {
                drawImage(static_cast<const Image&>(*graphic), frame, r.width, r.height, color);
            } else if (const auto* text = dynamic_cast<const Text*>(graphic)) {
                TextStyle style;
                if (const TextStyleHook& hook = textStyleHook()) {
                    hook(*text, style);
                }
                if (!mTexts->draw(*text, style, frame, r.width, r.height, color, mBatch)) {
                    continue;
                }
            } else if (const auto* image = dynamic_cast<const Image*>(graphic)) {
                drawImage(*image, frame, r.width, r.height, color);
            } else {
                // Other kinds of graphic draw nothing and are left out of the count, as are texts
                // that added no quad.
                continue;
            }
            ++stats.graphics;
        }
    }
    // The last quads still need the current clip, and the draw calls read below must include this
    // flush.
    mBatch.flush();
    SDL_RenderSetClipRect(mRenderer, wasClipping ? &before : nullptr);
    stats.canvases = static_cast<int>(canvases.size());
    stats.drawCalls = mBatch.drawCalls();
    return stats;
}

void InterfaceDrawer::drawImage(const Image& image, const RectFrame& frame, float width, float height,
                                const Color& color) {
    const Color32 c(color);
    const std::shared_ptr<Sprite>& sprite = image.sprite();
    if (!sprite) {
        // Without a sprite the white texture takes the vertex colour, giving a plain fill. v runs
        // from 1 at the bottom to 0 at the top, since texture rows count downwards.
        addFrameQuad(mBatch, mTextures.white().texture, frame, 0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 1.0f, 1.0f, 0.0f,
                     c);
        return;
    }
    const TextureCache::Entry& tex =
        sprite->textureName().empty() ? mTextures.white() : mTextures.entry(sprite->textureName());
    const ImagePatches patches =
        imagePatches(Vector2(width, height), sprite->rect(),
                     Vector2(static_cast<float>(tex.width), static_cast<float>(tex.height)), sprite->border(),
                     image.sliced(), image.preserveAspect());
    // The patches of an upright sliced image meet on whole pixels, so that no renderer leaves a seam
    // between them at a scale that puts their edges between pixels.
    const bool upright = frame.right.y == 0.0f && frame.up.x == 0.0f;
    for (int i = 0; i < patches.count; ++i) {
        const ImagePatch& p = patches.patches[static_cast<std::size_t>(i)];
        if (patches.count > 1 && upright) {
            const Vector2 from = frame.at(p.x0, p.y0);
            const Vector2 to = frame.at(p.x1, p.y1);
            RectFrame snapped;
            // Corners are rounded, not sizes: patches that share an edge compute it from the same
            // fraction, so at 10.4 both land on 10. The snapped frame covers just this patch,
            // hence the fractions 0 to 1 below.
            snapped.origin = Vector2(std::round(from.x), std::round(from.y));
            snapped.right = Vector2(std::round(to.x) - snapped.origin.x, 0.0f);
            snapped.up = Vector2(0.0f, std::round(to.y) - snapped.origin.y);
            addFrameQuad(mBatch, tex.texture, snapped, 0.0f, 0.0f, 1.0f, 1.0f, p.u0, p.v0, p.u1, p.v1, c);
        } else {
            addFrameQuad(mBatch, tex.texture, frame, p.x0, p.y0, p.x1, p.y1, p.u0, p.v0, p.u1, p.v1, c);
        }
    }
}

}  // namespace engine
