#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/math/Color.h"
#include "engine/render/LightType.h"

namespace engine {

// A light on its node: kind, colour, intensity, range (point and spot lights) and spot angle.
// Switched with the Behaviour enabled flag; the drawing layer reads these settings.
class Light final : public Behaviour {
    ENGINE_CLONEABLE(Light)
public:
    Light() = default;
    Light(const Light& other) = default;

    LightType type() const { return mType; }
    void setType(LightType type) { mType = type; }
    const Color& color() const { return mColor; }
    void setColor(const Color& color) { mColor = color; }
    float intensity() const { return mIntensity; }
    // Negative values become 0.
    void setIntensity(float intensity) { mIntensity = intensity < 0.0f ? 0.0f : intensity; }
    float range() const { return mRange; }
    void setRange(float range) { mRange = range < 0.0f ? 0.0f : range; }
    // Degrees, kept within 1 to 179.
    float spotAngle() const { return mSpotAngle; }
    void setSpotAngle(float degrees) { mSpotAngle = Mathf::clamp(degrees, 1.0f, 179.0f); }

private:
    LightType mType = LightType::Point;
    Color mColor = Color::white();
    float mIntensity = 1.0f;
    float mRange = 10.0f;
    float mSpotAngle = 30.0f;
};

}  // namespace engine
