#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneNode;
}

// The screen registry: holds the scene object of every screen (set up in the scene) and shows or
// hides them. No operation hides the screen that was showing before. A screen missing from the
// scene is a warning line; the operation then does nothing.
class GUIManager : public engine::Behaviour {
    ENGINE_CLONEABLE(GUIManager)
public:
    // Set on creation, never cleared.
    static inline engine::Ref<GUIManager> instance;

    GUIManager() = default;
    GUIManager(const GUIManager& other) = default;
    void remapReferences(const engine::CloneMap& map) override;

    engine::Ref<engine::SceneNode> tutorialGUI;
    engine::Ref<engine::SceneNode> pauseGUI;
    engine::Ref<engine::SceneNode> shopGUI;
    engine::Ref<engine::SceneNode> gameOverGUI;
    engine::Ref<engine::SceneNode> mainMenuGUI;
    engine::Ref<engine::SceneNode> oneMoreChanceGUI;
    engine::Ref<engine::SceneNode> inGameGUI;
    engine::Ref<engine::SceneNode> AllClearGUI;
    engine::Ref<engine::SceneNode> LanguageGUI;

    void ShowInGameGUI();
    void ShowGameOverGUI();
    void HideGameOverGUI();
    // The tutorial screen's Activate / Deactivate, the pause screen's Activate.
    void ShowTutorialGUI();
    void HideTutorialGUI();
    void ShowPauseGUI();
    void ShowOneMoreChanceGUI();
    void HideOneMoreChanceGUI();
    // The shop handler's Activate, then the game state `shop`.
    void ShowShopGUI();
    // The game state `menu`, then the main menu's object active.
    void ShowMainMenuGUI();
    void ShowLanguageGUI();

protected:
    void onCreate() override;
};
