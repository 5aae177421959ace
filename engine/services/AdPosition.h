#pragma once

#include "engine/math/Vector2.h"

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

// The point of the screen and of the banner that meet at pPosition, as fractions of their widths and
// heights from the lower left: (0.5, 0) for Bottom, (1, 1) for TopRight.
inline Vector2 adPositionAnchor(AdPosition pPosition) {
    switch (pPosition) {
        case AdPosition::Top:
            return {0.5f, 1.0f};
        case AdPosition::TopLeft:
            return {0.0f, 1.0f};
        case AdPosition::TopRight:
            return {1.0f, 1.0f};
        case AdPosition::BottomLeft:
            return {0.0f, 0.0f};
        case AdPosition::BottomRight:
            return {1.0f, 0.0f};
        case AdPosition::Center:
            return {0.5f, 0.5f};
        case AdPosition::Bottom:
            break;
    }
    return {0.5f, 0.0f};
}

}  // namespace engine
