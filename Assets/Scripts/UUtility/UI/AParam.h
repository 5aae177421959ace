#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace Assets::Scripts::UUtility::UI {

// One named frame sequence of USpriteCustomAnimateScript: frame index i is element i of the list.
struct AParam {
    std::optional<std::string> AnimateType;
    float FrameDuration = 0.3f;
    std::vector<std::shared_ptr<engine::Sprite>> PListSprite;
};

}  // namespace Assets::Scripts::UUtility::UI
