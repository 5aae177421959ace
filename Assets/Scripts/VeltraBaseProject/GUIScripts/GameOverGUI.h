#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// The game-over screen: the run's score, the best score and the special points, kept up to date
// every frame while it shows; its buttons play again (a scene reload, back to the main menu), open
// the shop, the ranking and sharing. Escape plays again, unless the ranking is open over it.
//
// Below the score, the run's summary (RunSummaryScript): the stage reached, the time, the coins, the
// items, the police wrecked, the close calls and what took each life. The replay button plays the
// last kReplaySeconds before the final hit again, re-simulated from the recorded input
// (engine::InputRecorder), and the crash after it.
//
// Named children: "Panel/ButtonPlay" (selected when the screen comes on), "ButtonShop" (shown
// only while the scene has a shop screen), "ButtonReplay" (shown once the run ended on a hit the
// recorder holds), "Panel/Summary" and "PanelRank".
class GameOverGUI : public engine::Behaviour {
    ENGINE_CLONEABLE(GameOverGUI)
public:
    GameOverGUI() = default;
    // The copy keeps the scene's controls; the scene's listeners stay with the original.
    GameOverGUI(const GameOverGUI& other)
        : engine::Behaviour(other),
          scoreText(other.scoreText),
          highScoreText(other.highScoreText),
          diamondText(other.diamondText),
          coinText(other.coinText),
          GetCoinButton(other.GetCoinButton),
          summaryValues(other.summaryValues),
          livesLostText(other.livesLostText) {}
    void remapReferences(const engine::CloneMap& map) override;

    // Set up in the scene.
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::Text> highScoreText;
    engine::Ref<engine::Text> diamondText;
    // Set up in the scene; nothing writes it.
    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::Button> GetCoinButton;
    // The summary's values, in the order of kSummaryRows, and the causes of the lives lost.
    std::vector<engine::Ref<engine::Text>> summaryValues;
    engine::Ref<engine::Text> livesLostText;

    // The summary's rows: their authored labels.
    static constexpr std::array<const char*, 6> kSummaryRows = {"到達關卡", "時間",     "本局金幣",
                                                                "道具",     "擊毀警車", "驚險閃避"};
    static constexpr double kReplaySeconds = 10.0;
    // Shown in real time after the final hit, before the replay runs ahead to its end.
    static constexpr double kReplayAfterHitSeconds = 2.0;
    // Set up in the scene; nothing raises them.
    engine::Event<> onGetCoinVideoEntirelyWatched;
    engine::Event<> onGetCoinVideoSkipped;

    // Reloads the scene (no button sound).
    void OnPlayButtonClick();
    // The screen off, then the shop (state shop).
    void OnBallShopClick();
    void OnLeaderboardButtonClick();
    void OnShareButtonClick();
    // The get-coins button stops responding.
    void OnGetCoinButtonClick();
    // Replays the run's end (see above); nothing without a recorded final hit.
    void OnReplayButtonClick();
    void Deactivate();

protected:
    void onEnable() override;
    void onUpdate() override;

private:
    // The three numbers from the score keeper, written when they change.
    void refreshTexts();
    void showSummary();

    std::int64_t mShownScore = -1;
    std::int64_t mShownHighScore = -1;
    std::int64_t mShownSpecialPoints = -1;
};
