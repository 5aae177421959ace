#pragma once

#include <string>
#include <utility>

#include "engine/core/Cloneable.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A picture over the node's rectangle, by sprite name (empty: a plain rectangle of its colour);
// sliced keeps the borders and stretches the middle.
class Image : public Graphic {
    ENGINE_CLONEABLE(Image)
public:
    Image() = default;
    Image(const Image&) = default;

    const std::string& sprite() const { return mSprite; }
    void setSprite(std::string name) { mSprite = std::move(name); }
    bool sliced() const { return mSliced; }
    void setSliced(bool sliced) { mSliced = sliced; }
    bool preserveAspect() const { return mPreserveAspect; }
    void setPreserveAspect(bool preserve) { mPreserveAspect = preserve; }

private:
    std::string mSprite;
    bool mSliced = false;
    bool mPreserveAspect = false;
};

}  // namespace engine
