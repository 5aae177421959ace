#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Assets::Scripts::AView::Pref {
class PreferencesUser;
}

// The score keeper: the run's score while counting is on, the best and lifetime scores in the
// user record, and the shop currency and the games counter in stored settings. Stored values are
// written at once on every change.
class ScoreHandler : public engine::Behaviour {
    ENGINE_CLONEABLE(ScoreHandler)
public:
    static inline engine::Ref<ScoreHandler> instance;

    ScoreHandler() = default;
    // The copy shares no listeners and takes the record on its own creation.
    ScoreHandler(const ScoreHandler& other);

    std::int32_t score = 0;
    std::int32_t secondaryScore = 0;
    std::int32_t lifetimeScore = 0;
    std::int32_t highScore = 0;
    std::int32_t specialPoints = 0;
    std::int32_t numberOfGames = 0;
    std::string specialPointsPlayerPrefsName = "SPECIALPOINTS";
    std::string numberOfGamesPlayerPrefsName = "NUMBEROFGAMES";
    bool highscoreScoredInThisSession = false;
    // Raised once per run when the score first exceeds the best score, with that score.
    engine::Event<std::int32_t> OnScoredHighscore;
    // The user record (HighScore, LifetimeScore), taken on creation.
    std::shared_ptr<Assets::Scripts::AView::Pref::PreferencesUser> mPreferencesUser;
    bool mIsCountScore = true;

    void increaseScore(std::int32_t valueToAdd);
    void increaseSpecialPoints(std::int32_t valueToAdd);
    void removeSpecialPoints(std::int32_t specialPointsToRemove);
    void incrementNumberOfGames();
    void increaseSecondaryScore(std::int32_t valueToAdd);
    void reset();
    bool getIsCountScore() const { return mIsCountScore; }
    void setIsCountScore(bool pIsCountScore) { mIsCountScore = pIsCountScore; }

    void loadHighScoreFromPrefs();
    void loadLifeTimeScoreFromPrefs();
    void saveHighScoreToPrefs();
    void saveLifeTimeScoreToPrefs();
    void loadSpecialPointsFromPlayerPrefs();
    void loadNumberOfGamesFromPlayerPrefs();
    void saveSpecialPointsToPlayerPrefs();

protected:
    void onCreate() override;
};
