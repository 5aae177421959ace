#pragma once

#include "engine/math/Color32.h"

// Opaque colours the drawing tests compare pixels with.
namespace engine::test {

inline const Color32 kBlack(0, 0, 0, 255);
inline const Color32 kRed(255, 0, 0, 255);
inline const Color32 kGreen(0, 255, 0, 255);
inline const Color32 kBlue(0, 0, 255, 255);

}  // namespace engine::test
