#pragma once

#include <memory>
#include <utility>

#include "engine/core/Cloneable.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;

// A picture over the node's rectangle, tinted by its colour (no sprite: a plain rectangle of the
// colour). Sliced keeps the sprite's borders unstretched and stretches the middle; preserveAspect
// fits the whole picture inside the rectangle.
class Image : public Graphic {
    ENGINE_CLONEABLE(Image)
public:
    Image() = default;
    Image(const Image&) = default;

    const std::shared_ptr<Sprite>& sprite() const { return mSprite; }
    void setSprite(std::shared_ptr<Sprite> sprite) { mSprite = std::move(sprite); }
    bool sliced() const { return mSliced; }
    void setSliced(bool sliced) { mSliced = sliced; }
    bool preserveAspect() const { return mPreserveAspect; }
    void setPreserveAspect(bool preserve) { mPreserveAspect = preserve; }

private:
    std::shared_ptr<Sprite> mSprite;
    bool mSliced = false;
    bool mPreserveAspect = false;
};

}  // namespace engine
