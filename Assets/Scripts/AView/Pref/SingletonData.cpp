/*
 * Owns the one shared object that holds the options and the player's progress, and fills it from
 * storage on demand. getInstance() only creates it, while getLoadedInstance() also writes defaults
 * where needed and loads once. Code that reads stored values should therefore go through the
 * latter.
 */
#include "Assets/Scripts/AView/Pref/SingletonData.h"

#include "Assets/Scripts/AView/Pref/PreferencesGameOptions.h"
#include "Assets/Scripts/AView/Pref/PreferencesUser.h"
#include "Assets/Scripts/UUtility/Log/UDebug.h"
#include "Assets/Scripts/UUtility/Pref/UPrefsUtil.h"

namespace Assets::Scripts::AView::Data {

using UUtility::IO::UPrefsUtil;
using UUtility::Log::UDebug;

std::shared_ptr<SingletonData> SingletonData::sSingletonData;

SingletonData::SingletonData()
    : PPreferencesGameOptions(std::make_shared<Pref::PreferencesGameOptions>()),
      PPreferencesUser(std::make_shared<Pref::PreferencesUser>()) {}

// The reference is to the static pointer itself: after resetInstance() it reads as null, so code
// that must outlive a reset should keep a copy of the pointer.
const std::shared_ptr<SingletonData>& SingletonData::getInstance() {
    if (!sSingletonData) {
        sSingletonData = std::make_shared<SingletonData>();
    }
    return sSingletonData;
}

bool SingletonData::isHasInstance() {
    return sSingletonData != nullptr;
}

const std::shared_ptr<SingletonData>& SingletonData::getLoadedInstance() {
    const std::shared_ptr<SingletonData>& data = getInstance();
    if (!data->mIsLoaded) {
        // The defaults have to be in storage before the load reads them, or a first run would load
        // fields never written.
        data->checkInitialAllPreference(false);
        data->loadAllPreference();
    }
    return data;
}

void SingletonData::resetInstance() {
    // Drops only this owner. Copies of the pointer held elsewhere keep the old object alive, and
    // the next getInstance() makes a new, unloaded one.
    sSingletonData.reset();
}

void SingletonData::loadAllPreference() {
    UDebug::Log("SingletonData.loadAllPreference");
    PPreferencesGameOptions->loadFromPreferences();
    PPreferencesUser->loadFromPreferences();
    mIsLoaded = true;
}

void SingletonData::checkInitialAllPreference(bool pIsForceResetAll) {
    if (!UPrefsUtil::getBool("IsFirstInitial_v100") || pIsForceResetAll) {
        UDebug::Log("IsFirstInitial_v100");
        PPreferencesGameOptions->setDefaultValueAndSave();
        PPreferencesUser->setDefaultValueAndSave();
        // The flag is set after the defaults are saved, so a run broken off in between writes them
        // again next time.
        UPrefsUtil::setBool("IsFirstInitial_v100", true);
    }
    // The separate flag lets storage that already passed the v100 step gain a language without
    // losing its progress. On a first run both steps are carried out, and English replaces the
    // None saved by the first.
    if (!UPrefsUtil::getBool("IsFirstInitial_v107") || pIsForceResetAll) {
        UDebug::Log("IsFirstInitial_v107");
        PPreferencesGameOptions->setDefaultValueAndSave_v107();
        UPrefsUtil::setBool("IsFirstInitial_v107", true);
    }
}

}  // namespace Assets::Scripts::AView::Data
