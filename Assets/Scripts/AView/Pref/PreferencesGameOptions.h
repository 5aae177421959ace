#pragma once

#include <cstdint>

#include "Assets/Scripts/AView/Pref/EnumLanguage.h"
#include "Assets/Scripts/CUtility/Lang/CTypeInfo.h"
#include "Assets/Scripts/UUtility/Pref/UPreferencesSuper.h"

namespace Assets::Scripts::AView::Pref {

// The game's options, stored plainly. Save a changed field with
// saveOneFieldToPreferences("IsSoundOn") etc.
class PreferencesGameOptions : public UUtility::IO::UPreferencesSuper {
    C_REFLECTABLE(PreferencesGameOptions)

public:
    // Sound effects and music on.
    bool IsSoundOn = false;
    // The stage at which the start button continues a run.
    std::int32_t ContinueBigLevel = 0;
    // The interface language.
    EnumLanguage PEnumLanguage = EnumLanguage::None;

    // Sound on, stage 1, then saves every field.
    void setDefaultValueAndSave() override;
    // English, then saves that field alone.
    void setDefaultValueAndSave_v107();
    // A debugging aid: the stage to continue at, saved alone.
    void setTestDataAndSave(std::int32_t pContinueBigLevel);
};

}  // namespace Assets::Scripts::AView::Pref
