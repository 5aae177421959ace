#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

namespace engine {
class Graphic;
class Image;
}  // namespace engine

namespace Assets::Scripts::AView::GUI {

// Shows the images of its object (and of the object's children) exactly while another graphic is
// shown, at that graphic's opacity: the plates and ribbons behind the display's texts, which
// the stage driver shows, hides and blinks. Applied after each frame's animations.
class GraphicFollowScript : public engine::Behaviour {
    ENGINE_CLONEABLE(GraphicFollowScript)
public:
    GraphicFollowScript() = default;
    // The copy keeps the settings and takes its own images.
    GraphicFollowScript(const GraphicFollowScript& other)
        : engine::Behaviour(other), P_Target(other.P_Target), P_AlphaFloor(other.P_AlphaFloor) {}

    // The graphic followed; set up in the scene.
    engine::Ref<engine::Graphic> P_Target;
    // The images' opacity when the target is fully transparent (1 ignores the target's opacity).
    float P_AlphaFloor = 0.0f;

protected:
    void onStart() override;
    void onLateUpdate() override;

private:
    // The images of this object and its children, taken on the first frame.
    std::vector<engine::Ref<engine::Image>> mImages;
};

}  // namespace Assets::Scripts::AView::GUI
