#pragma once

#include <cstdint>

#include "Assets/Scripts/AView/Data/LevelData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneNode;
class Text;
}  // namespace engine

// The in-game display and the stage driver of a run.
class InGameGUI : public engine::Behaviour {
    ENGINE_CLONEABLE(InGameGUI)
public:
    static inline engine::Ref<InGameGUI> instance;

    InGameGUI() = default;
    InGameGUI(const InGameGUI& other) = default;

    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::Text> specialPointsText;
    engine::Ref<engine::Text> P_TextLevel;
    engine::Ref<engine::Text> P_TextPercent;
    engine::Ref<engine::Text> P_TextWarning;
    // The child "TextClear".
    engine::Ref<engine::Text> mTextClear;
    // The child "TextTime".
    engine::Ref<engine::Text> mTextTime;
    Assets::Scripts::AView::Data::LevelData mLevelData;
    bool mIsCountDownMode = false;
    float mCountDownSeconds = 30.0f;
    engine::Ref<engine::SceneNode> mGameBoss;
    bool mIsPause = false;

    void reflashLevelString();
    void showWarning(std::int32_t pBossLevel);
    void showBoss(std::int32_t pBossLevel);
    void showClear8s();
    void goNextLevel();
    void fadeToBlack();
    void hideTextScore();
    void OnPauseButtonClick();
    void OnTutorialButtonClick();
    void checkKeyInCommandKey();

protected:
    void onCreate() override;
};
