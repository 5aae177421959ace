/*
 * Reads the sound switch from the loaded game data; while the data or its options are absent,
 * sound counts as off.
 */
#include "Assets/GameEngine/FieldSoundUtil.h"

#include "Assets/Scripts/AView/Pref/PreferencesGameOptions.h"
#include "Assets/Scripts/AView/Pref/SingletonData.h"

bool FieldSoundUtil::isSoundOn() {
    const auto& data = Assets::Scripts::AView::Data::SingletonData::getLoadedInstance();
    if (data == nullptr || data->PPreferencesGameOptions == nullptr) {
        return false;
    }
    return data->PPreferencesGameOptions->IsSoundOn;
}
