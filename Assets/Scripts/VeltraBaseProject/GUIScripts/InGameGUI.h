#pragma once

#include <cstdint>
#include <functional>

#include "Assets/Scripts/AView/Data/LevelData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"

namespace engine {
class SceneNode;
class Text;
}  // namespace engine

// The in-game display and the stage driver of a run: each frame it advances the stage data, moves
// to the next sub-stage at 100 %, calls in the stage's boss at sub-stage 4, runs the survival
// countdown, and after a boss's death moves the run to the next stage, the all-clear sequence or
// the end of a boss fight. Each run starts it clean (stage 1, no countdown, no boss). Escape
// pauses the run.
class InGameGUI : public engine::Behaviour {
    ENGINE_CLONEABLE(InGameGUI)
public:
    static inline engine::Ref<InGameGUI> instance;

    // Seconds of the two blinks, and the all-clear and boss-fight endings' delays.
    static constexpr float kBlinkSeconds = 8.0f;
    static constexpr float kAllClearFadeAfter = 5.0f;
    static constexpr float kAllClearFadeSeconds = 10.0f;
    static constexpr float kAllClearNoControlAfter = 12.0f;
    static constexpr float kAllClearEndAfter = 15.0f;
    static constexpr float kBossFightFadeSeconds = 7.0f;
    static constexpr float kBossFightEndAfter = 8.0f;

    InGameGUI() = default;
    // The copy keeps the scene's texts; it takes its own children and stage data.
    InGameGUI(const InGameGUI& other);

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

    // P_TextLevel = the stage text ("3-2").
    void reflashLevelString();
    // The stage's goal text, blinking for 8 s; a survival stage also starts its countdown.
    void showWarning(std::int32_t pBossLevel);
    // The stage's boss beside the car; none without a car or outside stages 1 to 8.
    void showBoss(std::int32_t pBossLevel);
    // The clear text, blinking for 8 s.
    void showClear8s();
    // The next stage (progress saved in state game), or the all-clear sequence after stage 8.
    void goNextLevel();
    // The end of a boss fight: dark grey over 7 s, then the scene reloads.
    void fadeToBlack();
    void hideTextScore();
    void OnPauseButtonClick();
    void OnTutorialButtonClick();
    // The debug pause key P.
    void checkKeyInCommandKey();

    void remapReferences(const engine::CloneMap& map) override;

protected:
    void onCreate() override;
    // A run starts: nothing of an earlier one stays (the menu sets the stage afterwards).
    void onEnable() override;
    void onStart() override;
    void onUpdate() override;

private:
    // Stage 1, no countdown, goal or clear text, the progress text on, no boss or boss missiles.
    void startClean();
    void refreshNumbers();
    void advanceStage();
    void runCountDown();
    // pAction after pSeconds of game time on the delayed-run service, if the run that asked for it
    // still goes on.
    static void runLater(float pSeconds, std::function<void()> pAction);

    engine::Sequence mBlinkWarning;
    engine::Sequence mBlinkClear;
    std::int64_t mShownScore = -1;
    std::int64_t mShownSpecialPoints = -1;
    // The window had the focus at the last frame: losing it pauses the run.
    bool mHadFocus = true;
};
