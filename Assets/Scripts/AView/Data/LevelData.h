#pragma once

#include <cstdint>
#include <string>

namespace Assets::Scripts::AView::Data {

// The stage counter of a run: eight stages of three timed sub-stages and a boss phase (sub-stage 4).
class LevelData {
public:
    static constexpr float mConst_TargetSeconds = 25.0f;

    std::int32_t mBigLevel = 1;
    std::int32_t mSubLevel = 1;
    float mPercent = 0.0f;
    float mAccSeconds = 0.0f;
    float mTargetSeconds = mConst_TargetSeconds;
    bool mIsUpdateByFrame = true;

    void resetAll();
    void setIsUpdateByFrame(bool pIsUpdateByFrame);
    std::int32_t getBigLevel() const;
    void setBigLevel(std::int32_t pBigLevel);
    // The percent stays as it is until the next UpdateByFrame.
    void setLevelDetail(std::int32_t pBigLevel, std::int32_t pSubLevel, float pAccSeconds);
    std::int32_t getSubLevel() const;
    float getPercent() const;
    void plus_SubLevel();
    void goNextBigLevel();
    void resetAccSeconds_Percent();
    void UpdateByFrame(float pDeltaTime);
    // "1-1", "3-4".
    std::string getLevelString() const;
    // The percent to the nearest whole number and "%": "0%", "47%", "100%".
    std::string getPercentString() const;
};

}  // namespace Assets::Scripts::AView::Data
