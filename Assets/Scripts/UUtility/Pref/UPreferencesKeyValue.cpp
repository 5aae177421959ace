/*
 * Passes texts to the stored settings under exactly the key the caller gives, with no prefix
 * added, so keys must not clash with other stored ones; several saves can share one later commit.
 */
#include "Assets/Scripts/UUtility/Pref/UPreferencesKeyValue.h"

#include "engine/storage/StoredSettings.h"

namespace Assets::Scripts::UUtility::IO {

void UPreferencesKeyValue::saveKeyValueToPreferences(std::string_view pKey, std::string_view pValue,
                                                     bool pIsSaveRightNow) {
    engine::StoredSettings::setString(pKey, pValue);
    if (pIsSaveRightNow) {
        engine::StoredSettings::save();
    }
}

void UPreferencesKeyValue::saveToPreferences() {
    engine::StoredSettings::save();
}

std::string UPreferencesKeyValue::getValueByKey(std::string_view pKey) const {
    return engine::StoredSettings::getString(pKey, "");
}

}  // namespace Assets::Scripts::UUtility::IO
