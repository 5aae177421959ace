#pragma once

#include <cstdint>

#include "Assets/Scripts/CUtility/Lang/CTypeInfo.h"
#include "Assets/Scripts/UUtility/Pref/UPreferencesEncrypt.h"

namespace Assets::Scripts::AView::Pref {

// The player's progress, stored scrambled for this device. Save a changed field with
// saveOneFieldToPreferences("HighScore") etc.
class PreferencesUser : public UUtility::IO::UPreferencesEncrypt {
    C_REFLECTABLE(PreferencesUser)

public:
    // Stage 8 has been cleared in endless play.
    bool IsClearAllLevel = false;
    // Sum of all scores.
    std::int32_t LifetimeScore = 0;
    // Best score.
    std::int32_t HighScore = 0;
    // Highest stage cleared in endless play.
    std::int32_t ClearBigLevel = 0;

    // Everything false or 0, then saves every field.
    void setDefaultValueAndSave() override;
    // A debugging aid that unlocks all stages: all cleared, stage 8, then saves every field.
    void setTestSuperDataAndSave();
};

}  // namespace Assets::Scripts::AView::Pref
