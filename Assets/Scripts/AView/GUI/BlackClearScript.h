#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace Assets::Scripts::AView::GUI {

// The black overlay of the in-game display: darkens the screen at the end of a boss fight and
// before the ending. Starts transparent; never fades back within a scene.
class BlackClearScript : public engine::Behaviour {
    ENGINE_CLONEABLE(BlackClearScript)
public:
    BlackClearScript() = default;
    // The copy takes its own image on creation.
    BlackClearScript(const BlackClearScript& other) : engine::Behaviour(other) {}

    // The image on the same object, found on creation.
    engine::Ref<engine::Image> mImage;

    // The alpha to 1 over pSeconds.
    void fadeToBlack(float pSeconds);
    // The alpha to 0.9 over pSeconds.
    void fadeToDarkGray(float pSeconds);

protected:
    void onCreate() override;

private:
    void fadeTo(float pAlpha, float pSeconds);
};

}  // namespace Assets::Scripts::AView::GUI
