#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace Assets::Scripts::UUtility::UI {

// Switches the object's own sprite renderer between an on and an off sprite. The set and switch
// operations change the flag and then always set the matching sprite; enabling alone shows
// nothing. The renderer is taken on every enable.
class USpriteToggleScript : public engine::Behaviour {
    ENGINE_CLONEABLE(USpriteToggleScript)
public:
    USpriteToggleScript() = default;
    // The copy keeps the settings; it takes its own renderer when it is enabled.
    USpriteToggleScript(const USpriteToggleScript& other)
        : Behaviour(other), P_SpriteOn(other.P_SpriteOn), P_SpriteOff(other.P_SpriteOff) {}

    void setSpriteOn();
    void setSpriteOff();
    void setSpriteOffOrOn(bool b);
    void switchSprite();
    // P_SpriteOn when the flag is on, P_SpriteOff when it is off.
    void reflashSpriteByIsOn();

    std::shared_ptr<engine::Sprite> P_SpriteOn;
    std::shared_ptr<engine::Sprite> P_SpriteOff;
    engine::Ref<engine::SpriteRenderer> mSpriteRenderer;
    bool mIsOffOrOn = true;

protected:
    void onEnable() override;
};

}  // namespace Assets::Scripts::UUtility::UI
