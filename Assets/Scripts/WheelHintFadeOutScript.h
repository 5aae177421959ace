#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The hint over the steering buttons, faded out a few seconds into a run.
class WheelHintFadeOutScript : public engine::Behaviour {
    ENGINE_CLONEABLE(WheelHintFadeOutScript)
public:
    static inline engine::Ref<WheelHintFadeOutScript> instance;
    engine::Ref<engine::Image> mImageL;
    engine::Ref<engine::Image> mImageR;
    engine::Ref<engine::Text> mChildTextL;
    engine::Ref<engine::Text> mChildTextR;
    engine::Ref<engine::Image> mChildImageL;
    engine::Ref<engine::Image> mChildImageR;
    // The key or trigger named in the tap picture's place.
    engine::Ref<engine::Text> mChildKeyL;
    engine::Ref<engine::Text> mChildKeyR;

    static constexpr float kFadeSeconds = 0.6f;

    WheelHintFadeOutScript() = default;
    WheelHintFadeOutScript(const WheelHintFadeOutScript& other) = default;

    // Fades the hint graphics to alpha 0 over 0.6 s.
    void fadeout();

    void remapReferences(const engine::CloneMap& map) override;

protected:
    void onCreate() override;
};
