#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// A plain screen that stands in for the game-over screen until that screen is built: the run's
// score and the best score, with a button that plays again at the stored stage.

class StandInGameOverScript : public engine::Behaviour {
    ENGINE_CLONEABLE(StandInGameOverScript)
public:
    StandInGameOverScript() = default;
    StandInGameOverScript(const StandInGameOverScript&) = default;

    engine::Ref<engine::Text> mTextScore;
    engine::Ref<engine::Text> mTextBest;
    engine::Ref<engine::Button> mButtonPlay;
    // Reloads the scene, which then starts a new run.
    void onClickButton_Play();

protected:
    void onStart() override;
    void onEnable() override;

private:
    bool mIsBound = false;
};
