/*
 * Holds a run's stage numbers and the clock of the current sub-stage. UpdateByFrame() adds frame
 * time and derives the percent from it, while the other methods move the numbers or reset the
 * clock. Reaching 100 percent changes nothing else here: the caller must advance the stage and
 * restart the clock.
 */
#include "Assets/Scripts/AView/Data/LevelData.h"

#include "Assets/Scripts/CUtility/Lang/CNumberText.h"

namespace Assets::Scripts::AView::Data {

void LevelData::resetAll() {
    mPercent = 0.0f;
    mAccSeconds = 0.0f;
    mBigLevel = 1;
    mSubLevel = 1;
    mTargetSeconds = mConst_TargetSeconds;
    mIsUpdateByFrame = true;
}

void LevelData::setIsUpdateByFrame(bool pIsUpdateByFrame) {
    mIsUpdateByFrame = pIsUpdateByFrame;
}

std::int32_t LevelData::getBigLevel() const {
    return mBigLevel;
}

void LevelData::setBigLevel(std::int32_t pBigLevel) {
    mBigLevel = pBigLevel;
}

void LevelData::setLevelDetail(std::int32_t pBigLevel, std::int32_t pSubLevel, float pAccSeconds) {
    mBigLevel = pBigLevel;
    mSubLevel = pSubLevel;
    mAccSeconds = pAccSeconds;
}

std::int32_t LevelData::getSubLevel() const {
    return mSubLevel;
}

float LevelData::getPercent() const {
    return mPercent;
}

void LevelData::plus_SubLevel() {
    ++mSubLevel;
}

// Leaves time and percent alone; resetAccSeconds_Percent() clears those.
void LevelData::goNextBigLevel() {
    ++mBigLevel;
    mSubLevel = 1;
}

void LevelData::resetAccSeconds_Percent() {
    mPercent = 0.0f;
    mAccSeconds = 0.0f;
}

void LevelData::UpdateByFrame(float pDeltaTime) {
    if (!mIsUpdateByFrame) {
        return;
    }
    mAccSeconds += pDeltaTime;
    // With a target of 25 seconds, 12.5 accumulated seconds give 50 percent.
    mPercent = mAccSeconds / mTargetSeconds * 100.0f;
    // Only the percent is capped; mAccSeconds goes on growing past the target.
    if (mPercent > 100.0f) {
        mPercent = 100.0f;
    }
}

std::string LevelData::getLevelString() const {
    return std::to_string(mBigLevel) + "-" + std::to_string(mSubLevel);
}

std::string LevelData::getPercentString() const {
    return CUtility::Lang::CNumberText::formatFixed(mPercent, 0) + "%";
}

}  // namespace Assets::Scripts::AView::Data
