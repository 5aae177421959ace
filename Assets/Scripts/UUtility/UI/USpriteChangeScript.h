#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace Assets::Scripts::UUtility::UI {

// Shows a sprite of its list, chosen by index, on the object's own sprite renderer (taken on
// every enable).
class USpriteChangeScript : public engine::Behaviour {
    ENGINE_CLONEABLE(USpriteChangeScript)
public:
    USpriteChangeScript() = default;
    // The copy keeps the settings; it takes its own renderer when it is enabled.
    USpriteChangeScript(const USpriteChangeScript& other) : Behaviour(other), PSprites(other.PSprites) {}

    // Element i of PSprites; nothing without a renderer or for an index outside the list.
    void reflashSpriteByIndex(int i);

    std::vector<std::shared_ptr<engine::Sprite>> PSprites;
    engine::Ref<engine::SpriteRenderer> mSpriteRenderer;

protected:
    void onEnable() override;
};

}  // namespace Assets::Scripts::UUtility::UI
