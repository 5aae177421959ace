#pragma once

namespace engine {

// Where a banner sits on the screen.
enum class AdPosition {
    Top,
    Bottom,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
    Center,
};

}  // namespace engine
