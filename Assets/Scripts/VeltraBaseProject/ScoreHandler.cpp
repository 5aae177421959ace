/*
 * Keeps the score counters and writes the lasting ones through on change. The best and lifetime
 * scores go to the user record, the special points and the games counter to stored settings, while
 * the run's two scores stay in memory. onCreate must run first, since it fetches the record and
 * loads the four stored values. Additions are made in 64 bits and clamped, so a full counter stays
 * at its limit.
 */
#include "Assets/Scripts/VeltraBaseProject/ScoreHandler.h"

#include <limits>

#include "Assets/Scripts/AView/Pref/PreferencesUser.h"
#include "Assets/Scripts/AView/Pref/SingletonData.h"
#include "engine/storage/StoredSettings.h"

using Assets::Scripts::AView::Data::SingletonData;

namespace {

// A sum held within the 32-bit range, so that no counter wraps round.
std::int32_t clamped(std::int64_t sum) {
    if (sum > std::numeric_limits<std::int32_t>::max()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (sum < std::numeric_limits<std::int32_t>::min()) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(sum);
}

// Widening one operand makes the sum 64-bit: 2147483600 + 100 gives 2147483700, which is held at
// 2147483647.
std::int32_t clampedAdd(std::int32_t a, std::int32_t b) {
    return clamped(static_cast<std::int64_t>(a) + b);
}

}  // namespace

// The list is written by hand, so a member added to the class must be added here too or copies
// start with its default.
ScoreHandler::ScoreHandler(const ScoreHandler& other)
    : engine::Behaviour(other),
      score(other.score),
      secondaryScore(other.secondaryScore),
      lifetimeScore(other.lifetimeScore),
      highScore(other.highScore),
      specialPoints(other.specialPoints),
      numberOfGames(other.numberOfGames),
      specialPointsPlayerPrefsName(other.specialPointsPlayerPrefsName),
      numberOfGamesPlayerPrefsName(other.numberOfGamesPlayerPrefsName),
      highscoreScoredInThisSession(other.highscoreScoredInThisSession),
      mIsCountScore(other.mIsCountScore) {}

void ScoreHandler::onCreate() {
    instance = this;
    // Loaded on creation, so that every first-frame reader (the main menu's best score) finds the
    // stored values whatever the order of the first frames.
    mPreferencesUser = SingletonData::getLoadedInstance()->PPreferencesUser;
    // The first two loads read mPreferencesUser, so they must follow its assignment; without a
    // record the fields keep their values.
    loadLifeTimeScoreFromPrefs();
    loadHighScoreFromPrefs();
    loadSpecialPointsFromPlayerPrefs();
    loadNumberOfGamesFromPlayerPrefs();
}

void ScoreHandler::increaseScore(std::int32_t valueToAdd) {
    // With counting off the whole call is ignored, so the lifetime and best scores stand still as
    // well.
    if (!mIsCountScore) {
        return;
    }
    score = clampedAdd(score, valueToAdd);
    lifetimeScore = clampedAdd(lifetimeScore, valueToAdd);
    saveLifeTimeScoreToPrefs();
    // Equalling the best score is not enough. With a best of 100 and a score of 90, adding 20
    // raises the event with 110; adding 5 more moves the best to 115 without a second event.
    if (score > highScore) {
        if (!highscoreScoredInThisSession) {
            // Invoked before highScore is updated, so a listener that reads the field still finds
            // the old best.
            OnScoredHighscore.invoke(score);
        }
        highscoreScoredInThisSession = true;
        highScore = score;
        saveHighScoreToPrefs();
    }
}

void ScoreHandler::increaseSpecialPoints(std::int32_t valueToAdd) {
    specialPoints = clampedAdd(specialPoints, valueToAdd);
    saveSpecialPointsToPlayerPrefs();
}

void ScoreHandler::removeSpecialPoints(std::int32_t specialPointsToRemove) {
    // Subtracted in 64 bits, so even the lowest negative argument cannot overflow before the
    // clamp.
    specialPoints = clamped(static_cast<std::int64_t>(specialPoints) - specialPointsToRemove);
    saveSpecialPointsToPlayerPrefs();
}

void ScoreHandler::incrementNumberOfGames() {
    numberOfGames = clampedAdd(numberOfGames, 1);
    engine::StoredSettings::setInt(numberOfGamesPlayerPrefsName, numberOfGames);
}

void ScoreHandler::increaseSecondaryScore(std::int32_t valueToAdd) {
    // Unlike score, this is neither stored nor held back by mIsCountScore.
    secondaryScore = clampedAdd(secondaryScore, valueToAdd);
}

// Clears the run's values only; the best, lifetime and stored counters stay, and so does the
// counting switch.
void ScoreHandler::reset() {
    highscoreScoredInThisSession = false;
    score = 0;
    secondaryScore = 0;
}

void ScoreHandler::loadHighScoreFromPrefs() {
    if (mPreferencesUser) {
        highScore = mPreferencesUser->HighScore;
    }
}

void ScoreHandler::loadLifeTimeScoreFromPrefs() {
    if (mPreferencesUser) {
        lifetimeScore = mPreferencesUser->LifetimeScore;
    }
}

void ScoreHandler::saveHighScoreToPrefs() {
    if (mPreferencesUser) {
        // The record must hold the new value first, because the save call names a field and
        // carries no value.
        mPreferencesUser->HighScore = highScore;
        mPreferencesUser->saveOneFieldToPreferences("HighScore");
    }
}

void ScoreHandler::saveLifeTimeScoreToPrefs() {
    if (mPreferencesUser) {
        mPreferencesUser->LifetimeScore = lifetimeScore;
        mPreferencesUser->saveOneFieldToPreferences("LifetimeScore");
    }
}

void ScoreHandler::loadSpecialPointsFromPlayerPrefs() {
    specialPoints = engine::StoredSettings::getInt(specialPointsPlayerPrefsName, 0);
}

void ScoreHandler::loadNumberOfGamesFromPlayerPrefs() {
    numberOfGames = engine::StoredSettings::getInt(numberOfGamesPlayerPrefsName, 0);
}

void ScoreHandler::saveSpecialPointsToPlayerPrefs() {
    engine::StoredSettings::setInt(specialPointsPlayerPrefsName, specialPoints);
}
