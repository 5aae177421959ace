#pragma once

#include <vector>

#include "engine/math/Vector2.h"

// The ground and low-flying bosses of the survival stages: the boost car with its frames and its
// dash trail, the helicopter with its rotor frames, shadow, rockets and searchlight.
class SurvivalBossPictures {
public:
    SurvivalBossPictures() = delete;

    static void registerAll();

    // The outline of a shape symmetric about x = pCentreX from the points of its right half, top to
    // bottom: the right half down, then its mirror back up.
    static std::vector<engine::Vector2> mirrored(float pCentreX,
                                                 const std::vector<engine::Vector2>& pRightHalf);
};
