#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace Assets::Scripts::UUtility::UI {

// Switches the object's own image control between an on and an off picture (the sound switch of
// the menus). The set and switch operations change the flag and then always set the matching
// picture. The image is taken on creation.
class UImageToggleScript : public engine::Behaviour {
    ENGINE_CLONEABLE(UImageToggleScript)
public:
    UImageToggleScript() = default;
    // The copy keeps the settings; it takes its own image when it is created.
    UImageToggleScript(const UImageToggleScript& other)
        : Behaviour(other),
          PSpriteOn(other.PSpriteOn),
          PSpriteOff(other.PSpriteOff),
          PIsOffOrOn(other.PIsOffOrOn) {}

    void setImageOn();
    void setImageOff();
    void setImageOffOrOn(bool b);
    void switchImage();
    // PSpriteOn when the flag is on, PSpriteOff when it is off.
    void reflashImageByIsOn();

    std::shared_ptr<engine::Sprite> PSpriteOn;
    std::shared_ptr<engine::Sprite> PSpriteOff;
    engine::Ref<engine::Image> mImage;
    bool PIsOffOrOn = true;

protected:
    void onCreate() override;
};

}  // namespace Assets::Scripts::UUtility::UI
