/*
 * Registers the player's progress for reflection, lists its stored fields, and resets or unlocks
 * it. Both setters change the fields in memory first and then save them together.
 */
#include "Assets/Scripts/AView/Pref/PreferencesUser.h"

C_REFLECT_REGISTER(Assets::Scripts::AView::Pref::PreferencesUser, "Assets.Scripts.AView.Pref.PreferencesUser")

namespace Assets::Scripts::AView::Pref {

void PreferencesUser::describeFields(CUtility::Lang::CFieldList<PreferencesUser>& pFields) {
    pFields.field("IsClearAllLevel", &PreferencesUser::IsClearAllLevel)
        .field("LifetimeScore", &PreferencesUser::LifetimeScore)
        .field("HighScore", &PreferencesUser::HighScore)
        .field("ClearBigLevel", &PreferencesUser::ClearBigLevel);
}

void PreferencesUser::setDefaultValueAndSave() {
    IsClearAllLevel = false;
    HighScore = 0;
    ClearBigLevel = 0;
    LifetimeScore = 0;
    saveToPreferences();
}

// The two scores aren't set but are saved as they stand in memory, so load the object first or its
// initial zeros replace the stored scores.
void PreferencesUser::setTestSuperDataAndSave() {
    IsClearAllLevel = true;
    ClearBigLevel = 8;
    saveToPreferences();
}

}  // namespace Assets::Scripts::AView::Pref
