#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Assets/Scripts/VeltraBaseProject/GameState.h"

namespace Assets::Scripts::AView::Review {

// The story of one run, kept by RunSummaryScript.
struct RunSummary {
    struct LostLife {
        // The tag of what took it: "Police", "Missile", "Bomb", "FallBomb", "Bullet", "Tank" or
        // "Laser" (empty when not known).
        std::string cause;
        // Game seconds into the run.
        float seconds = 0.0f;
    };

    // The random seed the run's scene was loaded with.
    std::uint64_t seed = 0;
    GameState mode = GameState::game;
    std::int32_t score = 0;
    // The stage and sub-stage reached, as the display shows it: "3-2" (4 is the boss phase).
    std::string stage = "1-1";
    // Game seconds from the start to the end (pauses do not count).
    float seconds = 0.0f;
    std::int32_t coins = 0;
    // Shields, bananas, balls, boxes and trash cans the car took or ran into.
    std::int32_t items = 0;
    std::int32_t policeWrecked = 0;
    // Police cars and hazards that passed close by the car without touching it.
    std::int32_t closeCalls = 0;
    std::vector<LostLife> livesLost;

    // One line of JSON, without a line end: {"seed":7,"mode":"game","score":120,...}.
    std::string toJson() const;
    // The cause as the JSON and the game-over screen name it: "police", "missile", ...; "other" for a
    // tag it does not know.
    static std::string_view causeName(std::string_view pTag);
};

}  // namespace Assets::Scripts::AView::Review
