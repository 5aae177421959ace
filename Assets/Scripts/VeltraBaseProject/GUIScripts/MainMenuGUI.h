#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

namespace Assets::Scripts::AView::Data {
class SingletonData;
}

// The main menu's ways into a run: continue at the stored stage, restart at stage 1, or fight the
// boss of one stage.
class MainMenuGUI : public engine::Behaviour {
    ENGINE_CLONEABLE(MainMenuGUI)
public:
    static inline engine::Ref<MainMenuGUI> instance;

    MainMenuGUI() = default;
    MainMenuGUI(const MainMenuGUI& other) : engine::Behaviour(other) {}

    // The preference holder, taken on creation.
    std::shared_ptr<Assets::Scripts::AView::Data::SingletonData> mSingletonData;

    // A run at the stored stage to continue at.
    void OnPlayButtonClick();
    // A run at stage 1.
    void OnReStartButtonClick();
    // The menu button sound, then a run in state game at pBigLevel (outside 1 to 8: the nearest).
    void subPlayGame(std::int32_t pBigLevel);
    // A run in state bossmode that calls in the boss of pBigLevel on its first frame.
    void jumpFightBoss(std::int32_t pBigLevel);

    // subPlayGame without the button sound: the quick start and playing again.
    void startGameAt(std::int32_t pBigLevel);
    // The stored stage to continue at, held to 1..8 (the stored value stays as it is).
    std::int32_t getContinueBigLevel() const;

protected:
    void onCreate() override;
};
