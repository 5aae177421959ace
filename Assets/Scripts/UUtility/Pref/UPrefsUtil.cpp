/*
 * Keeps bool flags in the engine's integer settings store; the short setter forwards to the long
 * one with saving on, while passing false there leaves the value set but not yet saved.
 */
#include "Assets/Scripts/UUtility/Pref/UPrefsUtil.h"

#include "engine/storage/StoredSettings.h"

namespace Assets::Scripts::UUtility::IO {

void UPrefsUtil::setBool(std::string_view pKey, bool pBool, bool pIsSaveRightNow) {
    engine::StoredSettings::setInt(pKey, pBool ? 1 : 0);
    if (pIsSaveRightNow) {
        engine::StoredSettings::save();
    }
}

void UPrefsUtil::setBool(std::string_view pKey, bool pBool) {
    setBool(pKey, pBool, true);
}

bool UPrefsUtil::getBool(std::string_view pKey) {
    return engine::StoredSettings::getInt(pKey, 0) == 1;
}

}  // namespace Assets::Scripts::UUtility::IO
