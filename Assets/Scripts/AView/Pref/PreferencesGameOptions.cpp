/*
 * Registers the game options for reflection, lists their stored fields and writes their defaults.
 * The defaults come in two steps, the language apart from the rest, and SingletonData runs them in
 * that order.
 */
#include "Assets/Scripts/AView/Pref/PreferencesGameOptions.h"

C_REFLECT_REGISTER(Assets::Scripts::AView::Pref::PreferencesGameOptions,
                   "Assets.Scripts.AView.Pref.PreferencesGameOptions")

namespace Assets::Scripts::AView::Pref {

void PreferencesGameOptions::describeFields(CUtility::Lang::CFieldList<PreferencesGameOptions>& pFields) {
    pFields.field("IsSoundOn", &PreferencesGameOptions::IsSoundOn)
        .field("ContinueBigLevel", &PreferencesGameOptions::ContinueBigLevel)
        .field("PEnumLanguage", &PreferencesGameOptions::PEnumLanguage);
}

// The language is left untouched but is saved with the rest, so new options store None until
// setDefaultValueAndSave_v107() follows.
void PreferencesGameOptions::setDefaultValueAndSave() {
    IsSoundOn = true;
    ContinueBigLevel = 1;
    saveToPreferences();
}

void PreferencesGameOptions::setDefaultValueAndSave_v107() {
    PEnumLanguage = EnumLanguage::English;
    saveOneFieldToPreferences("PEnumLanguage");
}

void PreferencesGameOptions::setTestDataAndSave(std::int32_t pContinueBigLevel) {
    // Saving the single field leaves the stored sound and language as they are.
    ContinueBigLevel = pContinueBigLevel;
    saveOneFieldToPreferences("ContinueBigLevel");
}

}  // namespace Assets::Scripts::AView::Pref
