#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class SceneNode;
class Text;
}  // namespace engine

// The lives display: "x" and the count, and a warning image on the last life.
class PlayerLifeScript : public engine::Behaviour {
    ENGINE_CLONEABLE(PlayerLifeScript)
public:
    static inline engine::Ref<PlayerLifeScript> instance;

    PlayerLifeScript() = default;
    // The copy takes its own children on creation.
    PlayerLifeScript(const PlayerLifeScript& other);

    // The child "ImageLife1".
    engine::Ref<engine::SceneNode> mGameImageLife1;
    // The child "TextLife".
    engine::Ref<engine::Text> mTextLife;
    // The image "ImageBlood" beside this object under the same parent: the last-life warning.
    engine::Ref<engine::Image> mImageBlood;

    void reflashImageLife(std::int32_t pLifeCount);

protected:
    void onCreate() override;
};
