#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Event.h"

// The one-more-chance screen: go on with the run, or accept the game over. Shown only through the
// screen manager's ShowOneMoreChanceGUI. Going on only closes the screen: the run goes on as it
// was. Escape accepts the game over.
//
// Named children: "Panel/ButtonChance" (selected when the screen comes on) and
// "Panel/ButtonGameOver".
class OneMoreChanceGUI : public engine::Behaviour {
    ENGINE_CLONEABLE(OneMoreChanceGUI)
public:
    OneMoreChanceGUI() = default;
    // The copy starts without the scene's listeners.
    OneMoreChanceGUI(const OneMoreChanceGUI& other) : engine::Behaviour(other) {}

    // Set up in the scene; nothing raises them.
    engine::Event<> onRewardVideoSuccess;
    engine::Event<> onRewardVideoFail;

    void Activate();
    void Deactivate();
    // The screen off; the run goes on.
    void OnOneMoreChanceButtonClick();
    // The screen off, the chance marked used, and the game over at once.
    void OnGameOverButtonClick();

protected:
    void onEnable() override;
    void onUpdate() override;
};
