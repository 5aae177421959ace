#pragma once

#include <memory>

#include "engine/core/Cloneable.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

class Sprite;

// Draws a sprite as a quad in its node's x/y plane (turn the node to lay it on the ground), tinted
// by its colour and mirrored about the pivot by flipX / flipY. Without a sprite nothing is drawn and
// the renderer is never visible.
class SpriteRenderer final : public Renderer {
    ENGINE_CLONEABLE(SpriteRenderer)
public:
    SpriteRenderer() { keepLocalBounds(); }
    SpriteRenderer(const SpriteRenderer& other) = default;

    const std::shared_ptr<Sprite>& sprite() const { return mSprite; }
    void setSprite(std::shared_ptr<Sprite> sprite) {
        mSprite = std::move(sprite);
        localBoundsChanged();
    }
    // Opaque white by default.
    const Color& color() const { return mColor; }
    void setColor(const Color& color) { mColor = color; }
    bool flipX() const { return mFlipX; }
    void setFlipX(bool flip) {
        mFlipX = flip;
        localBoundsChanged();
    }
    bool flipY() const { return mFlipY; }
    void setFlipY(bool flip) {
        mFlipY = flip;
        localBoundsChanged();
    }

    Bounds localBounds() const override;
    bool hasContent() const override { return mSprite != nullptr; }

private:
    std::shared_ptr<Sprite> mSprite;
    Color mColor = Color::white();
    bool mFlipX = false;
    bool mFlipY = false;
};

}  // namespace engine
