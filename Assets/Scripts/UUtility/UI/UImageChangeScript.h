#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace Assets::Scripts::UUtility::UI {

// Shows the picture of its list at the selected index on the object's own image control (taken on
// the first frame, and again when it is found missing).
class UImageChangeScript : public engine::Behaviour {
    ENGINE_CLONEABLE(UImageChangeScript)
public:
    UImageChangeScript() = default;
    // The copy keeps the settings; it takes its own image on its first frame.
    UImageChangeScript(const UImageChangeScript& other)
        : Behaviour(other), PSprites(other.PSprites), PSelectedIndex(other.PSelectedIndex) {}

    // Selects i and shows it.
    void reflashImageByIndex(int i);
    // Shows element PSelectedIndex; nothing for an index outside the list.
    void reflashImageByIndex();

    std::vector<std::shared_ptr<engine::Sprite>> PSprites;
    int PSelectedIndex = 0;
    engine::Ref<engine::Image> mImage;

protected:
    void onStart() override;
};

}  // namespace Assets::Scripts::UUtility::UI
