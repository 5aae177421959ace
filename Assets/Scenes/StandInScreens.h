#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// Plain screens that stand in for the main menu and the game-over screen until those screens are
// built: a play button that continues at the stored stage and a button for the boss fight of the
// highest stage cleared (both through the main menu's MainMenuGUI on the same object), and the
// run's score with a button to play again.

class StandInMainMenuScript : public engine::Behaviour {
    ENGINE_CLONEABLE(StandInMainMenuScript)
public:
    StandInMainMenuScript() = default;
    StandInMainMenuScript(const StandInMainMenuScript&) = default;

    engine::Ref<engine::Button> mButtonPlay;
    // Shown once a stage has been cleared.
    engine::Ref<engine::Button> mButtonBoss;
    // A run at the stored stage to continue at.
    void onClickButton_Play();
    // The boss fight of the highest stage cleared.
    void onClickButton_Boss();

protected:
    void onStart() override;
    void onUpdate() override;
};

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
